/*
 * Takes the first-start pictures: the main window with its hint bar, the simulated-radio dialog
 * before and while the demo radio runs, and the main window and status bar during the demo. It
 * dismisses the hint so later scenes go without it, and stops the simulated radio at the end so
 * its port is free for the other pictures. If the simulated radio fails to start, the scene ends
 * early with false.
 */
#include <QPushButton>
#include <QString>
#include <cstdio>

#include "app/program.h"
#include "app/qt/frame_look.h"
#include "app/qt/main_window.h"
#include "app/qt/simulated_radio_dialog.h"
#include "app/qt/start_hint_bar.h"
#include "app/qt/status_bar.h"
#include "app/radio_controller.h"
#include "app/simulated_radio.h"
#include "app/simulated_radio_choice.h"
#include "base/settings.h"
#include "scenes.h"

bool ShootFirstRun(const datShotContext& context) {
    cuiQtMainWindow& window = context.window;
    indProgram& program = window.Program();
    bool saved = true;
    cuiQtStartHintBar* bar = window.StartHintBar();
    // A missing hint bar fails the scene but does not stop it; the remaining pictures are still
    // taken.
    if (bar == nullptr) {
        std::printf("the first start showed no hint\n");
        saved = false;
    } else {
        saved &= Save(context, window, QStringLiteral("first_start_hint.png"));
        saved &= Save(context, *bar, QStringLiteral("first_start_hint_bar.png"));
    }

    // The dialog of Help > Try with a Simulated Radio, as it first opens.
    {
        // The last argument of ComposeSimulatedRadioChoice is 0 here and the running radio's port
        // in the second dialog, so the two pictures show the dialog before and during the demo;
        // each dialog is destroyed at the end of its block.
        cuiQtSimulatedRadioDialog dialog(
            ComposeSimulatedRadioChoice(program.GTex(), program.Main().ModelType(),
                                        program.Environ().Settings().comPort, 0),
            OverlayDialogFont(program.GTex(), window.font()), &window, {});
        dialog.show();
        Wait(200);
        saved &= Save(context, dialog, QStringLiteral("simulated_radio_dialog.png"));
    }
    if (bar != nullptr) bar->DismissButton()->click();

    // The demo: the status bar names the simulated radio in place of the stored port.
    if (!window.SimulatedRadio().Start()) {
        std::printf("the simulated radio did not start\n");
        return false;
    }
    Wait(300);
    saved &= Save(context, window, QStringLiteral("main_window_simulated_radio.png"));
    saved &= Save(context, window.StatusBar(), QStringLiteral("status_simulated_radio.png"));
    {
        cuiQtSimulatedRadioDialog running(
            ComposeSimulatedRadioChoice(program.GTex(), program.Main().ModelType(),
                                        program.Environ().Settings().comPort,
                                        window.SimulatedRadio().Port()),
            OverlayDialogFont(program.GTex(), window.font()), &window, {});
        running.show();
        Wait(200);
        saved &= Save(context, running, QStringLiteral("simulated_radio_dialog_running.png"));
    }
    // The other pictures' simulator takes its port.
    window.SimulatedRadio().Stop();
    Wait(100);
    return saved;
}

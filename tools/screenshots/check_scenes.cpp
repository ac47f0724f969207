/*
 * Shoots the connection-check dialog three ways: with the radio simulator on the checked port,
 * with the simulator as a cable with nothing at its end, and on a port with nothing behind it.
 * ShootCheck builds the dialog, starts the check and saves a picture once it has ended, while a
 * Simulator keeps the simulator process running only for the block it lives in.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/qt/connection_dialog.h"
#include "app/qt/frame_look.h"
#include "app/qt/main_window.h"
#include "app/radio_controller.h"
#include "overlay/gtex.h"
#include "scenes.h"

namespace {

constexpr int32_t kCheckedPort = 9;
// A port number whose USB adapter is not plugged in.
constexpr int32_t kUnpluggedPort = 24;
// Tenths of a second a check may take.
constexpr int kCheckRounds = 100;

// The check of port in its dialog, saved once it has ended (and, with running, also while it
// runs).
bool ShootCheck(const datShotContext& context, int32_t port, const QString& name,
                bool running = false) {
    cuiQtMainWindow& window = context.window;
    indMain& main = window.Program().Main();
    cuiQtConnectionDialog dialog(
        window.Program().GTex(), main.ConnectionCheck(),
        [&main, port](cmcConnectionCheck::StepDone step, cmcConnectionCheck::Completion done) {
            return main.StartConnectionCheck(port, "", std::move(step), std::move(done));
        },
        "/home/skipper/.local/share/ktv818x/wire-log.txt",
        OverlayDialogFont(window.Program().GTex(), window.font()), &window, {0, 0, 1280, 800});
    dialog.show();
    dialog.activateWindow();
    dialog.Run();
    bool saved = true;
    if (running) {
        // The running picture is taken 50 ms after the start.
        Wait(50);
        saved &= Save(context, dialog, name + QStringLiteral("_running.png"));
    }
    // Up to 100 rounds of 100 ms, about ten seconds; the picture is saved even if the check still
    // runs.
    for (int round = 0; round < kCheckRounds && dialog.IsRunning(); ++round)
        Wait(100);
    Wait(200);
    saved &= Save(context, dialog, name + QStringLiteral(".png"));
    dialog.reject();
    return saved;
}

// The radio simulator on the checked port, with arguments.
class Simulator {
public:
    explicit Simulator(const QStringList& arguments) {
        m_process.start(
            QCoreApplication::applicationDirPath() + QStringLiteral("/ktv818x-radio-sim"),
            QStringList{QStringLiteral("--port"), QString::number(kCheckedPort),
                        QStringLiteral("--print-device")} +
                arguments);
        // With --print-device the simulator writes output once it is up, so the check waits for
        // it; after ten seconds only a message is printed and the shot goes on.
        if (!m_process.waitForReadyRead(10000)) std::printf("the radio simulator did not start\n");
    }
    // Terminates the process and waits up to five seconds for it to end.
    ~Simulator() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

}  // namespace

bool ShootConnectionCheck(const datShotContext& context) {
    bool saved = true;
    {
        const Simulator radio({});
        saved &= ShootCheck(context, kCheckedPort, QStringLiteral("check_radio"), true);
    }
    {
        const Simulator cable({QStringLiteral("--cable-only")});
        saved &= ShootCheck(context, kCheckedPort, QStringLiteral("check_cable_only"));
    }
    // No simulator here: the check runs on a port number whose adapter is absent.
    saved &= ShootCheck(context, kUnpluggedPort, QStringLiteral("check_unplugged"));
    return saved;
}

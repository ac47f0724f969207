#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <cstdio>

#include "app/environ.h"
#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/status_bar.h"
#include "app/radio_controller.h"
#include "base/event_manager.h"
#include "base/settings.h"
#include "clone/qt/port_dialog.h"
#include "clone/qt/progress_window.h"
#include "dialogs/qt/sheet_dialog.h"
#include "overlay/gtex.h"
#include "platform/port_info.h"
#include "scenes.h"

namespace {

constexpr int32_t kSimulatorPort = 9;
constexpr int32_t kPartFilledSegments = 14;
// Tenths of a second the radio may take to answer the model request.
constexpr int kInformationRounds = 100;

// Ports as a typical desk has them: a USB adapter, the board's serial port and a modem-class
// cable; the simulator, once started, joins them as a registered port.
class SamplePorts : public cmcPortInfoSource {
public:
    std::vector<datPortInfo> AvailablePorts() const override {
        return {{"ttyS0", "16550A UART", "", "/dev/ttyS0"},
                {"ttyUSB0", "FT232R USB UART", "FTDI", "/dev/ttyUSB0"},
                {"ttyACM0", "USB Modem", "Orva", "/dev/ttyACM0"}};
    }
};

void UsePort(indProgram& program, int32_t port) {
    program.Environ().Settings().comPort = port;
    program.Events().Send(cmcEvCode::SettingsChanged, 0, 0);
}

}  // namespace

bool ShootCloneWindows(const datShotContext& context) {
    cuiQtMainWindow& window = context.window;
    indProgram& program = window.Program();
    datSettings& settings = program.Environ().Settings();

    QProcess simulator;
    simulator.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ktv818x-radio-sim"),
                    {QStringLiteral("--port"), QString::number(kSimulatorPort),
                     QStringLiteral("--print-device")});
    const bool simulatorRuns = simulator.waitForReadyRead(10000);
    if (!simulatorRuns) std::printf("the radio simulator did not start\n");

    // The status bar names the port in use: a USB adapter that is not plugged in, the simulator.
    UsePort(program, 17);
    Wait(100);
    bool saved = Save(context, window.StatusBar(), QStringLiteral("status_port_usb.png"));
    UsePort(program, kSimulatorPort);
    settings.comSpeedHigh = 1;
    window.StatusBar().ShowPort();
    Wait(100);
    saved &= Save(context, window, QStringLiteral("status_port_simulator.png"));
    settings.comSpeedHigh = 0;
    window.StatusBar().ShowPort();

    // The progress window part filled, over the disabled main window.
    cuiCloneProgress progress;
    window.setEnabled(false);
    progress.Show(&window, ProgressTextsOf(program.GTex()), [] { return false; });
    progress.Paint(kPartFilledSegments);
    Wait(300);
    if (progress.Window() != nullptr)
        saved &= Save(context, *progress.Window(), QStringLiteral("progress.png"));
    saved &= SaveScreen(context, QStringLiteral("progress_over_window.png"));
    progress.Close();
    window.setEnabled(true);

    // The port dialog in its three modes; the list of the third dropped down.
    SamplePorts ports;
    for (const clsPortDialogMode mode : {clsPortDialogMode::Number, clsPortDialogMode::NumberList,
                                         clsPortDialogMode::DescriptionList}) {
        cuiPortDialog dialog(&window, mode, program.GTex(), settings, ports);
        dialog.PlaceOverOwner();
        dialog.show();
        Wait(300);
        const int number = static_cast<int>(mode);
        saved &= Save(context, dialog, QStringLiteral("port_dialog_mode%1.png").arg(number));
        if (mode != clsPortDialogMode::Number) {
            dialog.PortList()->showPopup();
            Wait(300);
            saved &= SaveScreen(context, QStringLiteral("port_dialog_mode%1_list.png").arg(number));
            dialog.PortList()->hidePopup();
        }
        dialog.reject();
    }

    // The radio's information in its dialog, as the Clone menu shows it.
    UsePort(program, kSimulatorPort);
    bool answered = false;
    program.Main().ShowCloneInfo([&answered](CloneResult) { answered = true; });
    for (int round = 0; round < kInformationRounds && !answered; ++round)
        Wait(100);
    Wait(300);
    bool shown = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<cuiSheetDialog*>(window);
        if (dialog == nullptr || !dialog->isVisible()) continue;
        shown = true;
        saved &= Save(context, *dialog, QStringLiteral("clone_information.png"));
        dialog->close();
    }
    saved &= shown;

    UsePort(program, 1);
    simulator.terminate();
    simulator.waitForFinished(5000);
    Wait(100);
    return saved;
}

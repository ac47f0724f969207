/*
 * Shows the fleet dialog working on four radio simulators. It writes a template, two radio clone
 * files and two address tables into a temporary folder, starts one simulator per port from
 * kFirstFleetPort upwards, then fills the dialog, ticks those ports and takes pictures of a start
 * with the faulty table, the ready dialog, a job in progress and the ended job. The backup place
 * is a function-level static, so it outlives the controller's use of it. The simulators are
 * declared before the dialog, so at return the dialog is destroyed first and the processes are
 * stopped after it.
 */
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "app/image_identity.h"
#include "app/program.h"
#include "app/qt/frame_look.h"
#include "app/qt/main_window.h"
#include "app/radio_controller.h"
#include "fleet/fleet_merge.h"
#include "fleet/qt/fleet_dialog.h"
#include "model/clone_file.h"
#include "model/eeprom.h"
#include "platform/backup_place.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_timer_service.h"
#include "scenes.h"

namespace {

// The four simulators use ports 41 to 44; TickFleetPorts ticks exactly that range.
constexpr int kFirstFleetPort = 41;
// Tenths of a second a job of four radios may take.
constexpr int kJobRounds = 600;

// The pictures' backups and files go to a folder of their own: the user's are never touched. The
// controller keeps the place until the program ends.
class FleetShotPlace : public cmcBackupPlace {
public:
    std::string Folder() const override { return ToCorePath(m_folder.path()) + "/backups"; }
    // A fixed time, so every run gives the same backup times in the pictures.
    int64_t NowSeconds() const override { return 1796998985; }  // 2026-12-11 14:23:05 UTC
    QString Path(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

// The radio simulator on a port, its memory from a clone file.
class FleetRadio {
public:
    FleetRadio(int port, const QString& image, const QStringList& arguments) {
        m_process.start(
            QCoreApplication::applicationDirPath() + QStringLiteral("/ktv818x-radio-sim"),
            QStringList{QStringLiteral("--port"), QString::number(port),
                        QStringLiteral("--print-device"), QStringLiteral("--flags"),
                        QStringLiteral("2"), QStringLiteral("--image"), image} +
                arguments);
        // Waits up to ten seconds for the simulator's first output; a simulator that prints
        // nothing is only reported, and the scene goes on.
        if (!m_process.waitForReadyRead(10000)) std::printf("the radio simulator did not start\n");
    }
    ~FleetRadio() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

// A radio's memory: the initial memory of model type 0 with the MMSI given (none when empty).
bool SaveRadioImage(indMain& main, const QString& path, const std::string& mmsi) {
    cmcEeprom image;
    // Fails when the program cannot read model type 0's initial memory; no file is written then.
    if (!main.ReadInitialImage(0, image)) return false;
    if (!mmsi.empty()) PutImageIdentity(image, kSelfIdAddress, mmsi, kSelfIdDigits);
    cmcClnFile file;
    file.SetImage(image);
    file.SetModelCode(kModelCode);
    file.SetSubCode(kSubCode);
    file.SetMapRevision(kMapRevision);
    return file.Save(ToCorePath(path), kCloneFileRanges) == CloneFileResult::kOk;
}

void TickFleetPorts(QListWidget& ports) {
    for (int i = 0; i < ports.count(); ++i) {
        QListWidgetItem* item = ports.item(i);
        // Takes the port number by dropping three leading characters and keeping what comes before
        // the first colon: "COM43: x" gives 43 and is ticked, while text with no number there
        // gives 0 and stays unticked.
        const int number = item->text().mid(3).section(QLatin1Char(':'), 0, 0).toInt();
        if (number >= kFirstFleetPort && number < kFirstFleetPort + 4)
            item->setCheckState(Qt::Checked);
    }
}

}  // namespace

bool ShootFleet(const datShotContext& context) {
    cuiQtMainWindow& window = context.window;
    indProgram& program = window.Program();
    indMain& main = program.Main();
    static FleetShotPlace place;
    main.SetBackupPlace(place);

    // template.icf and blank.icf are built the same way, both without an MMSI; other.icf carries a
    // different identity.
    bool saved = SaveRadioImage(main, place.Path(QStringLiteral("template.icf")), "");
    for (const auto& [name, mmsi] : {std::pair{"blank.icf", ""}, {"other.icf", "232000001"}})
        saved &= SaveRadioImage(main, place.Path(QString::fromLatin1(name)), mmsi);
    std::ofstream(ToCorePath(place.Path(QStringLiteral("radios.csv"))))
        << "key,mmsi\nboat-01,211234560\nboat-02,211234570\nboat-03,211234580\n"
           "boat-04,211234590\nboat-05,211234600\n";
    // Compared with radios.csv, this table has an eight-digit MMSI, the key boat-02 twice, the
    // MMSI 211234560 twice and a row whose MMSI starts with 00.
    std::ofstream(ToCorePath(place.Path(QStringLiteral("wrong.csv"))))
        << "key,mmsi\nboat-01,211234560\nboat-02,21123457\nboat-02,211234560\nboat-04,002111234\n";
    std::vector<std::unique_ptr<FleetRadio>> radios;
    const QStringList none;
    radios.push_back(std::make_unique<FleetRadio>(kFirstFleetPort,
                                                  place.Path(QStringLiteral("blank.icf")), none));
    radios.push_back(std::make_unique<FleetRadio>(kFirstFleetPort + 1,
                                                  place.Path(QStringLiteral("other.icf")), none));
    // The third of the four radios runs with the simulator's corrupt-store fault.
    radios.push_back(std::make_unique<FleetRadio>(
        kFirstFleetPort + 2, place.Path(QStringLiteral("blank.icf")),
        QStringList{QStringLiteral("--fault"), QStringLiteral("corrupt-store")}));
    radios.push_back(std::make_unique<FleetRadio>(kFirstFleetPort + 3,
                                                  place.Path(QStringLiteral("blank.icf")), none));

    cmcQtPortInfoSource ports;
    cuiQtFleetDialog dialog(
        {main, program.GTex(), window.Host(), program.Timers(), program.WireTrace(), ports},
        OverlayDialogFont(program.GTex(), window.font()), &window, {0, 0, 1280, 800});
    dialog.TemplateEdit()->setText(place.Path(QStringLiteral("template.icf")));
    dialog.TableEdit()->setText(place.Path(QStringLiteral("wrong.csv")));
    TickFleetPorts(*dialog.PortList());
    dialog.show();
    dialog.activateWindow();
    Wait(300);
    // Started with wrong.csv loaded, so the picture 200 ms later shows the dialog's answer to that
    // table.
    dialog.StartButton()->click();
    Wait(200);
    saved &= Save(context, dialog, QStringLiteral("fleet_problems.png"));

    dialog.TableEdit()->setText(place.Path(QStringLiteral("radios.csv")));
    Wait(200);
    saved &= Save(context, dialog, QStringLiteral("fleet_ready.png"));
    dialog.StartButton()->click();
    // Polls in 100 ms steps for at most 600 rounds, about a minute, and stops early once the job
    // is no longer running.
    for (int round = 0; round < kJobRounds && dialog.Job().IsRunning(); ++round) {
        Wait(100);
        // Round 15 is about 1.6 seconds after the start; the picture is taken only if the job
        // still runs then.
        if (round == 15) saved &= Save(context, dialog, QStringLiteral("fleet_running.png"));
    }
    Wait(300);
    saved &= Save(context, dialog, QStringLiteral("fleet_ended.png"));
    dialog.reject();
    return saved;
}

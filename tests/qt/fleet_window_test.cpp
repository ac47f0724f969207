// File > Fleet Programming as a user runs it, by keyboard: the whole windowed program over a
// settings store in memory and a scripted desktop, with simulated radios on pseudo-terminals that
// register themselves as ports.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/window_program.h"
#include "fleet/fleet_texts.h"
#include "fleet/fleet_window.h"
#include "fleet/qt/fleet_dialog.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"
#include "support/fake_instance_lock.h"
#include "support/fake_port_facts.h"
#include "support/memory_settings_store.h"
#include "support/qt/menu_actions.h"
#include "support/qt/modal_answer.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"
#include "support/radio_sim_process.h"
#include "support/scoped_environment.h"
#include "support/test_paths.h"

namespace {

// Simulators take consecutive ports from this number upward, one per StartRadio call: the first
// radio is COM51 and the second COM52. FillIn looks for the same names in the port list.
constexpr int kFirstPort = 51;
// Upper bound given to RunEventsUntil for a whole fleet job to end. A paced simulator runs at the
// real line rate, so a job can take many seconds.
constexpr qint64 kJobLimitMs = 60000;

// Each test gets a windowed program over the in-memory settings, the fake lock and the scripted
// desktop. It also gets a template image and a two-radio table in the host's documents folder, and
// simulators started by the test itself.
class FleetWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // m_program is declared last, so every member it is handed already exists when SetUp
        // builds it.
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host, &m_facts);
        m_program->Start({"ktv818x"});
        // The template is a copy of a shipped initial image. It lies where a typed path and a
        // scripted Browse answer both point.
        std::filesystem::copy_file(BinPath("initial/model_00.icf"), Path("template.icf"));
        // Two radios, boat-01 and boat-02. The first test expects their keys and MMSIs in rows 0
        // and 1 of the radio list.
        std::ofstream(Path("radios.csv")) << "key,mmsi\nboat-01,211234560\nboat-02,211234570\n";
    }
    void TearDown() override {
        // The program goes before the simulator processes are cleared, so nothing in the window is
        // left talking to a port whose simulator has stopped.
        m_program.reset();
        m_sims.clear();
    }

    // Every file the tests type, browse to or expect lies in the scripted host's documents folder.
    std::string Path(const std::string& name) const { return (m_host.documents / name).string(); }
    cmcGTex& Store() { return m_program->Program().GTex(); }
    // Expected texts come from the loaded overlay by key and line, not from literal strings, so
    // they match whatever the program itself shows.
    std::string Line(const std::string& key, int32_t line = 0) {
        return Store().GetLine(key, line);
    }

    // A radio of model type 0 (class B) on the next port, its memory the initial one with the
    // MMSI given.
    void StartRadio(const std::vector<std::string>& arguments = {}) {
        // Every simulator gets these arguments first. The caller's own, such as --fault or --pace,
        // are appended after them.
        std::vector<std::string> all = {"--flags", "2"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        m_sims.push_back(std::make_unique<RadioSimProcess>(
            m_ports.path(), kFirstPort + static_cast<int>(m_sims.size()), all));
        // A failed ASSERT only returns from this void helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test. The simulator's log is printed to show why it
        // did not come up.
        ASSERT_TRUE(m_sims.back()->IsReady()) << m_sims.back()->Log();
        setenv("KTV818X_PORT_DIR", m_ports.path().c_str(), 1);
    }

    // Opens the window from the File menu and runs answer in it while it is up; the window must
    // be closed when answer returns.
    void InFleetWindow(std::function<void(cuiQtFleetDialog&)> answer) {
        // The dialog is modal, so the test acts on it only from inside this callback while it is
        // up. Answered then tells how often the callback ran.
        ModalAnswer<cuiQtFleetDialog> modal([&answer](cuiQtFleetDialog& dialog) {
            // The keys go where a user's would: to the active window.
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            answer(dialog);
        });
        // The item is found by its menu texts, access-key ampersands included, as a user reaches
        // it.
        QAction* item =
            MenuBarAction(*m_program->Window()->menuBar(), {"&File", "&Fleet Programming..."});
        ASSERT_NE(item, nullptr);
        item->trigger();
        // Exactly one answer means the window opened once and the callback ran to its end.
        EXPECT_EQ(modal.Answered(), 1);
    }

    // Types the files and ticks the ports of the radios, by keyboard.
    static void FillIn(cuiQtFleetDialog& dialog, const std::string& table, size_t radios) {
        // keyClicks types one character at a time. Reactions to editing, such as the log path
        // following the table, fire as they would for a user.
        QTest::keyClicks(dialog.TableEdit(), FromCorePath(table));
        QListWidget& ports = *dialog.PortList();
        ports.setFocus();
        for (size_t radio = 0; radio < radios; ++radio) {
            const QString name = QStringLiteral("COM%1").arg(kFirstPort + static_cast<int>(radio));
            // Each search starts from the top row and steps Down until a row starts with, say,
            // "COM52:" or the last row is reached. The colon keeps "COM5:" from matching a
            // "COM51:" row.
            QTest::keyClick(&ports, Qt::Key_Home);
            while (!ports.currentItem()->text().startsWith(name + QLatin1Char(':')) &&
                   ports.currentRow() + 1 < ports.count())
                QTest::keyClick(&ports, Qt::Key_Down);
            // Space toggles the current row. If the port was never found, the last row gets
            // toggled instead and the message names the port that was sought.
            QTest::keyClick(&ports, Qt::Key_Space);
            EXPECT_EQ(ports.currentItem()->checkState(), Qt::Checked) << name.toStdString();
        }
    }

    // Yields an empty list when the row does not exist, so a size check fails instead of the test
    // dereferencing null.
    static QStringList RowTexts(cuiQtFleetDialog& dialog, int row) {
        QStringList texts;
        const QTreeWidgetItem* item = dialog.RadioList()->topLevelItem(row);
        for (int column = 0; item != nullptr && column < item->columnCount(); ++column)
            texts << item->text(column);
        return texts;
    }

    MemorySettingsStore m_store;
    std::set<std::string> m_heldNames;
    // The lock keeps its held names in m_heldNames, which is declared just above and so is built
    // first.
    FakeInstanceLock m_lock{m_heldNames};
    ScriptedQtHost m_host;
    FakePortFacts m_facts;
    TempFolder m_dataHome;
    TempFolder m_ports;
    // Backups of the images read and written go to a folder of the test's own; virtual ports are
    // looked up in a folder of its own, also between simulators.
    ScopedEnvironment m_dataHomeVariable{"XDG_DATA_HOME", m_dataHome.path().string()};
    ScopedEnvironment m_portsVariable{"KTV818X_PORT_DIR", m_ports.path().string()};
    // Declared before m_program, so even without TearDown the program would be destroyed before
    // the simulators.
    std::vector<std::unique_ptr<RadioSimProcess>> m_sims;
    std::unique_ptr<cuiQtWindowProgram> m_program;
};

TEST_F(FleetWindowTest, EachRadiosRowFollowsItToItsVerdictAndTheWindowTellsTheOutcome) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(StartRadio({"--fault", "corrupt-store"}));
    // Browse takes its answer from the scripted host's queue of paths instead of a real file
    // dialog.
    m_host.openPaths.push_back(Path("template.icf"));
    InFleetWindow([&](cuiQtFleetDialog& dialog) {
        // The window opens with focus in the template field, and Start stays disabled until the
        // fields and ports are filled.
        EXPECT_TRUE(dialog.TemplateEdit()->hasFocus());
        EXPECT_FALSE(dialog.StartButton()->isEnabled()) << "nothing to start yet";
        // Tab leads from the template's field to its Browse; Space presses it.
        QTest::keyClick(dialog.TemplateEdit(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(ToCorePath(dialog.TemplateEdit()->text()), Path("template.icf"));
        FillIn(dialog, Path("radios.csv"), 2);
        // The log path is derived from the table's: radios.csv in the same folder becomes
        // radios.log.csv.
        EXPECT_EQ(ToCorePath(dialog.LogEdit()->text()), Path("radios.log.csv"))
            << "the log follows the table";
        ASSERT_TRUE(dialog.StartButton()->isEnabled());
        // Enter: Start, the window's default button.
        QTest::keyClick(dialog.PortList(), Qt::Key_Return);
        // The job starts as Return is handled. While it runs, Close and the table field are
        // disabled and Cancel is the way out.
        EXPECT_TRUE(dialog.Job().IsRunning());
        EXPECT_FALSE(dialog.CloseButton()->isEnabled()) << "no closing while radios are written";
        EXPECT_FALSE(dialog.TableEdit()->isEnabled());
        EXPECT_TRUE(dialog.CancelButton()->isEnabled());
        // Pumps events until the job ends, then until Close comes back, since re-enabling it may
        // arrive in a later event.
        ASSERT_TRUE(RunEventsUntil([&] { return !dialog.Job().IsRunning(); }, kJobLimitMs));
        RunEventsUntil([&] { return dialog.CloseButton()->isEnabled(); });

        const QStringList verified = RowTexts(dialog, 0);
        ASSERT_EQ(verified.size(), 5);
        EXPECT_EQ(verified[0], QStringLiteral("COM51"));
        EXPECT_EQ(ToCoreText(verified[1]), Line("GI_Fleet_States", 4));
        EXPECT_EQ(verified[2], QStringLiteral("boat-01"));
        EXPECT_EQ(verified[3], QStringLiteral("211234560"));
        EXPECT_TRUE(verified[4].startsWith(QStringLiteral("backup: ")))
            << verified[4].toStdString();
        // Row 1 is the radio started with the corrupt-store fault. Its reason column must be
        // whatever FleetReasonText makes of the job's second radio.
        const QStringList failed = RowTexts(dialog, 1);
        ASSERT_EQ(failed.size(), 5);
        EXPECT_EQ(ToCoreText(failed[1]), Line("GI_Fleet_States", 7));
        EXPECT_EQ(failed[2], QStringLiteral("boat-02"));
        EXPECT_EQ(ToCoreText(failed[4]), FleetReasonText(Store(), dialog.Job().Radio(1)));
        // The summary must equal the text built from these counts and the log path, and the log
        // file must exist afterwards.
        EXPECT_EQ(ToCoreText(dialog.Summary()->text()),
                  FleetEndedText(Store(), {2, 1, 0, 1, 0}, Path("radios.log.csv")));
        EXPECT_TRUE(std::filesystem::exists(Path("radios.log.csv")));

        // What a screen reader says of the fields and the list.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dialog.TableEdit());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->text(QAccessible::Name),
                  WithoutAccessKeys(FromCoreText(Line("GI_Fleet_Labels", 1))));
        // After the job has ended, Escape closes the window, which InFleetWindow requires before
        // the callback returns.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
}

TEST_F(FleetWindowTest, ATableThatCannotBeProgrammedListsItsProblemsAndTouchesNoRadio) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    std::ofstream(Path("wrong.csv")) << "key,mmsi\nboat-01,21123456\nboat-01,211234570\n";
    InFleetWindow([&](cuiQtFleetDialog& dialog) {
        QTest::keyClicks(dialog.TemplateEdit(), FromCorePath(Path("template.icf")));
        FillIn(dialog, Path("wrong.csv"), 1);
        // Return checks the table before any port is opened. The job does not start, and the
        // problem list replaces the radio list and takes focus.
        QTest::keyClick(dialog.PortList(), Qt::Key_Return);
        EXPECT_FALSE(dialog.Job().IsRunning());
        EXPECT_TRUE(dialog.Problems()->isVisible());
        EXPECT_FALSE(dialog.RadioList()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dialog.Problems())
            << "the keyboard and a screen reader go on to what is wrong";
        const QString problems = dialog.Problems()->toPlainText();
        EXPECT_TRUE(problems.contains(QStringLiteral("line 2 (boat-01)")))
            << problems.toStdString();
        EXPECT_TRUE(problems.contains(QStringLiteral("line 3: the key boat-01 is on line 2 too")))
            << problems.toStdString();
        EXPECT_TRUE(dialog.StartButton()->isEnabled())
            << "the user mends the table and starts again";
        // Closes the window directly, since no job is running.
        dialog.reject();
    });
    // The simulator never logged a model request, so the radio was never spoken to.
    EXPECT_EQ(m_sims[0]->Log().find("model request"), std::string::npos) << m_sims[0]->Log();
}

TEST_F(FleetWindowTest, EscapeStopsARunningJobFirstAndClosesOnlyOnceItHasEnded) {
    // A radio at the real line rate, still being read when Escape is pressed.
    ASSERT_NO_FATAL_FAILURE(StartRadio({"--pace"}));
    InFleetWindow([&](cuiQtFleetDialog& dialog) {
        QTest::keyClicks(dialog.TemplateEdit(), FromCorePath(Path("template.icf")));
        FillIn(dialog, Path("radios.csv"), 1);
        QTest::keyClick(dialog.PortList(), Qt::Key_Return);
        // Waiting for the reading state makes sure the Escape below arrives while the job is
        // mid-radio.
        ASSERT_TRUE(RunEventsUntil(
            [&] { return dialog.Job().Radio(0).state == clsFleetRadioState::kReading; }));
        // The first Escape only cancels the job; the window stays up.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_TRUE(RunEventsUntil([&] { return !dialog.Job().IsRunning(); }, kJobLimitMs));
        // The radio that was interrupted ends in the cancelled state, not in a failure.
        EXPECT_EQ(dialog.Job().Radio(0).state, clsFleetRadioState::kCancelled);
        RunEventsUntil([&] { return dialog.CloseButton()->isEnabled(); });
        // Once Close is enabled again, Escape closes the window.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
}

}  // namespace

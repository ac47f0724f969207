// The clone commands as a user runs them: the whole windowed program over a settings store in
// memory and a scripted desktop, against the radio simulator on a pseudo-terminal that registers
// itself as a port. The commands are started from the real menu and toolbar actions; the boxes
// are answered by the script, the port dialog and the information dialog by hand.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "app/environ.h"
#include "app/image_identity.h"
#include "app/port_status.h"
#include "app/program.h"
#include "app/qt/change_list_dialog.h"
#include "app/qt/main_window.h"
#include "app/qt/page_tree.h"
#include "app/qt/status_bar.h"
#include "app/qt/tool_bar_surface.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "base/event_manager.h"
#include "clone/clone_manager.h"
#include "clone/clone_progress.h"
#include "clone/clone_ranges.h"
#include "clone/qt/port_dialog.h"
#include "clone/qt/progress_window.h"
#include "dialogs/qt/sheet_dialog.h"
#include "model/clone_file.h"
#include "model/eeprom.h"
#include "overlay/cell_ids.h"
#include "overlay/cell_obj.h"
#include "overlay/gtex.h"
#include "platform/port_names.h"
#include "platform/qt/qt_text.h"
#include "sheets/qt/qt_grid.h"
#include "support/fake_instance_lock.h"
#include "support/fake_port_facts.h"
#include "support/memory_settings_store.h"
#include "support/model_clone_file.h"
#include "support/qt/menu_actions.h"
#include "support/qt/modal_answer.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"
#include "support/radio_sim_process.h"
#include "support/scoped_environment.h"
#include "support/test_paths.h"

namespace {

constexpr int32_t kSimPort = 9;
// The radio's flags for a radio of model class B, as the new document's model type 0 is: a write
// goes only to a radio of the document's class.
constexpr const char* kClassBFlags = "2";

// The scripted desktop, noting at every box whether the main window was enabled and the progress
// window gone (a command's completion runs after both), and what the progress window showed.
class CloneHost : public ScriptedQtHost {
public:
    struct Moment {
        bool windowEnabled;
        bool progressShown;
    };

    cmcMessageAnswer ShowMessage(const std::string& caption, const std::string& text,
                                 cmcMessageIcon icon, cmcMessageButtons buttons) override {
        atMessages.push_back({MainWindow()->isEnabled(), Progress() != nullptr});
        return ScriptedQtHost::ShowMessage(caption, text, icon, buttons);
    }
    void ShowProgress() override {
        cuiQtHost::ShowProgress();
        ++progressShows;
    }
    void PaintProgress(int32_t filledSegments) override {
        cuiQtHost::PaintProgress(filledSegments);
        cuiProgressWindow* window = Progress();
        const bool shown = window != nullptr && window->isVisible();
        shownWhileDisabled &= shown && !MainWindow()->isEnabled();
        if (shown && window->Box()->FilledSegments() == filledSegments) {
            painted.push_back(filledSegments);
            if (filledSegments > 0 && filledSegments < kProgressSegmentCount && !halfBar) {
                halfBar = {filledSegments, window->Box()->grab().toImage()};
                QAccessibleInterface* access = QAccessible::queryAccessibleInterface(window);
                if (access != nullptr) progressName = access->text(QAccessible::Name);
            }
        }
    }
    // The progress window over the main window, if one is up (it has no meta-object of its own
    // for findChild to tell it from other widgets by).
    cuiProgressWindow* Progress() const {
        if (MainWindow() == nullptr) return nullptr;
        for (QWidget* child : MainWindow()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* window = dynamic_cast<cuiProgressWindow*>(child)) return window;
        }
        return nullptr;
    }

    std::vector<Moment> atMessages;
    int progressShows = 0;
    bool shownWhileDisabled = true;
    std::vector<int32_t> painted;
    // The first part-filled bar: its filled segments and its picture, and the progress window's
    // name as a screen reader reads it.
    std::optional<std::pair<int32_t, QImage>> halfBar;
    QString progressName;
};

class CloneWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host, &m_facts);
        m_program->Start({"ktv818x"});
        Window().activateWindow();
        EXPECT_TRUE(RunEventsUntil([&] { return Main().CurrentSheet() != nullptr; }));
    }
    void TearDown() override {
        m_program.reset();
        m_sim.reset();
    }

    cuiQtMainWindow& Window() { return *m_program->Window(); }
    indMain& Main() { return m_program->Program().Main(); }
    datSettings& Settings() { return m_program->Program().Environ().Settings(); }
    cmcGTex& Store() { return m_program->Program().GTex(); }
    std::string Line(const std::string& key, int32_t line = 0) {
        return Store().GetLine(key, line);
    }

    // Starts the radio simulator on its port (in a folder of this test) and makes it the port
    // in use, as the port menu's dialog would.
    void StartRadio(const std::vector<std::string>& arguments) {
        m_sim = std::make_unique<RadioSimProcess>(m_ports.path(), kSimPort, arguments);
        ASSERT_TRUE(m_sim->IsReady()) << m_sim->Log();
        UsePort(kSimPort);
    }
    // Stops the simulator; its port leads where the number leads without it.
    void StopRadio() {
        m_sim.reset();
        setenv("KTV818X_PORT_DIR", m_ports.path().c_str(), 1);
    }
    void UsePort(int32_t port) {
        Settings().comPort = port;
        m_program->Program().Events().Send(cmcEvCode::SettingsChanged, 0, 0);
    }

    // The menu bar's action reached by the captions on the way.
    QAction* MenuAction(const std::vector<QString>& path) {
        return MenuBarAction(*Window().menuBar(), path);
    }
    QAction* ReadItem() { return MenuAction({"&Clone", "&Read from Radio..."}); }
    QAction* WriteItem() { return MenuAction({"&Clone", "&Write to Radio..."}); }
    QAction* InfoItem() { return MenuAction({"&Clone", "Radio &Information..."}); }
    // The toolbar's button for a command (and its numeric parameter, when index is given).
    QAction* ToolButton(int32_t label, std::optional<int32_t> index = std::nullopt) {
        constexpr int32_t kMostButtons = 64;
        for (int32_t button = 0; button < kMostButtons; ++button) {
            const cmcCellObj* cell = Window().ToolBar().CellOf(button);
            if (cell != nullptr && cell->GetLabel() == label &&
                (!index || cell->GetIndex() == *index)) {
                return Window().ToolBarSurface().ActionOf(button);
            }
        }
        return nullptr;
    }

    // The questions of a write answered OK: the confirmation box, then the review of the
    // changes in its dialog when the settings ask for one. The one place that knows how the
    // questions are asked; answers how many message boxes they take.
    size_t AnswerWriteQuestions() {
        m_host.answers.push_back(cmcMessageAnswer::Ok);
        if (Settings().reviewBeforeWrite != 0) {
            m_reviewAnswer = std::make_unique<ModalAnswer<cuiQtChangeListDialog>>(
                [](cuiQtChangeListDialog& review) { review.accept(); });
        }
        return 1;
    }

    // Until the clone command has ended: the manager idle, the window enabled again, the
    // progress window gone. A clone that waits for a radio's time-out takes a few seconds.
    bool WaitForCloneEnd() {
        for (int round = 0; round < 4; ++round) {
            if (RunEventsUntil([&] {
                    return !Main().CloneMan().IsBusy() && Window().isEnabled() &&
                           m_host.Progress() == nullptr;
                })) {
                return true;
            }
        }
        return false;
    }

    std::vector<uint8_t> Bytes(const cmcEeprom& image, const AddressRange* ranges) {
        std::vector<uint8_t> bytes;
        for (; !ranges->IsTerminator(); ++ranges) {
            for (int32_t address = ranges->first; address <= ranges->last; ++address)
                bytes.push_back(image.GetByte(address));
        }
        return bytes;
    }
    std::vector<uint8_t> Document() { return Bytes(Main().WorkingImage(), kCloneReadRanges); }
    // A radio memory unlike the document: a new document of the other one of two model types,
    // with a comment of its own, saved as a clone file; the document is then a new one of its
    // model type again. The radio's memory is the program's own normalised image, so a read takes
    // it as it is.
    std::string MakeRadioImage(cmcEeprom& radio) {
        const QString usa = QStringLiteral("USA, Fixed Mount");        // model type 0
        const QString europe = QStringLiteral("Europe, Fixed Mount");  // model type 1
        const bool documentUsa = Main().ModelType() == 0;
        m_host.answers.push_back(cmcMessageAnswer::Ok);
        MenuAction({"&Model", documentUsa ? europe : usa})->trigger();
        Main().WorkingImage().SetByte(kCommentAddress, 'R');
        radio.Assign(Main().WorkingImage());
        const std::string path = (m_host.documents / "radio.icf").string();
        EXPECT_EQ(SaveModelCloneFile(path, radio, kCloneReadRanges), CloneFileResult::kOk);
        m_host.answers.push_back(cmcMessageAnswer::Ok);  // the changes go with the old model
        MenuAction({"&Model", documentUsa ? usa : europe})->trigger();
        EXPECT_EQ(Main().ModelType() == 0, documentUsa);
        EXPECT_FALSE(Main().IsModified());
        m_host.answers.clear();
        return path;
    }
    bool HasUsaPage() { return Window().PageTree()->Tree().FindBySheet("GI_Sheet_UsaCh") >= 0; }

    // The text of a failed clone as the overlay spells it: the head line of the code, then the
    // hint lines.
    // The composed message of a failed clone; after it the connection check's paragraph, the
    // overlay section diagnosis, when one is given.
    std::string CloneError(CloneResult code, const std::vector<int32_t>& hints,
                           const std::string& between = "", const std::string& diagnosis = "") {
        std::string text = Line("GI_Mess_CloneErr_Head", static_cast<int32_t>(code)) + between;
        for (size_t i = 0; i < hints.size(); ++i)
            text += (i == 0 ? "\n\n" : "\n") + Line("GI_Mess_CloneErr_Check", hints[i]);
        if (!diagnosis.empty()) text += "\n\n" + GetMultiLineText(Store(), diagnosis);
        return text;
    }

    // Runs answer on the modal window that the next call opens, once it is up.
    static void WhenModal(std::function<void(QWidget& modal)> answer) {
        QTimer::singleShot(0, [answer] {
            QWidget* modal = nullptr;
            ASSERT_TRUE(RunEventsUntil([&] {
                modal = QApplication::activeModalWidget();
                return modal != nullptr && modal->isVisible();
            }));
            answer(*modal);
        });
    }
    // Chooses a port in the port dialog of the menu entry, typed as the user would.
    void ChoosePort(const std::vector<QString>& entry, const QString& typed) {
        WhenModal([typed](QWidget& modal) {
            auto* dialog = dynamic_cast<cuiPortDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            QTest::keyClick(dialog->NumberEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog->NumberEdit(), typed);
            QTest::keyClick(dialog->NumberEdit(), Qt::Key_Return);
        });
        MenuAction(entry)->trigger();
    }
    // The clone information's dialog, a window of its own over the main window.
    static cuiSheetDialog* InformationDialog() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<cuiSheetDialog*>(window)) return dialog;
        }
        return nullptr;
    }
    // Every box shown so far, for a failure's report.
    std::string Messages() const {
        std::string all;
        for (const auto& message : m_host.messages)
            all += "\n[box] " + message.text;
        return all;
    }
    QString PortPanelText() { return Window().StatusBar().PortPanel().text(); }

    MemorySettingsStore m_store;
    std::set<std::string> m_heldNames;
    FakeInstanceLock m_lock{m_heldNames};
    CloneHost m_host;
    // A machine where nothing but the line itself stands in the way.
    FakePortFacts m_facts;
    // Accepts the review of a write while a test writes with the review on.
    std::unique_ptr<ModalAnswer<cuiQtChangeListDialog>> m_reviewAnswer;
    TempFolder m_dataHome;
    TempFolder m_ports;
    // Backups of the images read and written go to a folder of the test's own; virtual ports are
    // looked up in a folder of its own, also between simulators.
    ScopedEnvironment m_dataHomeVariable{"XDG_DATA_HOME", m_dataHome.path().string()};
    ScopedEnvironment m_portsVariable{"KTV818X_PORT_DIR", m_ports.path().string()};
    std::unique_ptr<RadioSimProcess> m_sim;
    std::unique_ptr<cuiQtWindowProgram> m_program;
};

TEST_F(CloneWindowTest, AReadFromTheMenuAndFromTheToolbarAtHighSpeedMakesTheRadioTheDocument) {
    struct Case {
        bool high;
        bool toolbar;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        const std::string label = c.high ? "high speed, toolbar" : "normal speed, menu";
        if (Main().IsModified()) m_host.answers.push_back(cmcMessageAnswer::No);
        MenuAction({"&File", "&New"})->trigger();
        ASSERT_FALSE(Main().IsModified()) << label;
        cmcEeprom radio;
        const std::string image = MakeRadioImage(radio);
        StartRadio({"--image", image});
        MenuAction({"&Port", c.high ? "&High Speed (38400 bps)" : "N&ormal Speed (9600 bps)"})
            ->trigger();
        EXPECT_EQ(Settings().comSpeedHigh, c.high ? 1 : 0) << label;
        const size_t messages = m_host.messages.size();
        const bool hadUsaPage = HasUsaPage();
        m_host.painted.clear();
        m_host.halfBar.reset();

        (c.toolbar ? ToolButton(CL_Menu_Clone_Read) : ReadItem())->trigger();
        ASSERT_TRUE(WaitForCloneEnd()) << label << m_sim->Log();
        EXPECT_EQ(m_host.messages.size(), messages) << label << Messages();

        // The radio's memory is the document now, untitled and not saved.
        EXPECT_EQ(Document(), Bytes(radio, kCloneReadRanges)) << label;
        EXPECT_TRUE(Main().IsUntitled()) << label;
        EXPECT_TRUE(Main().IsModified()) << label;
        EXPECT_TRUE(Window().isWindowModified()) << label;
        EXPECT_EQ(ToCoreText(Window().windowTitle()).rfind("Untitled", 0), 0u) << label;
        EXPECT_EQ(Main().ModelType(), radio.GetByte(kModelTypeAddress)) << label;
        // The tree follows the radio's channel banks, and a page opens on the new data.
        const bool usa = (radio.GetByte(kChannelGroupsAddress) & kUsaGroupBit) != 0;
        EXPECT_NE(usa, hadUsaPage) << label << ": the radio's banks differ from the document's";
        EXPECT_EQ(HasUsaPage(), usa) << label;
        EXPECT_TRUE(RunEventsUntil([&] { return Main().CurrentSheet() != nullptr; })) << label;

        // The high speed is asked for after the model information, which runs at 9600 baud.
        const std::string log = m_sim->Log();
        EXPECT_EQ(log.find("line speed 38400") != std::string::npos, c.high) << log;
        EXPECT_TRUE(m_host.shownWhileDisabled) << label;
        ASSERT_FALSE(m_host.painted.empty()) << label;
        EXPECT_TRUE(std::is_sorted(m_host.painted.begin(), m_host.painted.end())) << label;
        StopRadio();
    }
    EXPECT_EQ(m_host.progressShows, 2);
}

TEST_F(CloneWindowTest, TheProgressWindowPaintsTheSegmentsOfTheBytesMoved) {
    StartRadio({});
    ReadItem()->trigger();
    ASSERT_TRUE(WaitForCloneEnd()) << m_sim->Log();
    // A bar caught part way: its filled segments in the highlight colour, the rest in the
    // window colour, each followed by a one-pixel gap.
    ASSERT_TRUE(m_host.halfBar.has_value());
    const auto& [filled, picture] = *m_host.halfBar;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The colours of an enabled window: the bar is not greyed out with the disabled main window.
    const QRgb highlight = Window().palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb window = Window().palette().color(QPalette::Active, QPalette::Base).rgb();
    const int y = image.height() / 2;
    for (int32_t segment = 0; segment < kProgressSegmentCount; ++segment) {
        const datProgressSegment columns = ProgressSegmentColumns(image.width(), segment);
        EXPECT_EQ(image.pixel(columns.first, y), segment < filled ? highlight : window) << segment;
        EXPECT_EQ(image.pixel(columns.last + 1, y), window) << segment;
    }
    EXPECT_EQ(ToCoreText(m_host.progressName), Line("GI_Clone_ProgressCaption"));
    // The segments follow the bytes moved: 15 after 8665 of a read's 17872 bytes, 16 after 8666.
    EXPECT_EQ(Main().CloneMan().ExpectedByteCount(), 17872);
    EXPECT_EQ(ProgressFilledSegments(8665, 17872), 15);
    EXPECT_EQ(ProgressFilledSegments(8666, 17872), 16);
}

TEST_F(CloneWindowTest, AWriteAsksThenSendsTheNormalisedDocumentAndSaysItSucceeded) {
    for (const bool review : {true, false}) {
        const std::string label = review ? "with review" : "without review";
        const std::string written = (m_host.documents / "written.icf").string();
        std::filesystem::remove(written);
        StartRadio({"--save-written", written, "--flags", kClassBFlags});
        Settings().reviewBeforeWrite = review ? 1 : 0;
        Main().WorkingImage().SetByte(kCommentAddress, review ? 'V' : 'W');
        const size_t first = m_host.messages.size();
        const size_t questions = AnswerWriteQuestions();

        (review ? WriteItem() : ToolButton(CL_Menu_Clone_Write))->trigger();
        ASSERT_TRUE(WaitForCloneEnd()) << label << m_sim->Log();

        ASSERT_EQ(m_host.messages.size(), first + questions + 1) << label << Messages();
        const auto& confirm = m_host.messages[first];
        EXPECT_EQ(confirm.text, GetMultiLineText(Store(), "GI_Mess_Confirm_CloneWrite")) << label;
        EXPECT_EQ(confirm.buttons, cmcMessageButtons::OkCancel) << label;
        EXPECT_EQ(confirm.icon, cmcMessageIcon::Warning) << label;
        const auto& done = m_host.messages.back();
        EXPECT_EQ(done.icon, cmcMessageIcon::Information) << label;
        EXPECT_EQ(done.caption, Line("GI_Sys_AppTitle")) << label;
        EXPECT_EQ(done.text,
                  Line("GI_Mess_CloneWrite_Succeeded") + "\n\n" + Line("GI_Mess_Verify_Succeeded"))
            << label;
        // The success is reported by the completion: the window is back, the progress gone.
        EXPECT_TRUE(m_host.atMessages.back().windowEnabled) << label;
        EXPECT_FALSE(m_host.atMessages.back().progressShown) << label;

        cmcEeprom radio;
        ASSERT_EQ(LoadModelCloneFile(written, radio, nullptr), CloneFileResult::kOk)
            << label << m_sim->Log();
        EXPECT_EQ(Bytes(radio, kCloneWriteNormalRanges),
                  Bytes(Main().WorkingImage(), kCloneWriteNormalRanges))
            << label;
        EXPECT_EQ(radio.GetByte(kCommentAddress), review ? 'V' : 'W') << label;
        StopRadio();
    }
}

TEST_F(CloneWindowTest, TheInformationDialogShowsWhatTheRadioSaysAndFocusComesBack) {
    StartRadio({"--comment", "SEA TRIAL 7", "--revision", "2.05B"});
    Window().PageTree()->View().setFocus();
    ASSERT_TRUE(RunEventsUntil([&] { return Window().PageTree()->View().hasFocus(); }));

    InfoItem()->trigger();
    // The exchange disables the window without a progress window.
    EXPECT_TRUE(Main().CloneMan().IsBusy());
    EXPECT_FALSE(Window().isEnabled());
    EXPECT_EQ(m_host.Progress(), nullptr);
    cuiSheetDialog* dialog = nullptr;
    ASSERT_TRUE(RunEventsUntil([&] {
        dialog = InformationDialog();
        return dialog != nullptr && dialog->isVisible();
    })) << m_sim->Log()
        << Messages();
    EXPECT_EQ(ToCoreText(dialog->windowTitle()), Line("GI_Sys_AppTitle"));
    EXPECT_FALSE(Window().isEnabled());
    // What a screen reader reads from the cells.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&dialog->Grid());
    ASSERT_NE(access, nullptr);
    QAccessibleTableInterface* table = access->tableInterface();
    ASSERT_NE(table, nullptr);
    std::string cells;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            cells += ToCoreText(table->cellAt(row, column)->text(QAccessible::Name)) + "|";
    }
    EXPECT_NE(cells.find("SEA TRIAL 7"), std::string::npos) << cells;
    // And what the eye reads: the value column is wide enough for the comment.
    const int32_t values = dialog->Grid().ColCount() - 1;
    EXPECT_GE(dialog->Grid().ColWidth(values),
              QFontMetrics(dialog->Grid().font()).horizontalAdvance(QStringLiteral("SEA TRIAL 7")));
    EXPECT_NE(cells.find("2.05B"), std::string::npos) << cells;
    EXPECT_TRUE(m_host.messages.empty());

    QPointer<cuiSheetDialog> open = dialog;
    QTest::keyClick(dialog->Button(), Qt::Key_Escape);
    ASSERT_TRUE(RunEventsUntil([&] { return open.isNull(); }));
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(RunEventsUntil([&] { return Window().PageTree()->View().hasFocus(); }));
}

TEST_F(CloneWindowTest, AnInjectedFaultShowsItsComposedMessageAndLeavesTheDocument) {
    struct Case {
        const char* fault;
        int32_t label;  // the command's button
        CloneResult code;
        std::vector<int32_t> hints;
        bool partlyWritten;     // the message says the radio may hold a partly written memory
        const char* diagnosis;  // the connection check's paragraph after it, "" for none
    };
    const Case cases[] = {
        {"bad-checksum", CL_Menu_Clone_Read, CloneResult::kFrame, {0, 1, 2, 3}, false, ""},
        {"reject-write", CL_Menu_Clone_Write, CloneResult::kWriteRejected, {0, 2, 3}, true, ""},
        {"wrong-echo",
         CL_Menu_Clone_Info,
         CloneResult::kEcho,
         {0, 1, 2, 3},
         false,
         "GI_Check_EchoGarbled"},
    };
    for (const Case& c : cases) {
        StartRadio({"--fault", c.fault, "--flags", kClassBFlags});
        Window().PageTree()->View().setFocus();
        ASSERT_TRUE(RunEventsUntil([&] { return Window().PageTree()->View().hasFocus(); }));
        const std::vector<uint8_t> before = Document();
        const bool wasModified = Main().IsModified();
        const size_t first = m_host.messages.size();
        const size_t questions = c.label == CL_Menu_Clone_Write ? AnswerWriteQuestions() : 0;

        ToolButton(c.label)->trigger();
        ASSERT_TRUE(WaitForCloneEnd()) << c.fault << m_sim->Log();

        ASSERT_EQ(m_host.messages.size(), first + questions + 1) << c.fault << Messages();
        const auto& error = m_host.messages.back();
        const std::string partly =
            c.partlyWritten ? "\n\n" + GetMultiLineText(Store(), "GI_Mess_CloneErr_PartlyWritten")
                            : "";
        EXPECT_EQ(error.text, CloneError(c.code, c.hints, partly, c.diagnosis)) << c.fault;
        EXPECT_EQ(error.icon, cmcMessageIcon::Error) << c.fault;
        EXPECT_EQ(error.caption, Line("GI_Sys_AppTitle")) << c.fault;
        EXPECT_EQ(Document(), before) << c.fault;
        EXPECT_EQ(Main().IsModified(), wasModified) << c.fault;
        EXPECT_TRUE(Main().IsUntitled()) << c.fault;
        EXPECT_EQ(InformationDialog(), nullptr) << c.fault;
        // The focus is back where the user left it.
        EXPECT_TRUE(RunEventsUntil([&] { return Window().PageTree()->View().hasFocus(); }))
            << c.fault;
        StopRadio();
    }
}

TEST_F(CloneWindowTest, APortThatVanishedAfterItWasChosenCannotBeOpened) {
    m_sim = std::make_unique<RadioSimProcess>(m_ports.path(), kSimPort, std::vector<std::string>{});
    ASSERT_TRUE(m_sim->IsReady()) << m_sim->Log();
    ChoosePort({"&Port", "&Enter Port Number..."}, "9");
    EXPECT_EQ(Settings().comPort, kSimPort);
    const std::string device = m_sim->Device();
    EXPECT_EQ(ToCoreText(PortPanelText()), "Port COM9: ktv818x radio simulator (" +
                                               device.substr(device.find("pts/")) + "), 9600 bps");

    StopRadio();
    const std::vector<uint8_t> before = Document();
    ReadItem()->trigger();
    ASSERT_TRUE(WaitForCloneEnd());
    ASSERT_EQ(m_host.messages.size(), 1u);
    const std::string& text = m_host.messages[0].text;
    EXPECT_EQ(text.rfind("The port COM9 cannot be opened.", 0), 0u) << text;
    const std::string hints = CloneError(CloneResult::kPortOpen, {0, 1, 2, 3})
                                  .substr(Line("GI_Mess_CloneErr_Head", 2).size());
    ASSERT_GE(text.size(), hints.size());
    EXPECT_EQ(text.substr(text.size() - hints.size()), hints) << text;
    EXPECT_EQ(Document(), before);
    // Once the simulator is gone the number leads to the serial port of the fixed table again.
    EXPECT_EQ(ToCoreText(PortPanelText()).rfind("Port COM9: ttyS8", 0), 0u)
        << ToCoreText(PortPanelText());
}

TEST_F(CloneWindowTest, PullingTheCableMidReadEndsInATimeOutOrEchoErrorAndKeepsTheDocument) {
    StartRadio({});
    Main().WorkingImage().SetByte(kCommentAddress, 'K');
    m_host.answers = {cmcMessageAnswer::No};  // the changes need not be saved first
    const std::vector<uint8_t> before = Document();
    ReadItem()->trigger();
    ASSERT_TRUE(RunEventsUntil([&] { return Main().CloneMan().DataByteCount() > 2000; }))
        << m_sim->Log();
    StopRadio();
    ASSERT_TRUE(WaitForCloneEnd());

    ASSERT_EQ(m_host.messages.size(), 2u);
    const std::string& text = m_host.messages[1].text;
    // The radio went silent in the middle of the read, or the echo of the last request broke off.
    EXPECT_TRUE(text ==
                    CloneError(CloneResult::kTimeOut, {0, 1, 2, 3}, "", "GI_Check_RadioStopped") ||
                text == CloneError(CloneResult::kEcho, {0, 1, 2, 3}, "", "GI_Check_EchoGarbled") ||
                text == CloneError(CloneResult::kEcho, {0, 1, 2, 3}, "", "GI_Check_EchoNothing"))
        << text;
    EXPECT_EQ(Document(), before);
    EXPECT_TRUE(Main().IsModified());
    EXPECT_TRUE(Main().IsUntitled());
}

TEST_F(CloneWindowTest, ASecondCloneCommandWhileOneRunsDoesNothing) {
    StartRadio({});
    ReadItem()->trigger();
    ASSERT_TRUE(RunEventsUntil([&] { return m_host.Progress() != nullptr; })) << m_sim->Log();
    EXPECT_FALSE(Window().isEnabled());
    for (QAction* again : {ReadItem(), ToolButton(CL_Menu_Clone_Write), InfoItem(),
                           ToolButton(CL_Menu_Clone_Read)}) {
        again->trigger();
        EXPECT_EQ(Main().CloneMan().Operation(), CloneOperation::kRead);
    }
    ASSERT_TRUE(WaitForCloneEnd()) << m_sim->Log();
    EXPECT_TRUE(m_host.messages.empty());
    EXPECT_EQ(m_host.progressShows, 1);
    EXPECT_EQ(InformationDialog(), nullptr);
    // The radio heard one model request and one read request: nothing else was started.
    const std::string log = m_sim->Log();
    size_t requests = 0;
    for (size_t at = log.find("heard"); at != std::string::npos; at = log.find("heard", at + 1))
        ++requests;
    EXPECT_EQ(requests, 2u) << log;
}

TEST_F(CloneWindowTest, ThePortMenuChecksThePortInUseAndTheStatusBarNamesIt) {
    QAction* usb = MenuAction({"&Port", "&USB or Other Port..."});
    ASSERT_NE(usb, nullptr);
    struct Case {
        int32_t port;
        bool fromDialog;  // else the COMn entry
    };
    const Case cases[] = {{3, false}, {1, false}, {4, false}, {5, true}, {17, true}, {256, true}};
    for (const Case& c : cases) {
        if (c.fromDialog) {
            ChoosePort({"&Port", "&USB or Other Port..."}, QString::number(c.port));
        } else {
            MenuAction({"&Port", QStringLiteral("COM&%1").arg(c.port)})->trigger();
        }
        ASSERT_EQ(Settings().comPort, c.port);
        for (int32_t n = 1; n <= 4; ++n) {
            EXPECT_EQ(MenuAction({"&Port", QStringLiteral("COM&%1").arg(n)})->isChecked(),
                      n == c.port)
                << c.port << " COM" << n;
            EXPECT_EQ(ToolButton(CL_Menu_Port_Com, n)->isChecked(), n == c.port)
                << c.port << " button COM" << n;
        }
        EXPECT_EQ(usb->isChecked(), c.port > 4) << c.port;
        const std::string panel = ToCoreText(PortPanelText());
        EXPECT_EQ(panel.rfind("Port COM" + std::to_string(c.port), 0), 0u) << panel;
    }
    // Port 17 is the first USB adapter.
    ChoosePort({"&Port", "&Enter Port Number..."}, "17");
    EXPECT_NE(ToCoreText(PortPanelText()).find("ttyUSB0"), std::string::npos);

    QAction* normal = MenuAction({"&Port", "N&ormal Speed (9600 bps)"});
    QAction* high = MenuAction({"&Port", "&High Speed (38400 bps)"});
    EXPECT_TRUE(normal->isChecked());
    EXPECT_FALSE(high->isChecked());
    high->trigger();
    EXPECT_EQ(Settings().comSpeedHigh, 1);
    EXPECT_FALSE(normal->isChecked());
    EXPECT_TRUE(high->isChecked());
    EXPECT_TRUE(PortPanelText().endsWith(QStringLiteral(", 38400 bps")))
        << PortPanelText().toStdString();
    normal->trigger();
    EXPECT_TRUE(PortPanelText().endsWith(QStringLiteral(", 9600 bps")));
}

TEST_F(CloneWindowTest, ThePortPanelIsReadByAScreenReaderAndDrawnInTheBar) {
    UsePort(17);
    cuiQtStatusBar& bar = Window().StatusBar();
    cuiQtPortPanel& panel = bar.PortPanel();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->text(QAccessible::Name), PortPanelText());
    EXPECT_EQ(ToCoreText(access->text(QAccessible::Description)), Line("GI_StatusPanel_PortHint"));
    EXPECT_EQ(ToCoreText(panel.toolTip()), Line("GI_StatusPanel_PortHint"));

    // The last panel, as wide as its text, right of the message.
    const QRect place = bar.PanelRect(bar.Panels().PortPanel());
    EXPECT_EQ(panel.geometry().left(), place.left());
    EXPECT_EQ(place.right(), bar.width() - 1);
    EXPECT_GE(place.width(), panel.fontMetrics().horizontalAdvance(PortPanelText()));
    // Its text is drawn in the window text colour inside its place, and nowhere in the message.
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb text = bar.palette().color(QPalette::WindowText).rgb();
    auto inkIn = [&](const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ink += image.pixel(x, y) == text ? 1 : 0;
        }
        return ink;
    };
    EXPECT_GT(inkIn(place.adjusted(2, 2, -2, -2)), 20);

    // A narrow window cuts the text with an ellipsis but leaves the message its hundred pixels.
    Window().resize(kMainWindowMinWidth, Window().height());
    ASSERT_TRUE(RunEventsUntil([&] { return bar.width() <= kMainWindowMinWidth; }));
    EXPECT_GE(bar.PanelRect(0).width(), cuiStatusPanels::kMinMessageWidth);
    EXPECT_EQ(bar.PanelRect(bar.Panels().PortPanel()).right(), bar.width() - 1);
}

TEST_F(CloneWindowTest, TheRealPortDialogKeepsItsInputAfterTheOutOfRangeBox) {
    QString boxText;
    bool boxOwnedByDialog = false;
    bool openAfterBox = false;
    bool inputFocused = false;
    WhenModal([&](QWidget& modal) {
        auto* dialog = dynamic_cast<cuiPortDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->PortList()->accessibleName().toStdString(),
                  Line("GI_AppInd_Opt_ComSel_InputName", 2));
        dialog->RefillList();
        WhenModal([&, dialog](QWidget& box) {
            auto* message = dynamic_cast<QMessageBox*>(&box);
            ASSERT_NE(message, nullptr);
            boxText = message->text();
            boxOwnedByDialog = message->parentWidget() == dialog;
            QTest::keyClick(message, Qt::Key_Return);
        });
        // Nothing chosen: the answer is no port at all.
        dialog->PortList()->setCurrentIndex(-1);
        QTest::keyClick(dialog->PortList(), Qt::Key_Return);
        openAfterBox = dialog->isVisible();
        inputFocused = dialog->focusWidget() == dialog->PortList();
        dialog->CancelButton()->click();
    });
    MenuAction({"&Port", "Choose from Port &Descriptions..."})->trigger();
    EXPECT_EQ(ToCoreText(boxText), Line("GI_AppInd_Opt_ComSel_OutofRange"));
    EXPECT_TRUE(boxOwnedByDialog);
    EXPECT_TRUE(openAfterBox);
    EXPECT_TRUE(inputFocused);
    EXPECT_EQ(Settings().comPort, 1);
}

TEST_F(CloneWindowTest, APortTheUserMayNotOpenNamesTheGroupAndTheCommand) {
    if (geteuid() == 0) GTEST_SKIP() << "root may open every device";
    // A device this user may not open, registered as a port as the simulator registers its own.
    const std::string device = (m_ports / "locked-line").string();
    std::ofstream(device) << "";
    ASSERT_EQ(chmod(device.c_str(), 0), 0);
    std::string error;
    ASSERT_TRUE(RegisterVirtualPort(12, device, "locked line", error)) << error;
    UsePort(12);

    ReadItem()->trigger();
    ASSERT_TRUE(WaitForCloneEnd());
    UnregisterVirtualPort(12);
    ASSERT_EQ(m_host.messages.size(), 1u);
    const std::string& text = m_host.messages[0].text;
    struct stat info {};
    ASSERT_EQ(stat(device.c_str(), &info), 0);
    const std::string group = getgrgid(info.st_gid)->gr_name;
    const std::string user = getpwuid(geteuid())->pw_name;
    EXPECT_NE(text.find("sudo usermod -aG " + group + " " + user), std::string::npos) << text;
    EXPECT_EQ(text.rfind("The port COM12 cannot be opened.", 0), 0u) << text;
}

}  // namespace

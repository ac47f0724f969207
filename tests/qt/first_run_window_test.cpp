// A newcomer's first day, as the whole windowed program over a settings store in memory and a
// scripted desktop: the demo's simulated radio (the real simulator, started by the program)
// read, written and asked for its information from the menus, the first start's hint bar, and
// the last document reopened.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "app/environ.h"
#include "app/image_identity.h"
#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/page_tree.h"
#include "app/qt/simulated_radio_dialog.h"
#include "app/qt/start_hint_bar.h"
#include "app/qt/status_bar.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "app/simulated_radio.h"
#include "base/event_manager.h"
#include "clone/clone_manager.h"
#include "clone/qt/port_dialog.h"
#include "dialogs/qt/sheet_dialog.h"
#include "model/clone_file.h"
#include "overlay/gtex.h"
#include "platform/port_names.h"
#include "platform/qt/qt_text.h"
#include "support/fake_instance_lock.h"
#include "support/memory_settings_store.h"
#include "support/model_clone_file.h"
#include "support/qt/menu_actions.h"
#include "support/qt/modal_answer.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"
#include "support/scoped_environment.h"
#include "support/test_paths.h"

namespace {

const std::string kSettingsRoot = indEnviron::kRegistryRoot;

class FirstRunWindowTest : public testing::Test {
protected:
    void TearDown() override { m_program.reset(); }

    void Start(const std::vector<std::string>& arguments = {"ktv818x"}) {
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host);
        m_program->Start(arguments);
        Window().activateWindow();
        EXPECT_TRUE(RunEventsUntil([&] { return Main().CurrentSheet() != nullptr; }));
    }
    // The user closes the window, keeping no changes; the settings are saved as the program ends.
    void Exit() {
        m_host.answers.push_back(cmcMessageAnswer::No);
        Window().close();
        m_program.reset();
        m_host.answers.clear();
    }

    cuiQtMainWindow& Window() { return *m_program->Window(); }
    indMain& Main() { return m_program->Program().Main(); }
    datSettings& Settings() { return m_program->Program().Environ().Settings(); }
    cmcGTex& Store() { return m_program->Program().GTex(); }
    QAction* MenuAction(const std::vector<QString>& path) {
        return MenuBarAction(*Window().menuBar(), path);
    }
    QString PortPanelText() { return Window().StatusBar().PortPanel().text(); }
    std::optional<int32_t> StoredInt(const std::string& key, const std::string& name) {
        int32_t value = 0;
        if (m_store.ReadInt(kSettingsRoot + "\\" + key, name, value) != cmcStoreRead::Ok)
            return std::nullopt;
        return value;
    }

    bool WaitForCloneEnd() {
        return RunEventsUntil([&] { return !Main().CloneMan().IsBusy() && Window().isEnabled(); },
                              60000);
    }
    // The boxes shown with the error icon: a failed clone or a failed start.
    std::string Errors() const {
        std::string errors;
        for (const auto& message : m_host.messages)
            if (message.icon == cmcMessageIcon::Error) errors += "\n[error] " + message.text;
        return errors;
    }
    // The document saved as a clone file with a comment of its own; the document stays as it was.
    std::string SaveCommentedFile(const std::string& name, char comment) {
        cmcEeprom image;
        image.Assign(Main().WorkingImage());
        image.SetByte(kCommentAddress, static_cast<uint8_t>(comment));
        const std::string path = (m_host.documents / name).string();
        EXPECT_EQ(SaveModelCloneFile(path, image), CloneFileResult::kOk);
        return path;
    }
    // A new document, then a read of the radio into it; the comment's first letter read.
    char ReadRadioComment() {
        if (Main().IsModified()) m_host.answers.push_back(cmcMessageAnswer::No);
        MenuAction({"&File", "&New"})->trigger();
        MenuAction({"&Clone", "&Read from Radio..."})->trigger();
        EXPECT_TRUE(WaitForCloneEnd());
        return static_cast<char>(Main().WorkingImage().GetByte(kCommentAddress));
    }
    void ShowSimulatedRadioDialog() {
        MenuAction({"&Help", "&Try with a Simulated Radio..."})->trigger();
    }

    MemorySettingsStore m_store;
    std::set<std::string> m_heldNames;
    FakeInstanceLock m_lock{m_heldNames};
    ScriptedQtHost m_host;
    // Backups of the images read and written go to a folder of the test's own, and so do the
    // virtual ports.
    TempFolder m_dataHome;
    TempFolder m_ports;
    ScopedEnvironment m_dataVariable{"XDG_DATA_HOME", m_dataHome.path().string()};
    ScopedEnvironment m_portsVariable{"KTV818X_PORT_DIR", m_ports.path().string()};
    std::unique_ptr<cuiQtWindowProgram> m_program;
};

TEST_F(FirstRunWindowTest, TheDemoReadsAndWritesItsOwnRadioAndNeverStoresItsPort) {
    // A user whose cable is on COM3.
    Start();
    MenuAction({"&Port", "COM&3"})->trigger();
    Exit();

    Start({"ktv818x", "--demo"});
    ASSERT_TRUE(m_program->SimulatedRadio().IsRunning()) << Errors();
    EXPECT_EQ(PortPanelText(), QStringLiteral("Simulated radio on COM9, 9600 bps"));
    EXPECT_FALSE(MenuAction({"&Port", "COM&3"})->isChecked());
    EXPECT_EQ(Settings().comPort, 3);

    // A changed document written into the simulated radio, then read back into a new one.
    Settings().reviewBeforeWrite = 0;
    Main().WorkingImage().SetByte(kCommentAddress, 'W');
    m_host.answers.push_back(cmcMessageAnswer::Ok);
    MenuAction({"&Clone", "&Write to Radio..."})->trigger();
    ASSERT_TRUE(WaitForCloneEnd());
    EXPECT_EQ(ReadRadioComment(), 'W');
    // And the radio information, in its dialog.
    MenuAction({"&Clone", "Radio &Information..."})->trigger();
    cuiSheetDialog* information = nullptr;
    ASSERT_TRUE(RunEventsUntil([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<cuiSheetDialog*>(window)) information = dialog;
        return information != nullptr && information->isVisible();
    })) << Errors();
    QPointer<cuiSheetDialog> open = information;
    QTest::keyClick(information->Button(), Qt::Key_Escape);
    ASSERT_TRUE(RunEventsUntil([&] { return open.isNull(); }));
    EXPECT_EQ(Errors(), "");

    // The port dialog's OK on the port it shows keeps the simulated radio and stores nothing.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(RunEventsUntil([] {
            return dynamic_cast<cuiPortDialog*>(QApplication::activeModalWidget()) != nullptr;
        }));
        auto* dialog = dynamic_cast<cuiPortDialog*>(QApplication::activeModalWidget());
        EXPECT_EQ(dialog->NumberEdit()->text(), QStringLiteral("9"));
        QTest::keyClick(dialog->NumberEdit(), Qt::Key_Return);
    });
    MenuAction({"&Port", "&Enter Port Number..."})->trigger();
    EXPECT_EQ(ClonePort(Settings()), 9);

    // At the end nothing of the demo is left: no simulator holds its port, and the stored port
    // is the user's.
    Exit();
    EXPECT_TRUE(ListVirtualPorts().empty());
    EXPECT_EQ(StoredInt("Global", "ComPort"), 3);
}

TEST_F(FirstRunWindowTest, HelpStartsARadioWithAClonesFilesMemoryAndStopsIt) {
    Start();
    EXPECT_FALSE(m_program->SimulatedRadio().IsRunning());
    const std::string radio = SaveCommentedFile("radio.icf", 'R');

    ModalAnswer<cuiQtSimulatedRadioDialog> fromFile([&](cuiQtSimulatedRadioDialog& dialog) {
        EXPECT_TRUE(dialog.InitialMemory()->isChecked());
        EXPECT_EQ(dialog.StopButton(), nullptr);
        // Typing the path chooses the file's memory.
        QTest::keyClicks(dialog.FilePath(), FromCorePath(radio));
        EXPECT_TRUE(dialog.FileMemory()->isChecked());
        QTest::keyClick(dialog.FilePath(), Qt::Key_Return);
    });
    ShowSimulatedRadioDialog();
    ASSERT_EQ(fromFile.Answered(), 1);
    ASSERT_TRUE(m_program->SimulatedRadio().IsRunning()) << Errors();
    EXPECT_EQ(ReadRadioComment(), 'R');

    ModalAnswer<cuiQtSimulatedRadioDialog> stop([](cuiQtSimulatedRadioDialog& dialog) {
        ASSERT_NE(dialog.StopButton(), nullptr);
        dialog.StopButton()->click();
    });
    ShowSimulatedRadioDialog();
    EXPECT_FALSE(m_program->SimulatedRadio().IsRunning());
    EXPECT_EQ(ClonePort(Settings()), Settings().comPort);
    EXPECT_FALSE(PortPanelText().contains(QStringLiteral("Simulated")));
    EXPECT_TRUE(ListVirtualPorts().empty());
    EXPECT_EQ(Errors(), "");
}

TEST_F(FirstRunWindowTest, TheHintBarShowsOnlyOnAStartWithoutSettings) {
    Start();
    cuiQtStartHintBar* bar = Window().StartHintBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // Above the page, not over it.
    EXPECT_LE(bar->mapTo(&Window(), QPoint(0, bar->height())).y(),
              Window().Splitter().mapTo(&Window(), QPoint(0, 0)).y());
    EXPECT_TRUE(bar->Text()->text().startsWith(FromCoreText(Store().GetLine(kStartHintKey, 1))));
    // Its button offers the demo.
    ModalAnswer<cuiQtSimulatedRadioDialog> offered(
        [](cuiQtSimulatedRadioDialog& dialog) { dialog.reject(); });
    bar->TryButton()->click();
    EXPECT_EQ(offered.Answered(), 1);
    Exit();

    // The next start finds the settings the first one left: no hint, dismissed or not.
    Start();
    EXPECT_EQ(Window().StartHintBar(), nullptr);
}

TEST_F(FirstRunWindowTest, TheHintDismissedByKeyboardStaysAwayEvenWhenThatStartNeverEnds) {
    Start();
    cuiQtStartHintBar* bar = Window().StartHintBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(RunEventsUntil([&] { return Window().isActiveWindow(); }));
    // The keyboard starts on the page tree; the hint's buttons come next in the tab order.
    QWidget& tree = Window().PageTree()->View();
    ASSERT_TRUE(RunEventsUntil([&] { return tree.hasFocus(); }));
    QTest::keyClick(&tree, Qt::Key_Tab);
    EXPECT_TRUE(bar->TryButton()->hasFocus());
    QTest::keyClick(bar->TryButton(), Qt::Key_Tab);
    EXPECT_TRUE(bar->DismissButton()->hasFocus());
    // Its access key dismisses it, and the keyboard goes back to the tree.
    QTest::keyClick(&Window(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(RunEventsUntil([&] { return Window().StartHintBar() == nullptr; }));
    EXPECT_TRUE(tree.hasFocus());
    // Stored at once, not only at the end.
    ASSERT_TRUE(m_store.Flushed().count(kSettingsRoot + "\\Start") != 0);
    EXPECT_EQ(m_store.Flushed().at(kSettingsRoot + "\\Start").at("HintDismissed"),
              MemorySettingsStore::Value(1));

    // The program is killed: the next start has no settings but the dismissal.
    m_program.reset();
    MemorySettingsStore afterKill;
    afterKill.Put(kSettingsRoot + "\\Start", "HintDismissed", 1);
    std::set<std::string> heldNames;
    FakeInstanceLock lock{heldNames};
    ScriptedQtHost host;
    cuiQtWindowProgram next(afterKill, lock, host);
    next.Start({"ktv818x"});
    EXPECT_TRUE(next.Program().Environ().IsFirstStart());
    EXPECT_EQ(next.Window()->StartHintBar(), nullptr);
}

TEST_F(FirstRunWindowTest, TheLastDocumentReopensOnItsPageOnlyWithTheSettingOn) {
    Start();
    const std::string boat = SaveCommentedFile("boat.icf", 'B');
    ASSERT_TRUE(Main().OpenPath(boat));
    m_program->Program().Events().SendText(cmcEvCode::SelectTreeSheet, 0, 0, "GI_Sheet_Waypoint");
    ASSERT_TRUE(RunEventsUntil([&] { return Main().CurrentSheetName() == "GI_Sheet_Waypoint"; }));
    QAction* reopen = MenuAction({"&View", "&Reopen Last Document at Start"});
    ASSERT_NE(reopen, nullptr);
    EXPECT_TRUE(reopen->isCheckable());
    EXPECT_FALSE(reopen->isChecked());
    reopen->trigger();
    Exit();

    Start();
    EXPECT_EQ(Main().GetDocumentPath(), boat);
    EXPECT_EQ(Main().WorkingImage().GetByte(kCommentAddress), 'B');
    EXPECT_TRUE(RunEventsUntil([&] { return Main().CurrentSheetName() == "GI_Sheet_Waypoint"; }));
    EXPECT_TRUE(MenuAction({"&View", "&Reopen Last Document at Start"})->isChecked());
    Exit();

    // A document that is gone leaves the start untitled, without a word.
    std::filesystem::remove(boat);
    m_host.messages.clear();
    Start();
    EXPECT_TRUE(Main().IsUntitled());
    EXPECT_TRUE(m_host.messages.empty());
    MenuAction({"&View", "&Reopen Last Document at Start"})->trigger();
    const std::string other = SaveCommentedFile("other.icf", 'O');
    ASSERT_TRUE(Main().OpenPath(other));
    Exit();

    // With the setting off the start is untitled, as it always was.
    Start();
    EXPECT_TRUE(Main().IsUntitled());
}

}  // namespace

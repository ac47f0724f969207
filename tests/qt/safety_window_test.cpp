// The safety of clone writes as the window shows it: the progress window's Cancel, the review
// before a write, the verify's report after it, File > Backups and the Clone menu's switches. The
// whole windowed program runs over the real overlay, a settings store in memory and a scripted
// desktop, against the radio simulator on a pseudo-terminal; backups go to a temporary folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "app/backups.h"
#include "app/environ.h"
#include "app/image_identity.h"
#include "app/program.h"
#include "app/qt/backups_dialog.h"
#include "app/qt/change_list_dialog.h"
#include "app/qt/main_window.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "clone/qt/progress_window.h"
#include "model/address_range.h"
#include "model/channel_record.h"
#include "model/clone_file.h"
#include "model/id_codec.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"
#include "support/fake_backup_place.h"
#include "support/fake_instance_lock.h"
#include "support/memory_settings_store.h"
#include "support/model_clone_file.h"
#include "support/qt/menu_actions.h"
#include "support/qt/modal_answer.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"
#include "support/radio_sim_process.h"
#include "support/test_paths.h"

namespace {

// The same number is set as the program's comPort and given to the simulator, so both use one
// pseudo-terminal.
constexpr int kPort = 13;
constexpr int32_t kMarkAddress = 0x1000;  // a byte the radio and the document differ in
constexpr int32_t kChannel16 = 15;        // International channel 16's record
// A clone of three transfers can take long on a busy machine; the limit only stops a hang.
constexpr qint64 kCloneLimitMs = 60000;

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Encodes the digits into the id bytes and stores the check byte right after them, so the image
// carries a self id with a matching check.
void SetSelfId(cmcEeprom& image, const std::string& digits) {
    uint8_t id[kIdBytes];
    WriteIdDigits(id, digits, kSelfIdDigits);
    image.WriteBlock(kSelfIdAddress, id, kIdBytes);
    image.SetByte(kSelfIdAddress + kIdBytes, IdCheckByte(id));
}

// Loads channel 16's record from the image, overwrites its whole name field and stores the record
// back into the same image.
void NameChannel16(cmcEeprom& image, const char* name) {
    datCh record(&image);
    record.LoadRecord(clsRecordGroup::IntCh, kChannel16);
    std::memcpy(record.name, name, sizeof record.name);
    record.StoreRecord();
}

// Catches the file URLs the desktop would open in its file manager.
class FolderOpener : public QObject {
    Q_OBJECT
public:
    // From here until destruction, QDesktopServices::openUrl hands every file URL to Open, so no
    // file manager starts during the test.
    FolderOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    // Removes the handler again so that later tests get the desktop's default handling.
    ~FolderOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

class SafetyWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // A fresh in-memory store, so both clone switches start from their defaults unless a test
        // sets them.
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host);
        m_program->Start({"ktv818x"});
        // Backups go to the fake place inside the temporary folder, never to the user's own
        // folder.
        Main().SetBackupPlace(m_backupPlace);
        Settings().comPort = kPort;
        m_radioFile = m_folder / "radio.icf";
        m_writtenFile = m_folder / "written.icf";
    }
    void TearDown() override {
        // The program goes first, while the simulator still serves the port it may have open.
        m_program.reset();
        m_sim.reset();
    }

    indMain& Main() { return m_program->Program().Main(); }
    cuiQtMainWindow& Window() { return *m_program->Window(); }
    datSettings& Settings() { return m_program->Program().Environ().Settings(); }
    cmcGTex& GTex() { return m_program->Program().GTex(); }
    std::string Line(const std::string& key, int32_t line = 0) { return GTex().GetLine(key, line); }

    QAction* Action(const std::vector<QString>& path) {
        return MenuBarAction(*Window().menuBar(), path);
    }

    // The radio holds the program's template of model type 0 with a mark of its own, changed
    // further by change; it keeps every memory written into it in m_writtenFile.
    void StartRadio(std::vector<std::string> arguments,
                    const std::function<void(cmcEeprom&)>& change = nullptr) {
        cmcEeprom image;
        // Both radio and document start from the same template, so the only differences are the
        // marks and what change writes.
        image.Assign(Main().TemplateImage());
        image.SetByte(kModelTypeAddress, 0);
        image.SetByte(kMarkAddress, 'Q');
        // change runs after the mark is set, so it may overwrite the mark as well.
        if (change) change(image);
        ASSERT_EQ(SaveModelCloneFile(m_radioFile.string(), image), CloneFileResult::kOk);
        // Model type 0 is of model class B, which the flags byte's bit 1 says.
        arguments.insert(arguments.end(),
                         {"--model-type", "0", "--flags", "2", "--image", m_radioFile.string(),
                          "--save-written", m_writtenFile.string()});
        // The old simulator is stopped before the new one starts, so two processes never hold the
        // port at once.
        m_sim.reset();
        m_sim = std::make_unique<RadioSimProcess>(m_folder.path(), kPort, arguments);
        // On failure the simulator's log is printed.
        ASSERT_TRUE(m_sim->IsReady()) << m_sim->Log();
    }

    // The document: the template with the mark of its own, opened from a file.
    void OpenDocument(const std::function<void(cmcEeprom&)>& change = nullptr) {
        cmcEeprom image;
        image.Assign(Main().TemplateImage());
        // 'D' differs from the radio's 'Q', so a write always has at least the mark to change.
        image.SetByte(kMarkAddress, 'D');
        if (change) change(image);
        m_documentFile = m_folder / "boat.icf";
        ASSERT_EQ(SaveModelCloneFile(m_documentFile.string(), image), CloneFileResult::kOk);
        // Opening from a saved file gives the document a path that the tests compare after a
        // cancel.
        ASSERT_TRUE(Main().OpenPath(m_documentFile.string()));
    }

    bool Busy() { return Main().CloneMan().IsBusy(); }
    // Runs the window until the clone command that runs has ended and its last box was shown.
    bool RunUntilIdle(size_t messages) {
        // Both conditions are needed: a command can end before its last message box has been
        // recorded.
        return RunEventsUntil([&] { return !Busy() && m_host.messages.size() >= messages; },
                              kCloneLimitMs);
    }
    cuiProgressWindow* Progress() { return m_host.ProgressWindow(); }
    bool RunUntilProgressShows() {
        // Waits for the progress window to be visible as well as created, so that a click or key
        // reaches a shown window.
        return RunEventsUntil([&] { return Progress() != nullptr && Progress()->isVisible(); },
                              kCloneLimitMs);
    }
    bool HasMessage(const std::string& text) {
        for (const auto& message : m_host.messages) {
            // Matches the text anywhere in a message, not only at its start.
            if (message.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TempFolder m_folder;
    // Created inside m_folder, which is declared earlier and therefore still exists when this
    // member is built.
    FakeBackupPlace m_backupPlace{(m_folder / "backups").string()};
    MemorySettingsStore m_store;
    std::set<std::string> m_heldNames;
    FakeInstanceLock m_lock{m_heldNames};
    ScriptedQtHost m_host;
    std::unique_ptr<RadioSimProcess> m_sim;
    std::unique_ptr<cuiQtWindowProgram> m_program;
    std::filesystem::path m_radioFile;
    std::filesystem::path m_writtenFile;
    std::filesystem::path m_documentFile;
};

// Every text of column col of the items under the page items captioned page.
std::vector<std::string> ColumnUnder(QTreeWidget& list, const std::string& page, int col) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        // Rows whose first column does not equal the page caption exactly are skipped along with
        // all their children.
        if (ToCoreText(item->text(0)) != page) continue;
        for (int j = 0; j < item->childCount(); ++j)
            texts.push_back(ToCoreText(item->child(j)->text(col)));
    }
    return texts;
}

bool AnyStartsWith(const std::vector<std::string>& texts, const std::string& start) {
    for (const std::string& text : texts) {
        // rfind from position 0 matches only at the start, so this is a prefix test.
        if (text.rfind(start, 0) == 0) return true;
    }
    return false;
}

TEST_F(SafetyWindowTest, TheReviewListsTheChangedCellsAndEnterCancelsWithNothingWritten) {
    // Review and verify are both on; the review's dialog comes before anything is written.
    Settings().reviewBeforeWrite = 1;
    Settings().verifyAfterWrite = 1;
    // The radio's and the document's channel 16 names differ, so the review must list that cell.
    StartRadio({}, [](cmcEeprom& image) { NameChannel16(image, "DISTRESS  "); });
    OpenDocument([](cmcEeprom& image) { NameChannel16(image, "CALLING   "); });
    const std::string documentBefore = FileText(m_documentFile);
    const bool modifiedBefore = Main().IsModified();

    std::vector<std::string> before;
    std::vector<std::string> after;
    bool bannerShown = true;
    bool cancelIsDefault = false;
    bool listHasFocus = false;
    std::string caption;
    // The handler records the dialog's state first, then presses Enter in the list; with Cancel as
    // the default button, Enter rejects.
    ModalAnswer<cuiQtChangeListDialog> answer([&](cuiQtChangeListDialog& dialog) {
        caption = ToCoreText(dialog.windowTitle());
        bannerShown = dialog.Banner() != nullptr;
        cancelIsDefault = dialog.RejectButton() != nullptr && dialog.RejectButton()->isDefault();
        listHasFocus = dialog.focusWidget() == dialog.List();
        before = ColumnUnder(*dialog.List(), "International channels", 2);
        after = ColumnUnder(*dialog.List(), "International channels", 3);
        QTest::keyClick(dialog.List(), Qt::Key_Return);
    });
    // The write's confirmation gets OK, so the flow reaches the review.
    m_host.answers = {cmcMessageAnswer::Ok};  // the write's confirmation
    Action({"&Clone", "&Write to Radio..."})->trigger();
    // The dialog must have been answered once and the clone manager must be idle before the
    // checks.
    ASSERT_TRUE(RunEventsUntil([&] { return answer.Answered() == 1 && !Busy(); }, kCloneLimitMs))
        << m_sim->Log();

    EXPECT_EQ(caption, Line("GI_Review_Caption"));
    EXPECT_FALSE(bannerShown);
    EXPECT_TRUE(cancelIsDefault);
    EXPECT_TRUE(listHasFocus);
    // Column 2 holds the radio's values and column 3 the document's, per the two names set above.
    EXPECT_TRUE(AnyStartsWith(before, "DISTRESS")) << before.size();
    EXPECT_TRUE(AnyStartsWith(after, "CALLING")) << after.size();
    // Enter cancelled: nothing was written, and the document is as it was.
    EXPECT_FALSE(std::filesystem::exists(m_writtenFile));
    // The simulator's log must have no "E3" entry.
    EXPECT_EQ(m_sim->Log().find("E3"), std::string::npos) << m_sim->Log();
    // One message only: the confirmation. The cancelled review adds no box.
    ASSERT_EQ(m_host.messages.size(), 1u);  // the confirmation alone
    EXPECT_EQ(FileText(m_documentFile), documentBefore);
    EXPECT_EQ(Main().GetDocumentPath(), m_documentFile.string());
    EXPECT_EQ(Main().IsModified(), modifiedBefore);
    // The main window is enabled again after the clone.
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(SafetyWindowTest, AnotherRadioGetsARedBannerAndWriteWritesAndVerifies) {
    Settings().reviewBeforeWrite = 1;
    Settings().verifyAfterWrite = 1;
    // Different self ids on radio and document are what bring up the banner here.
    StartRadio({}, [](cmcEeprom& image) { SetSelfId(image, "211234567"); });
    OpenDocument([](cmcEeprom& image) { SetSelfId(image, "232000001"); });

    std::string warning;
    QRgb bannerCorner = 0;
    int whitePixels = 0;
    ModalAnswer<cuiQtChangeListDialog> answer([&](cuiQtChangeListDialog& dialog) {
        // Without a banner the dialog is rejected, so nothing is written and the checks below
        // fail.
        if (dialog.Banner() == nullptr) return dialog.reject();
        warning = ToCoreText(dialog.Banner()->accessibleName());
        const QImage banner =
            dialog.Banner()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Pixel (1, 1) sits inside the banner's corner, where the background colour shows.
        bannerCorner = banner.pixel(1, 1);
        for (int y = 0; y < banner.height(); ++y) {
            // Counting starts a third of the way across; more than 20 white pixels counts as text
            // shown in white.
            for (int x = banner.width() / 3; x < banner.width(); ++x)
                whitePixels += banner.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        }
        // Clicking the accept button lets the write go on to the radio and then to the verify.
        QTest::mouseClick(dialog.AcceptButton(), Qt::LeftButton);
    });
    m_host.answers = {cmcMessageAnswer::Ok};
    Action({"&Clone", "&Write to Radio..."})->trigger();
    // Two messages are expected: the confirmation, then the verify's success.
    ASSERT_TRUE(RunUntilIdle(2)) << m_sim->Log();

    EXPECT_EQ(answer.Answered(), 1);
    EXPECT_EQ(warning.rfind("WARNING", 0), 0u) << warning;
    EXPECT_NE(warning.find("MMSI 211234567"), std::string::npos) << warning;
    EXPECT_NE(warning.find("MMSI 232000001"), std::string::npos) << warning;
    EXPECT_EQ(bannerCorner, QColor::fromRgb(kBannerBackground).rgb());
    EXPECT_GT(whitePixels, 20) << "the warning's text shows in white";
    EXPECT_TRUE(std::filesystem::exists(m_writtenFile));
    ASSERT_EQ(m_host.messages.size(), 2u);
    EXPECT_EQ(m_host.messages[1].icon, cmcMessageIcon::Information);
    EXPECT_NE(m_host.messages[1].text.find(Line("GI_Mess_Verify_Succeeded")), std::string::npos);
}

TEST_F(SafetyWindowTest, TheVerifyListsTheCellsTheRadioDidNotStore) {
    Settings().reviewBeforeWrite = 0;
    Settings().verifyAfterWrite = 1;
    // The simulator's corrupt-store fault makes the verify's read differ from what was written.
    StartRadio({"--fault", "corrupt-store"});
    OpenDocument();

    std::string caption;
    std::string headline;
    int rows = 0;
    bool hasReject = true;
    // The same dialog class shows the verify's report, with its own caption and headline and
    // without a reject button.
    ModalAnswer<cuiQtChangeListDialog> answer([&](cuiQtChangeListDialog& dialog) {
        caption = ToCoreText(dialog.windowTitle());
        headline = ToCoreText(dialog.Headline()->text());
        hasReject = dialog.RejectButton() != nullptr;
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
            rows += dialog.List()->topLevelItem(i)->childCount();
        // Escape closes the report, which has nothing to cancel.
        QTest::keyClick(dialog.List(), Qt::Key_Escape);
    });
    m_host.answers = {cmcMessageAnswer::Ok};
    Action({"&Clone", "&Write to Radio..."})->trigger();
    ASSERT_TRUE(RunEventsUntil([&] { return answer.Answered() == 1 && !Busy(); }, kCloneLimitMs))
        << m_sim->Log();

    EXPECT_EQ(caption, Line("GI_Verify_Caption"));
    EXPECT_EQ(headline, Line("GI_Mess_Verify_Differs"));
    EXPECT_FALSE(hasReject);
    EXPECT_GT(rows, 0);
    // The report replaces the success message: only the confirmation went through the host.
    EXPECT_EQ(m_host.messages.size(), 1u);
}

// A clone stopped from the progress window, by its button or by Escape: the port closes at the
// next frame, the document and its file stay as they were.
TEST_F(SafetyWindowTest, CancelStopsAReadAndLeavesTheDocumentAlone) {
    // The document is opened before the radio starts, and its file and image are kept to compare
    // after each cancel.
    OpenDocument();
    const std::string documentBefore = FileText(m_documentFile);
    cmcEeprom imageBefore;
    imageBefore.Assign(Main().WorkingImage());
    // The simulator starts with --pace and serves both passes of the loop.
    StartRadio({"--pace"});
    // The same read is cancelled twice, first by a mouse click and then by Escape.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Cancel");
        // Cleared each pass so that exactly one message belongs to this pass.
        m_host.messages.clear();
        Action({"&Clone", "&Read from Radio..."})->trigger();
        ASSERT_TRUE(RunUntilProgressShows()) << m_sim->Log();
        cuiProgressWindow* progress = Progress();
        // While the read runs, the main window is disabled and Cancel is enabled and holds the
        // focus.
        EXPECT_FALSE(Window().isEnabled());
        EXPECT_TRUE(progress->CancelButton()->isEnabled());
        EXPECT_EQ(progress->focusWidget(), progress->CancelButton());
        if (byEscape) {
            QTest::keyClick(progress->CancelButton(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
        }
        ASSERT_TRUE(RunUntilIdle(1));
        EXPECT_EQ(Progress(), nullptr);
        ASSERT_EQ(m_host.messages.size(), 1u);  // a read stops without asking
        EXPECT_EQ(m_host.messages[0].text.rfind(Line("GI_Mess_CloneErr_Head", 18), 0), 0u);
        // The working image matches the copy taken before the read, byte for byte.
        EXPECT_FALSE(Main().WorkingImage().Differs(imageBefore));
        EXPECT_EQ(Main().GetDocumentPath(), m_documentFile.string());
        EXPECT_FALSE(Main().IsModified());
        EXPECT_TRUE(Window().isEnabled());
    }
    EXPECT_EQ(FileText(m_documentFile), documentBefore);
    // The backup store has no entry after the cancelled reads.
    EXPECT_TRUE(indBackups(m_backupPlace).List().empty()) << "no memory was read whole";
}

TEST_F(SafetyWindowTest, CancellingAWriteAsksAndEitherAnswerIsKept) {
    // Review and verify are both off, so this write has no reads before or after it.
    Settings().reviewBeforeWrite = 0;
    Settings().verifyAfterWrite = 0;
    OpenDocument();
    const std::string documentBefore = FileText(m_documentFile);
    StartRadio({"--pace"});
    m_host.answers = {cmcMessageAnswer::Ok};
    Action({"&Clone", "&Write to Radio..."})->trigger();
    ASSERT_TRUE(RunUntilProgressShows()) << m_sim->Log();

    // No: the write goes on, and Cancel can be pressed again.
    m_host.answers = {cmcMessageAnswer::Cancel};
    QTest::keyClick(Progress()->CancelButton(), Qt::Key_Escape);
    // Message 1 is the question, after the confirmation at 0.
    ASSERT_TRUE(RunEventsUntil([&] { return m_host.messages.size() == 2; }));
    EXPECT_EQ(m_host.messages[1].text, GetMultiLineText(GTex(), "GI_Mess_Confirm_CancelWrite"));
    EXPECT_EQ(m_host.messages[1].buttons, cmcMessageButtons::OkCancel);
    // After the refusal the button is enabled again and the clone is still running.
    ASSERT_TRUE(RunEventsUntil([&] { return Progress()->CancelButton()->isEnabled(); }));
    EXPECT_TRUE(Busy());

    // Once data has gone out, OK stops the write at the next frame with the radio part old,
    // part new, and the message says how to put that right.
    ASSERT_TRUE(
        RunEventsUntil([&] { return Progress()->Box()->FilledSegments() > 0; }, kCloneLimitMs));
    m_host.answers = {cmcMessageAnswer::Ok};
    QTest::mouseClick(Progress()->CancelButton(), Qt::LeftButton);
    // Four messages: the confirmation, the refused question, the same question again, and the
    // clone error.
    ASSERT_TRUE(RunUntilIdle(4)) << m_sim->Log();
    EXPECT_EQ(m_host.messages[2].text, m_host.messages[1].text);
    EXPECT_EQ(m_host.messages[3].text.rfind(Line("GI_Mess_CloneErr_Head", 18), 0), 0u);
    EXPECT_NE(m_host.messages[3].text.find(Line("GI_Mess_CloneErr_PartlyWritten")),
              std::string::npos)
        << m_host.messages[3].text;
    // The simulator saved no written memory, since the write stopped before it ended.
    EXPECT_FALSE(std::filesystem::exists(m_writtenFile));
    EXPECT_EQ(FileText(m_documentFile), documentBefore);
    EXPECT_EQ(Main().GetDocumentPath(), m_documentFile.string());
    EXPECT_TRUE(Window().isEnabled());
}

// With review on, the read for the review runs first and is the one cancelled here.
TEST_F(SafetyWindowTest, TheReviewReadCancelsWithoutAskingAndNothingIsWritten) {
    Settings().reviewBeforeWrite = 1;
    OpenDocument();
    StartRadio({"--pace"});
    m_host.answers = {cmcMessageAnswer::Ok};
    Action({"&Clone", "&Write to Radio..."})->trigger();
    ASSERT_TRUE(RunUntilProgressShows()) << m_sim->Log();
    QTest::keyClick(Progress()->CancelButton(), Qt::Key_Escape);
    // Two messages: the confirmation and the error of the cancelled read.
    ASSERT_TRUE(RunUntilIdle(2));
    ASSERT_EQ(m_host.messages.size(), 2u);  // the confirmation and the cancelled read
    EXPECT_EQ(m_host.messages[1].text.rfind(Line("GI_Mess_CloneErr_Head", 18), 0), 0u);
    // No "E3" in the simulator's log: the write never started.
    EXPECT_EQ(m_sim->Log().find("E3"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_writtenFile));
}

TEST_F(SafetyWindowTest, TheVerifyReadCancelsWithoutAskingAndTheWriteStands) {
    Settings().reviewBeforeWrite = 0;
    Settings().verifyAfterWrite = 1;
    OpenDocument();
    StartRadio({});
    // The progress window of the read after the write is the verify's: Escape as soon as it
    // shows.
    bool written = false;
    // Stops the timer's handler from pressing Escape a second time.
    bool pressed = false;
    QTimer poll;
    // Polls every 5 ms. It presses Escape on the first read that follows a seen write, which is
    // the verify's read.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        cuiProgressWindow* shown = Progress();
        if (shown == nullptr || pressed) return;
        const CloneOperation operation = Main().CloneMan().Operation();
        if (operation == CloneOperation::kWrite) written = true;
        if (!written || operation != CloneOperation::kRead) return;
        pressed = true;
        QTest::keyClick(shown->CancelButton(), Qt::Key_Escape);
    });
    poll.start(5);
    m_host.answers = {cmcMessageAnswer::Ok};
    Action({"&Clone", "&Write to Radio..."})->trigger();
    // Two messages: the confirmation and the write's success with a note on the cancelled verify.
    ASSERT_TRUE(RunUntilIdle(2)) << m_sim->Log();

    EXPECT_TRUE(pressed);
    // The write itself completed and was kept.
    EXPECT_TRUE(std::filesystem::exists(m_writtenFile));
    ASSERT_EQ(m_host.messages.size(), 2u) << "no question before a read stops";
    EXPECT_EQ(m_host.messages[1].icon, cmcMessageIcon::Information);
    // The message starts with the write's success text and also contains the verify-cancelled
    // text.
    EXPECT_EQ(
        m_host.messages[1].text.rfind(GetMultiLineText(GTex(), "GI_Mess_CloneWrite_Succeeded"), 0),
        0u);
    EXPECT_NE(m_host.messages[1].text.find(GetMultiLineText(GTex(), "GI_Mess_Verify_Cancelled")),
              std::string::npos)
        << m_host.messages[1].text;
}

TEST_F(SafetyWindowTest, BackupsListsOpensABackupAsUntitledAndSaysWhenThereAreNone) {
    QAction* backupsItem = Action({"&File", "&Backups..."});
    ASSERT_NE(backupsItem, nullptr);
    // Catches the file URL that Show Folder opens, so the test can check which folder it names.
    FolderOpener folderOpener;

    bool emptyShown = false;
    bool openEnabled = true;
    bool showFolderEnabled = true;
    {
        ModalAnswer<cuiQtBackupsDialog> answer([&](cuiQtBackupsDialog& dialog) {
            // With no backups, the empty message is shown instead of the list. Close holds the
            // focus, and the dialog's accessible description repeats the message.
            emptyShown = dialog.EmptyMessage() != nullptr && dialog.EmptyMessage()->isVisible() &&
                         !dialog.List()->isVisible() &&
                         dialog.focusWidget() == dialog.CloseButton() &&
                         dialog.accessibleDescription() == dialog.EmptyMessage()->text();
            openEnabled = dialog.OpenButton()->isEnabled();
            showFolderEnabled = dialog.ShowFolderButton()->isEnabled();
            // Escape closes the dialog; the two button flags are read before that.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        backupsItem->trigger();
        EXPECT_EQ(answer.Answered(), 1);
    }
    EXPECT_TRUE(emptyShown);
    EXPECT_FALSE(openEnabled);
    EXPECT_FALSE(showFolderEnabled);

    // Three backups, a minute apart; the second differs in its mark.
    indBackups backups(m_backupPlace);
    cmcEeprom image;
    image.Assign(Main().TemplateImage());
    // Only the 'B' backup is saved as a write; 'A' and 'C' are reads.
    for (const uint8_t mark : {'A', 'B', 'C'}) {
        image.SetByte(kMarkAddress, mark);
        ASSERT_TRUE(backups.Save(
            image, mark == 'B' ? clsBackupDirection::kWrite : clsBackupDirection::kRead, kModelCode,
            kSubCode, {}));
        // Each backup is stamped a minute after the one before by moving the fake place's clock.
        m_backupPlace.seconds += 60;
    }
    const std::vector<datBackupEntry> entries = backups.List();
    ASSERT_EQ(entries.size(), 3u);
    // The chosen backup's bytes, to show below that opening it leaves the file unchanged.
    const std::string chosenFile = FileText(entries[1].path);

    std::vector<std::string> kinds;
    {
        ModalAnswer<cuiQtBackupsDialog> answer([&](cuiQtBackupsDialog& dialog) {
            QTreeWidget& list = *dialog.List();
            for (int i = 0; i < list.topLevelItemCount(); ++i)
                kinds.push_back(ToCoreText(list.topLevelItem(i)->text(3)));
            QTest::mouseClick(dialog.ShowFolderButton(), Qt::LeftButton);
            // The second row, by the keyboard, and Enter opens it.
            QTest::keyClick(&list, Qt::Key_Down);
            QTest::keyClick(&list, Qt::Key_Return);
        });
        backupsItem->trigger();
        EXPECT_EQ(answer.Answered(), 1);
    }
    EXPECT_EQ(kinds,
              (std::vector<std::string>{Line("GI_Backups_List", 6), Line("GI_Backups_List", 7),
                                        Line("GI_Backups_List", 6)}));
    ASSERT_EQ(folderOpener.opened.size(), 1);
    // Show Folder opened exactly one URL, the backup place's folder.
    EXPECT_EQ(ToCorePath(folderOpener.opened[0].toLocalFile()), m_backupPlace.folder);
    // The opened document is backup 'B', untitled and marked modified, so saving it asks for a new
    // path.
    EXPECT_EQ(Main().WorkingImage().GetByte(kMarkAddress), 'B');
    EXPECT_TRUE(Main().IsUntitled());
    EXPECT_TRUE(Main().IsModified());
    EXPECT_TRUE(Window().isWindowModified());
    EXPECT_EQ(FileText(entries[1].path), chosenFile);
}

TEST_F(SafetyWindowTest, TheCloneMenuSwitchesToggleAndAreSavedWithTheSettings) {
    struct Case {
        QString caption;
        // A pointer to a datSettings member, so one loop checks both switches.
        int32_t datSettings::*setting;
    };
    const Case cases[] = {{"Re&view Before Writing", &datSettings::reviewBeforeWrite},
                          {"&Verify After Writing", &datSettings::verifyAfterWrite}};
    for (const Case& c : cases) {
        QAction* item = Action({"&Clone", c.caption});
        ASSERT_NE(item, nullptr) << c.caption.toStdString();
        // Both switches start checked with a fresh store, and each trigger flips the setting
        // between 1 and 0.
        EXPECT_TRUE(item->isChecked());
        item->trigger();
        EXPECT_EQ(Settings().*c.setting, 0);
        EXPECT_FALSE(item->isChecked());
    }
    // The settings are written when the program ends, and read when it starts again.
    m_program.reset();
    // The same store, lock and host are reused, so the new program reads back the settings just
    // written.
    m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host);
    m_program->Start({"ktv818x"});
    for (const Case& c : cases) {
        EXPECT_EQ(Settings().*c.setting, 0);
        QAction* item = Action({"&Clone", c.caption});
        ASSERT_NE(item, nullptr);
        // Off from the start, and still a switch that a screen reader reads as not checked.
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(Settings().*c.setting, 1);
    }
}

}  // namespace

#include "safety_window_test.moc"

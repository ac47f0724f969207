// The recovery copy of unsaved changes: its file format, when the controller writes and removes
// it, and what the next start does with the copy an earlier run left, over a temporary folder,
// virtual time and a fake main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/fake_frame.h"
#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "app/recovery_file.h"
#include "app/recovery_keeper.h"
#include "base/event_manager.h"
#include "model/cell_call.h"
#include "model/cell_request.h"
#include "model/channel_record.h"
#include "overlay/cell_capsule.h"
#include "overlay/cell_ids.h"
#include "overlay/cell_obj.h"
#include "overlay/gtex.h"
#include "support/controller_rig.h"
#include "support/fake_recovery_place.h"
#include "support/fake_serial.h"
#include "support/image_bytes.h"
#include "support/manual_scheduler.h"
#include "support/model_clone_file.h"

namespace {

namespace fs = std::filesystem;

// A copy of an image of size bytes (the whole radio's by default).
datRecoveryCopy SampleCopy(size_t size = kImageSize) {
    // Fixed field values. Each image byte is i * 13 + 5 cut to 8 bits, for example i = 20 gives
    // 265, stored as 9. Because 13 is odd, any 256 bytes in a row are all different, so a shifted
    // or swapped byte would show.
    datRecoveryCopy copy;
    copy.path = "/home/skipper/boat.icf";
    copy.modelType = 7;
    copy.seconds = 1796998985;
    copy.image.resize(size);
    for (size_t i = 0; i < copy.image.size(); ++i)
        copy.image[i] = static_cast<uint8_t>(i * 13 + 5);
    return copy;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // Creates the folders first, so a copy can be placed before the program has made its own
    // folder.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(RecoveryFile, ACopyReadsBackAsItWasWritten) {
    // Checks the full sample and a default copy with an empty path and an empty image.
    for (datRecoveryCopy copy : {SampleCopy(), datRecoveryCopy{}}) {
        const std::string bytes = RecoveryFileBytes(copy);
        datRecoveryCopy read;
        ASSERT_EQ(ReadRecoveryFile(bytes, read), RecoveryFileResult::kOk);
        EXPECT_EQ(read, copy);
    }
}

// The format does not depend on the image's size: a small one keeps these byte by byte tests short.
constexpr size_t kSmallImage = 300;

TEST(RecoveryFile, EveryShortenedCopyIsCutShort) {
    const std::string bytes = RecoveryFileBytes(SampleCopy(kSmallImage));
    // Every strict prefix, the empty one included, must be reported as truncated and not as
    // another fault.
    for (size_t length = 0; length < bytes.size(); ++length) {
        datRecoveryCopy read;
        ASSERT_EQ(ReadRecoveryFile(std::string_view(bytes).substr(0, length), read),
                  RecoveryFileResult::kTruncated)
            << length;
    }
}

TEST(RecoveryFile, EveryChangedByteIsFound) {
    const std::string bytes = RecoveryFileBytes(SampleCopy(kSmallImage));
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        // Flips one bit of one byte, anywhere in the header, the body or the check value.
        changed[at] = static_cast<char>(changed[at] ^ 0x10);
        datRecoveryCopy read;
        ASSERT_NE(ReadRecoveryFile(changed, read), RecoveryFileResult::kOk) << at;
    }
}

TEST(RecoveryFile, EachOtherKindOfFileIsToldApart) {
    std::string newer = RecoveryFileBytes(SampleCopy());
    // Byte 8 is the format version, as the kNewerVersion result below shows.
    newer[8] = 2;
    // With its check value made right, as a newer program would write it.
    newer.resize(newer.size() - 4);
    const uint32_t check = Crc32(newer);
    for (int i = 0; i < 4; ++i)
        newer += static_cast<char>((check >> (8 * i)) & 0xFF);
    struct Case {
        const char* what;
        std::string bytes;
        RecoveryFileResult result;
    };
    // The too-large case is one byte over the limit and filled with 'K'. The last case is a valid
    // copy with one extra byte after it.
    const Case cases[] = {
        {"a clone file", "ICF\r\n333801\r\n", RecoveryFileResult::kForeign},
        {"a newer format", newer, RecoveryFileResult::kNewerVersion},
        {"too large", std::string(kMaxRecoveryFileSize + 1, 'K'), RecoveryFileResult::kTooLarge},
        {"a byte too many", RecoveryFileBytes(SampleCopy()) + "x", RecoveryFileResult::kDamaged},
    };
    for (const Case& c : cases) {
        datRecoveryCopy read;
        EXPECT_EQ(ReadRecoveryFile(c.bytes, read), c.result) << c.what;
    }
}

TEST(RecoveryFile, ThePathIsCheckedWithTheRest) {
    datRecoveryCopy copy = SampleCopy();
    copy.path = std::string(kMaxRecoveryPathLength + 1, 'p');
    datRecoveryCopy read;
    // A path longer than the limit does not make the copy unreadable. The copy is still read, with
    // its path left empty.
    ASSERT_EQ(ReadRecoveryFile(RecoveryFileBytes(copy), read), RecoveryFileResult::kOk);
    EXPECT_EQ(read.path, "");
    // The standard check value of "123456789".
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

class RecoveryTest : public testing::Test {
protected:
    // The recovery place is attached before Setup, which is where an earlier run's copy is looked
    // for.
    RecoveryTest() { Main().KeepRecoveryCopies(m_place); }

    indMain& Main() { return m_rig.Main(); }
    fs::path CopyPath() const { return m_folder / indRecoveryKeeper::kFileName; }
    // Kept apart from the constructor, so a test can write a copy file before the program starts.
    void Start() { Main().Setup(&m_frame, {"ktv818x"}); }

    // Types a comment on channel 16, as a sheet commits the in-place editor.
    void Edit(const std::string& comment) {
        cmcCellObj cell;
        clsSheetVariables variables{};
        cell.ParseCell("{(%CT_IntCh.CL_ChList_Comment[48])}", &variables, nullptr);
        indActiveCell context;
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.mode = clsMode::kTyped;
        capsule.inputText = comment;
        // Goes through the same evaluation as a typed edit, so the change reaches the controller
        // as a real edit would.
        EvaluateCell(context, capsule, false);
    }

    datRecoveryCopy ReadCopy() {
        datRecoveryCopy copy;
        // The check is non-fatal, so a failing test still returns whatever was read.
        EXPECT_EQ(ReadRecoveryFile(FileBytes(CopyPath()), copy), RecoveryFileResult::kOk);
        return copy;
    }

    // Lists the files whose names contain ".set-aside.". A folder that does not exist gives none.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        if (!fs::exists(m_folder)) return found;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
            if (entry.path().filename().string().find(".set-aside.") != std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    std::string Line(const std::string& key, int32_t line = 0) { return m_rig.Line(key, line); }

    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    // The second-instance test shares these lock names, so a second rig sees the first one's lock.
    std::set<std::string> m_lockNames;
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler, &m_lockNames};
    // The copy lives in documents/data/ktv818x, and m_place is made over that folder.
    fs::path m_folder = m_rig.documents / "data" / "ktv818x";
    FakeRecoveryPlace m_place{m_folder.string()};
    FakeFrame m_frame;
};

TEST_F(RecoveryTest, ACopyIsWrittenWithinTwoSecondsAndAtMostEveryTwo) {
    Start();
    EXPECT_FALSE(fs::exists(CopyPath()));
    Edit("ONE");
    // Nothing is written one millisecond before kDelayMs after the edit. The copy appears exactly
    // at kDelayMs.
    m_scheduler.Advance(indRecoveryKeeper::kDelayMs - 1);
    EXPECT_FALSE(fs::exists(CopyPath()));
    m_scheduler.Advance(1);
    ASSERT_TRUE(fs::exists(CopyPath()));
    datRecoveryCopy copy = ReadCopy();
    EXPECT_EQ(copy.image, ImageBytes(Main().WorkingImage()));
    // An untitled document is written with an empty path.
    EXPECT_EQ(copy.path, "");
    EXPECT_EQ(copy.modelType, Main().ModelType());
    EXPECT_EQ(copy.seconds, m_place.seconds);

    // A change soon after a copy waits until two seconds have passed since that copy.
    m_scheduler.Advance(100);
    // Edited 100 ms after the copy. Waiting kSpacingMs - 101 more brings the time since that copy
    // to kSpacingMs - 1, so nothing new is written yet. One more millisecond reaches kSpacingMs
    // and writes.
    Edit("TWO");
    const std::string firstCopy = FileBytes(CopyPath());
    m_scheduler.Advance(indRecoveryKeeper::kSpacingMs - 101);
    EXPECT_EQ(FileBytes(CopyPath()), firstCopy);
    m_scheduler.Advance(1);
    EXPECT_NE(FileBytes(CopyPath()), firstCopy);
    // Edits all the time: a copy every two seconds, each within two seconds of any edit.
    for (int i = 0; i < 40; ++i) {
        // Forty edits 100 ms apart cover 4000 ms. The final wait makes sure the last edit reaches
        // the copy.
        Edit("E" + std::to_string(i));
        m_scheduler.Advance(100);
    }
    m_scheduler.Advance(indRecoveryKeeper::kSpacingMs);
    EXPECT_EQ(ReadCopy().image, ImageBytes(Main().WorkingImage()));
}

TEST_F(RecoveryTest, NothingLeftUnsavedRemovesTheCopy) {
    Start();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::string boat = (m_rig.documents / "boat.icf").string();
    // The cases run in order on one controller. The undo case follows the Save, so undoing its
    // edit returns to the saved state.
    const Case cases[] = {
        {"Save",
         [&] {
             m_rig.host.savePaths = {boat};
             Main().SaveDocument();
         }},
        {"an undo back to the saved state", [&] { Main().Undo(); }},
        {"New after No",
         [&] {
             // No answers the save question, so the changes are dropped.
             m_rig.host.answers = {cmcMessageAnswer::No};
             Main().NewDocument();
         }},
        {"Open after No",
         [&] {
             m_rig.host.answers = {cmcMessageAnswer::No};
             Main().OpenPath(boat);
         }},
        {"closing the window after No",
         [&] {
             m_rig.host.answers = {cmcMessageAnswer::No};
             ASSERT_TRUE(Main().QueryClose());
             Main().OnClose();
         }},
    };
    // In each case an edit is followed by a wait until a copy exists. The action must remove the
    // copy at once, and no copy may come back after another spacing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Edit(c.what);
        m_scheduler.Advance(indRecoveryKeeper::kSpacingMs);
        ASSERT_TRUE(fs::exists(CopyPath()));
        c.act();
        EXPECT_FALSE(fs::exists(CopyPath()));
        m_scheduler.Advance(indRecoveryKeeper::kSpacingMs);
        EXPECT_FALSE(fs::exists(CopyPath()));
    }
}

TEST_F(RecoveryTest, RestoreMakesTheCopyTheDocumentWithItsPathAndModel) {
    datRecoveryCopy copy = SampleCopy();
    cmcEeprom image;
    // A copy of a sound image of model type 7.
    ASSERT_EQ(LoadModelCloneFile(BinPath("initial/model_07.icf").string(), image),
              CloneFileResult::kOk);
    image.SetByte(0x0F10, 'R');
    copy.image = ImageBytes(image);
    copy.path = (m_rig.documents / "boat.icf").string();
    // The document was changed 60 seconds before the copy was taken, so the copy is newer and is
    // offered.
    m_place.modified[copy.path] = copy.seconds - 60;
    WriteBytes(CopyPath(), RecoveryFileBytes(copy));

    Start();
    // Start asks once, and the fake frame's default answer leads to a restore here.
    ASSERT_EQ(m_frame.restoreQuestions.size(), 1u);
    const datRestoreQuestion& question = m_frame.restoreQuestions[0];
    EXPECT_EQ(question.restore, "Restore");
    EXPECT_EQ(question.discard, "Discard");
    EXPECT_EQ(question.caption, Line("GI_Sys_AppTitle"));
    // The document's name and the copy's local time (the place is an hour ahead of UTC).
    EXPECT_NE(question.text.find("boat.icf"), std::string::npos) << question.text;
    EXPECT_NE(question.text.find("2026-12-11 15:23:05"), std::string::npos) << question.text;

    EXPECT_EQ(Main().ModelType(), 7);
    EXPECT_EQ(Main().TemplateImage().GetByte(kModelTypeAddress), 7);
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), copy.image);
    EXPECT_EQ(Main().GetDocumentPath(), copy.path);
    // The restored document stays modified, and no message box is shown.
    EXPECT_TRUE(Main().IsModified());
    EXPECT_TRUE(m_rig.host.messages.empty());
    // The copy stays until a newer one replaces it.
    EXPECT_TRUE(fs::exists(CopyPath()));
}

TEST_F(RecoveryTest, DiscardRemovesTheCopy) {
    datRecoveryCopy copy = SampleCopy();
    copy.path = "";
    cmcEeprom image;
    ASSERT_EQ(LoadModelCloneFile(BinPath("initial/model_00.icf").string(), image),
              CloneFileResult::kOk);
    copy.image = ImageBytes(image);
    copy.modelType = 0;
    WriteBytes(CopyPath(), RecoveryFileBytes(copy));
    // The frame answers Discard.
    m_frame.restoreAnswer = false;
    Start();
    ASSERT_EQ(m_frame.restoreQuestions.size(), 1u);
    // An untitled copy's question uses the untitled wording.
    EXPECT_NE(m_frame.restoreQuestions[0].text.find(Line("GI_Mess_Recovery_Untitled")),
              std::string::npos);
    EXPECT_FALSE(fs::exists(CopyPath()));
    // A discarded copy is removed outright, not set aside.
    EXPECT_TRUE(SetAside().empty());
    EXPECT_FALSE(Main().IsModified());
}

TEST_F(RecoveryTest, ACopyOlderThanItsDocumentIsSetAsideWithoutAsking) {
    datRecoveryCopy copy = SampleCopy();
    cmcEeprom image;
    ASSERT_EQ(LoadModelCloneFile(BinPath("initial/model_00.icf").string(), image),
              CloneFileResult::kOk);
    copy.image = ImageBytes(image);
    copy.modelType = 0;
    // The document is one second newer than the copy, so the copy is stale.
    m_place.modified[copy.path] = copy.seconds + 1;
    const std::string bytes = RecoveryFileBytes(copy);
    WriteBytes(CopyPath(), bytes);
    Start();
    // A stale copy is never offered. It is moved unchanged to a set-aside file, and the status
    // text names the document.
    EXPECT_TRUE(m_frame.restoreQuestions.empty());
    EXPECT_FALSE(fs::exists(CopyPath()));
    ASSERT_EQ(SetAside().size(), 1u);
    EXPECT_EQ(FileBytes(SetAside()[0]), bytes);
    EXPECT_NE(Main().MessageText().find("boat.icf"), std::string::npos) << Main().MessageText();
    EXPECT_TRUE(m_rig.host.messages.empty());
}

TEST_F(RecoveryTest, AnUnusableCopyIsToldOnceAndSetAside) {
    std::string damaged = RecoveryFileBytes(SampleCopy());
    damaged[100] = static_cast<char>(damaged[100] ^ 1);
    datRecoveryCopy foreignModel = SampleCopy();
    // SampleCopy's bytes were not made from a model file, so they cannot pass as this model's
    // image.
    foreignModel.modelType = 0;  // its bytes are no image of this program
    struct Case {
        const char* what;
        std::string bytes;
        int32_t reason;
    };
    // reason is the line of GI_Mess_Recovery_Faults that the message must contain.
    const Case cases[] = {
        {"cut short", RecoveryFileBytes(SampleCopy()).substr(0, 5000), 0},
        {"damaged", damaged, 1},
        {"foreign", "not a copy at all", 2},
        {"oversized", std::string(kMaxRecoveryFileSize + 10, '\0'), 4},
        {"another layout", RecoveryFileBytes(foreignModel), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh folder, rig, place and frame, so no case sees another's files.
        TempFolder folder;
        ControllerRig rig{m_serial, m_scheduler, m_scheduler};
        FakeRecoveryPlace place((folder / "ktv818x").string());
        FakeFrame frame;
        const fs::path path = folder / "ktv818x" / indRecoveryKeeper::kFileName;
        WriteBytes(path, c.bytes);
        rig.Main().KeepRecoveryCopies(place);
        rig.Main().Setup(&frame, {"ktv818x"});
        EXPECT_TRUE(frame.restoreQuestions.empty());
        // A single message box names the fault and the set-aside file's path.
        ASSERT_EQ(rig.host.messages.size(), 1u);
        const std::string& text = rig.host.messages[0].text;
        EXPECT_NE(text.find(rig.Line("GI_Mess_Recovery_Faults", c.reason)), std::string::npos)
            << text;
        EXPECT_FALSE(fs::exists(path));
        std::vector<fs::path> aside;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / "ktv818x"))
            aside.push_back(entry.path());
        // The folder then holds only the set-aside file, with the original bytes.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(text.find(aside[0].string()), std::string::npos) << text;
        EXPECT_EQ(FileBytes(aside[0]), c.bytes);
    }
}

TEST_F(RecoveryTest, AFolderThatCannotBeWrittenWarnsOnceInTheStatusBar) {
    // The data folder would have to be made inside a file.
    WriteBytes(m_rig.documents / "data", "a file");
    struct Counter {
        static void OnEvent(void* context, const cmcEvent& event) {
            // Empty status texts are skipped; only non-empty ones are collected.
            if (event.code == cmcEvCode::StatusMessage && !event.Text().empty())
                static_cast<std::vector<std::string>*>(context)->push_back(event.Text());
        }
    };
    std::vector<std::string> statusTexts;
    m_rig.Events().AddListener(&Counter::OnEvent, &statusTexts);
    Start();
    for (int i = 0; i < 10; ++i) {
        Edit("E" + std::to_string(i));
        m_scheduler.Advance(indRecoveryKeeper::kSpacingMs);
    }
    m_rig.Events().RemoveListener(&Counter::OnEvent, &statusTexts);
    // Ten failed attempts give one warning, which names the folder, and no message box.
    ASSERT_EQ(statusTexts.size(), 1u);
    EXPECT_NE(statusTexts[0].find(m_folder.string()), std::string::npos) << statusTexts[0];
    EXPECT_TRUE(m_rig.host.messages.empty());
}

TEST_F(RecoveryTest, ASecondInstanceNeitherReadsNorWritesNorRemovesTheCopy) {
    Start();  // the first instance
    const std::string bytes = "left by a run before";
    WriteBytes(CopyPath(), bytes);
    // This rig shares the lock names of the first one, so it starts as a second instance.
    ControllerRig second{m_serial, m_scheduler, m_scheduler, &m_lockNames};
    ASSERT_FALSE(second.Environ().IsFirstInstance());
    FakeFrame frame;
    second.Main().KeepRecoveryCopies(m_place);
    second.Main().Setup(&frame, {"ktv818x"});
    // A second instance gets no recovery keeper at all.
    EXPECT_EQ(second.Main().RecoveryKeeper(), nullptr);
    second.Main().WorkingImage().SetByte(0x1000, 0x42);
    datCh record(&second.Main().WorkingImage());
    // Edits through the controller directly and reports the change, as an edit would.
    second.Main().RefreshAfterEdit(clsCellCall(second.Main(), record));
    m_scheduler.Advance(3 * indRecoveryKeeper::kSpacingMs);
    second.Main().OnClose();
    EXPECT_TRUE(frame.restoreQuestions.empty());
    EXPECT_TRUE(second.host.messages.empty());
    // After edits, waiting and closing, the earlier run's copy is untouched, no question was asked
    // and nothing was set aside.
    EXPECT_EQ(FileBytes(CopyPath()), bytes);
    EXPECT_TRUE(SetAside().empty());
}

}  // namespace

// The clone commands of the main controller end to end: the real serial backend over a
// pseudo-terminal, against the radio simulator, with a scripted desktop.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/backups.h"
#include "app/environ.h"
#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "model/address_range.h"
#include "model/channel_record.h"
#include "model/clone_file.h"
#include "model/id_codec.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/posix_serial.h"
#include "platform/string_format.h"
#include "support/controller_rig.h"
#include "support/image_bytes.h"
#include "support/model_clone_file.h"
#include "support/radio_sim_process.h"

namespace {

// The port number both the settings and the simulator's pseudo-terminal use; the port test starts
// no simulator, so there this number has no device behind it and appears in the error text.
constexpr int kPort = 11;
// Upper bound for the event loop run in Run and RunAndCancel; a command still going after a minute
// fails the test instead of blocking it.
constexpr uint32_t kCommandLimitMs = 60000;
constexpr int32_t kMarkAddress = 0x1000;     // a byte the radio's image and the program's differ in
constexpr int32_t kFactoryAddress = 0x01A0;  // in the full write list only

// Each test drives the main controller through a ControllerRig built on the real POSIX serial
// backend; the simulator process is started on demand by StartRadio and replaced by each later
// call.
class CloneCommandsOverPty : public testing::Test {
protected:
    // Tests that want the review or the verify switch them on afterwards; the settings are read
    // when a write runs, as the review test shows by turning verify on between two writes.
    CloneCommandsOverPty() {
        m_rig.Environ().Settings().comPort = kPort;
        // The plain protocol of a write: the review and verify reads have tests of their own.
        m_rig.Environ().Settings().reviewBeforeWrite = 0;
        m_rig.Environ().Settings().verifyAfterWrite = 0;
        Main().Setup(nullptr, {"ktv818x"});
        // The simulator starts from radio.icf and saves what a write delivers to written.icf, so a
        // test can read the radio's memory back from disk.
        m_radioFile = (m_rig.documents / "radio.icf").string();
        m_writtenFile = (m_rig.documents / "written.icf").string();
    }

    indMain& Main() { return m_rig.Main(); }
    ScriptedHost& Host() { return m_rig.host; }

    // The radio holds the template of modelType with a few bytes of its own (and its own MMSI
    // when selfId is given), in a file whose header carries the radio's model words.
    void StartRadio(int32_t modelType, std::vector<std::string> arguments = {},
                    int32_t modelWord2 = kSubCode, const std::string& selfId = "") {
        // Starting from the controller's template means that, apart from the bytes set below, the
        // radio holds what a new document holds.
        cmcEeprom image;
        image.Assign(Main().TemplateImage());
        image.SetByte(kModelTypeAddress, static_cast<uint8_t>(modelType));
        // The 'Q' mark lets a read be told from the template, and a write's own mark can then be
        // found in the saved file.
        image.SetByte(kMarkAddress, 'Q');
        if (!selfId.empty()) SetSelfId(image, selfId);
        // XOR with the nonzero 0x5A always changes the byte, so the radio's factory byte differs
        // from the template's; the write test uses it to see whether the full list was sent.
        image.SetByte(kFactoryAddress, static_cast<uint8_t>(image.GetByte(kFactoryAddress) ^ 0x5A));
        cmcClnFile file;
        file.SetImage(image);
        file.SetModelCode(kModelCode);
        file.SetSubCode(modelWord2);
        file.SetMapRevision(kMapRevision);
        // The header carries modelWord2, which the second-model-word case sets to 0 along with its
        // own simulator argument.
        ASSERT_EQ(file.Save(m_radioFile, kCloneFileRanges), CloneFileResult::kOk);
        // Kept for later comparisons: SameInRange against a read's backup, and the factory byte
        // that a normal-list write must leave alone.
        m_radioImage.Assign(image);
        arguments.insert(arguments.end(),
                         {"--image", m_radioFile, "--save-written", m_writtenFile});
        // Destroying the old simulator first matters: assigning make_unique directly would
        // construct the new process on the same port number while the old one still exists.
        m_sim.reset();
        m_sim = std::make_unique<RadioSimProcess>(m_rig.documents.path(), kPort, arguments);
        ASSERT_TRUE(m_sim->IsReady()) << m_sim->Log();
    }

    // Runs a command to its end; a hang fails the test instead of holding it.
    CloneResult Run(void (indMain::*command)(indMain::CloneDone)) {
        bool finished = false;
        CloneResult code = CloneResult::kOk;
        (Main().*command)([&](CloneResult result) {
            finished = true;
            code = result;
        });
        // m_sim is null in the port test, which runs a command without a simulator, so the log is
        // read only when one exists.
        EXPECT_TRUE(m_loop.RunUntil([&] { return finished; }, kCommandLimitMs))
            << (m_sim ? m_sim->Log() : "");
        EXPECT_FALSE(Main().CloneMan().IsBusy());
        return code;
    }

    // Runs a command; once cancelAfter bytes have moved in the phase of operation, the user
    // presses Cancel.
    CloneResult RunAndCancel(void (indMain::*command)(indMain::CloneDone), CloneOperation operation,
                             int32_t cancelAfter) {
        bool finished = false;
        bool cancelled = false;
        CloneResult code = CloneResult::kOk;
        (Main().*command)([&](CloneResult result) {
            finished = true;
            code = result;
        });
        EXPECT_TRUE(m_loop.RunUntil(
            [&] {
                indCloneMan& man = Main().CloneMan();
                if (!cancelled && man.IsBusy() && man.Operation() == operation &&
                    man.DataByteCount() >= cancelAfter) {
                    cancelled = Main().CancelClone();
                }
                return finished;
            },
            kCommandLimitMs))
            << m_sim->Log();
        EXPECT_TRUE(cancelled);
        return code;
    }

    // Writes the digits as kIdBytes bytes at kSelfIdAddress and the check byte computed from them
    // into the byte right after; the review test writes the same sequence by hand.
    static void SetSelfId(cmcEeprom& image, const std::string& digits) {
        uint8_t id[kIdBytes];
        WriteIdDigits(id, digits, kSelfIdDigits);
        image.WriteBlock(kSelfIdAddress, id, kIdBytes);
        image.SetByte(kSelfIdAddress + kIdBytes, IdCheckByte(id));
    }

    std::vector<datBackupEntry> BackupList() { return Main().Backups().List(); }

    void LoadImage(const std::string& path, cmcEeprom& image) {
        ASSERT_EQ(LoadModelCloneFile(path, image), CloneFileResult::kOk);
    }

    // Compares addresses 0 through 0x45CF, 0x45D0 bytes in all, which is the count a full read
    // expects; bytes above are not compared.
    static bool SameInRange(const cmcEeprom& a, const cmcEeprom& b) {
        for (int32_t address = 0; address <= 0x45CF; ++address)
            if (a.GetByte(address) != b.GetByte(address)) return false;
        return true;
    }

    // Loads the image the simulator saved from the last write it received.
    void ReadWrittenImage(cmcEeprom& image) {
        EXPECT_EQ(LoadModelCloneFile(m_writtenFile, image), CloneFileResult::kOk);
    }

    // Rebuilds the expected error text: the head line for the code, a blank line before the first
    // check line and a single newline before each further one. For hints {0, 4, 5} that is head,
    // "\n\n", check 0, "\n", check 4, "\n", check 5; empty hints give the head alone.
    std::string CloneError(int code, const std::vector<int>& hints) {
        std::string text = m_rig.Line("GI_Mess_CloneErr_Head", code);
        for (size_t i = 0; i < hints.size(); ++i) {
            text += (i == 0 ? "\n\n" : "\n") + m_rig.Line("GI_Mess_CloneErr_Check", hints[i]);
        }
        return text;
    }

    // Declaration order is construction order: the loop takes the clock, and the rig takes the
    // serial backend, the loop and the clock, so these three must stay above m_rig.
    cmcSteadyClock m_clock;
    cmcEventLoop m_loop{m_clock};
    cmcPosixSerialBackend m_serial;
    ControllerRig m_rig{m_serial, m_loop, m_clock};
    std::string m_radioFile;
    std::string m_writtenFile;
    cmcEeprom m_radioImage;
    std::unique_ptr<RadioSimProcess> m_sim;
};

TEST_F(CloneCommandsOverPty, AReadMakesTheRadiosImageANewDocument) {
    // With comSpeedHigh the read switches to 38400 baud after the information, and the simulator's
    // log records the switch.
    m_rig.Environ().Settings().comSpeedHigh = 1;
    StartRadio(3, {"--model-type", "3", "--flags", "2"});
    ASSERT_EQ(Run(&indMain::CloneRead), CloneResult::kOk);
    EXPECT_TRUE(Host().messages.empty());
    EXPECT_EQ(Main().ModelType(), 3);
    EXPECT_EQ(Main().WorkingImage().GetByte(kModelTypeAddress), 3);
    EXPECT_EQ(Main().WorkingImage().GetByte(kMarkAddress), 'Q');
    // A read gives a new, untitled document that counts as modified.
    EXPECT_TRUE(Main().IsModified());
    EXPECT_TRUE(Main().IsUntitled());
    // The information ran at 9600 baud, the read after the speed change.
    EXPECT_NE(m_sim->Log().find("line speed 38400"), std::string::npos) << m_sim->Log();
    // One progress window was shown and is closed at the end, with the main window enabled again.
    EXPECT_EQ(Host().progressShown, 1);
    EXPECT_FALSE(Host().progressOpen);
    EXPECT_TRUE(Host().mainWindowEnabled);
    // 0x45D0 bytes is the read range 0 through 0x45CF.
    EXPECT_EQ(Main().CloneMan().ExpectedByteCount(), 0x45D0);
}

TEST_F(CloneCommandsOverPty, UndoOfAReadReturnsThePreviousDocumentWithItsPathAndState) {
    // The boat document is the template saved under a title, so after Undo its path and model type
    // 0 must come back from the step.
    cmcEeprom boat;
    boat.Assign(Main().TemplateImage());
    const std::string boatPath = (m_rig.documents / "boat.icf").string();
    ASSERT_EQ(SaveModelCloneFile(boatPath, boat), CloneFileResult::kOk);
    ASSERT_TRUE(Main().OpenPath(boatPath));
    // A change no step has taken yet: the read's step leaves it to the step before.
    Main().WorkingImage().SetByte(0x0F10, 'E');
    // Snapshot of the edited image: Undo must restore exactly these bytes, not the saved file's.
    const std::vector<uint8_t> edited = ImageBytes(Main().WorkingImage());
    StartRadio(3, {"--model-type", "3", "--flags", "2"});
    // No answers the question whether to save the changed document, so the read replaces it
    // without saving.
    Host().answers = {cmcMessageAnswer::No};
    ASSERT_EQ(Run(&indMain::CloneRead), CloneResult::kOk);
    const std::vector<uint8_t> read = ImageBytes(Main().WorkingImage());
    ASSERT_EQ(Main().ModelType(), 3);
    // The read's undo step carries the edit step name numbered 8.
    EXPECT_EQ(Main().EditStepName(false).value_or(""), m_rig.Line("GI_Edit_Step", 8));

    // Undo brings back the boat path, the modified flag of the unsaved edit and model type 0; Redo
    // restores the read's untitled, modified state and model type 3.
    Main().Undo();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), edited);
    EXPECT_EQ(Main().GetDocumentPath(), boatPath);
    EXPECT_TRUE(Main().IsModified());
    EXPECT_EQ(Main().ModelType(), 0);
    Main().Redo();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), read);
    EXPECT_TRUE(Main().IsUntitled());
    EXPECT_TRUE(Main().IsModified());
    EXPECT_EQ(Main().ModelType(), 3);
}

TEST_F(CloneCommandsOverPty, WritesSendTheNormalOrTheFullList) {
    struct Case {
        const char* name;
        const char* imageRevision;
        const char* radioRevision;
        bool full;
        // Defaults to false, so only the maker case sets it.
        bool maker = false;
    };
    const Case cases[] = {
        {"equal revisions", "1005", "1005", false},
        {"newer image", "1010", "1005", true},
        // Maker mode (the last case: it stays on) always sends the full list, after its caution.
        {"maker mode", "1005", "1005", true, true},
    };
    // The cases share one controller: maker mode, once entered in the last case, would stay on for
    // any case after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.maker) {
            Host().answers = {cmcMessageAnswer::Ok};
            // Ok answers the caution shown on entering maker mode; those messages are cleared
            // before the write.
            Main().EnterMakerMode();
        }
        Host().messages.clear();
        // Each case starts a new simulator for a model type 0 radio holding memory revision
        // radioRevision.
        StartRadio(0, {"--model-type", "0", "--flags", "2", "--memory-revision", c.radioRevision});
        cmcEeprom& image = Main().WorkingImage();
        // The four revision characters go to their own addresses; "1010" against the radio's
        // "1005" is a newer image and selects the full list.
        for (int i = 0; i < 4; ++i)
            image.SetByte(kRevisionDigitAddresses[i], c.imageRevision[i]);
        // 0x3C differs from the radio's 'Q' mark, so finding it in the saved file shows the normal
        // list carries this address too.
        image.SetByte(kMarkAddress, 0x3C);
        // One Ok for each question: the write confirmation and, in maker mode, the caution
        // repeated before it. The success message needs no scripted answer, as unscripted stays 0.
        Host().answers = {cmcMessageAnswer::Ok, cmcMessageAnswer::Ok};
        if (!c.maker) Host().answers.pop_back();
        ASSERT_EQ(Run(&indMain::CloneWrite), CloneResult::kOk);
        ASSERT_EQ(Host().messages.size(), c.maker ? 3u : 2u);
        if (c.maker) {
            EXPECT_EQ(Host().messages[0].text, m_rig.MultiLine("GI_Mess_Maker_Caution"));
        }
        EXPECT_EQ(Host().messages[c.maker ? 1 : 0].text,
                  m_rig.MultiLine("GI_Mess_Confirm_CloneWrite"));
        EXPECT_EQ(Host().messages.back().text, m_rig.MultiLine("GI_Mess_CloneWrite_Succeeded"));
        EXPECT_EQ(Host().messages.back().icon, cmcMessageIcon::Information);
        EXPECT_EQ(Host().unscripted, 0);

        cmcEeprom written;
        ReadWrittenImage(written);
        EXPECT_EQ(written.GetByte(kMarkAddress), 0x3C);
        // The full list sends the program's factory byte; the normal list leaves the radio's
        // flipped one in place.
        EXPECT_EQ(written.GetByte(kFactoryAddress),
                  c.full ? image.GetByte(kFactoryAddress) : m_radioImage.GetByte(kFactoryAddress));
        // Full list: 0x0114 + 0x4270 + 0x0010 = 0x4394 bytes; normal list: 0x4270 bytes.
        EXPECT_EQ(Main().CloneMan().ExpectedByteCount(),
                  c.full ? 0x0114 + 0x4270 + 0x0010 : 0x4270);
    }
}

TEST_F(CloneCommandsOverPty, TheInformationFillsTheCloneInformationRecord) {
    // The revision and comment given to the simulator must appear in the record the controller
    // keeps.
    StartRadio(0, {"--model-type", "0", "--revision", "2.10B", "--comment", "MY BOAT"});
    ASSERT_EQ(Run(&indMain::ShowCloneInfo), CloneResult::kOk);
    const auto& info = Main().CloneInformationRecord();
    // Bytes 1 to 5 hold the five revision characters, and the seven comment characters start at
    // byte 7.
    EXPECT_EQ(std::string(info.begin() + 1, info.begin() + 6), "2.10B");
    EXPECT_EQ(std::string(info.begin() + 7, info.begin() + 14), "MY BOAT");
    EXPECT_EQ(Main().CloneModelWord2(), kSubCode);
    // Showing the information fills the record without any message box.
    EXPECT_TRUE(Host().messages.empty());
    EXPECT_TRUE(Host().mainWindowEnabled);
}

TEST_F(CloneCommandsOverPty, EachFailedReadShowsOneMessageAndKeepsTheDocument) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        CloneResult code;
        bool modelError;  // only the model error text
        std::vector<int> hints;
        int32_t modelWord2 = kSubCode;
    };
    // Each case starts its own simulator with one deviation. The expected message is the model
    // error text for a bad model type, and otherwise the head for the code with the listed check
    // hints.
    const Case cases[] = {
        {"second model word 0",
         {"--model-words", "3338,0000"},
         CloneResult::kModel,
         false,
         {0, 1, 2, 3, 4, 5},
         0},
        {"33-byte info block",
         {"--info-length", "33"},
         CloneResult::kModel,
         false,
         {0, 1, 2, 3, 4, 5}},
        {"info layout 3", {"--layout", "3"}, CloneResult::kInfoLayout, false, {0, 4, 5}},
        {"model type 16", {"--model-type", "16"}, CloneResult::kModelType, true, {}},
        {"no clone read", {"--flags", "1"}, CloneResult::kFrame, false, {0, 1, 2, 3}},
        {"bad checksum", {"--fault", "bad-checksum"}, CloneResult::kFrame, false, {0, 1, 2, 3}},
    };
    // Taken once: every failed case must leave the document exactly as it was before the first.
    cmcEeprom before;
    before.Assign(Main().WorkingImage());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().messages.clear();
        StartRadio(0, c.arguments, c.modelWord2);
        EXPECT_EQ(Run(&indMain::CloneRead), c.code);
        ASSERT_EQ(Host().messages.size(), 1u);
        const std::string expected = c.modelError ? m_rig.MultiLine("GI_Mess_ModelError")
                                                  : CloneError(static_cast<int>(c.code), c.hints);
        EXPECT_EQ(Host().messages[0].text, expected);
        EXPECT_EQ(Host().messages[0].icon, cmcMessageIcon::Error);
        // Neither the image nor the modified flag may change, and the main window must be enabled
        // again with no progress window left open.
        EXPECT_FALSE(Main().WorkingImage().Differs(before));
        EXPECT_FALSE(Main().IsModified());
        EXPECT_TRUE(Host().mainWindowEnabled);
        EXPECT_FALSE(Host().progressOpen);
    }
}

TEST_F(CloneCommandsOverPty, AWriteToARadioOfAnotherClassIsRefused) {
    // Model type 0 is of class B; a radio without the class B flag does not fit.
    StartRadio(0, {"--model-type", "0", "--flags", "0"});
    cmcEeprom before;
    before.Assign(Main().WorkingImage());
    // Ok confirms the write; the refusal follows as the second message.
    Host().answers = {cmcMessageAnswer::Ok};
    EXPECT_EQ(Run(&indMain::CloneWrite), CloneResult::kModelType);
    ASSERT_EQ(Host().messages.size(), 2u);
    EXPECT_EQ(Host().messages[1].text, m_rig.MultiLine("GI_Mess_ModelError"));
    EXPECT_FALSE(Main().WorkingImage().Differs(before));
    // No "E3" in the simulator's log; the other tests use the same check wherever the write must
    // not reach the radio.
    EXPECT_EQ(m_sim->Log().find("E3"), std::string::npos) << m_sim->Log();
}

TEST_F(CloneCommandsOverPty, APortWithoutADeviceNamesItsNumber) {
    // No simulator is started, so port 11 has no device behind it.
    Host().messages.clear();
    EXPECT_EQ(Run(&indMain::ShowCloneInfo), CloneResult::kPortOpen);
    ASSERT_EQ(Host().messages.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // head 2, the port number filled in by StringPrintf.
    EXPECT_EQ(Host().messages[0].text.rfind(
                  StringPrintf(m_rig.Line("GI_Mess_CloneErr_Head", 2).c_str(), kPort), 0),
              0u)
        << Host().messages[0].text;
}

// The safety steps: a backup of every memory read and of every memory written, the review read
// before a write and the verify read after it.
TEST_F(CloneCommandsOverPty, EveryReadAndWriteLeavesABackupOfTheMemory) {
    StartRadio(0, {"--model-type", "0", "--flags", "2"});
    ASSERT_EQ(Run(&indMain::CloneRead), CloneResult::kOk);
    // Exactly one backup after one read, marked as a read and reported as the last backup.
    std::vector<datBackupEntry> backups = BackupList();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].direction, clsBackupDirection::kRead);
    EXPECT_EQ(backups[0].path, Main().LastBackupPath());
    cmcEeprom saved;
    LoadImage(backups[0].path, saved);
    // The backup holds the radio's memory over the read range.
    EXPECT_TRUE(SameInRange(saved, m_radioImage));

    // A write (without review or verify) keeps what it sends, just before sending it.
    Main().WorkingImage().Assign(Main().TemplateImage());
    Main().WorkingImage().SetByte(kMarkAddress, 0x44);
    Host().answers = {cmcMessageAnswer::Ok};
    ASSERT_EQ(Run(&indMain::CloneWrite), CloneResult::kOk);
    backups = BackupList();
    ASSERT_EQ(backups.size(), 2u);
    // The list order is not relied on; the write entry is found by its direction.
    const auto written = std::find_if(backups.begin(), backups.end(), [](const auto& entry) {
        return entry.direction == clsBackupDirection::kWrite;
    });
    ASSERT_NE(written, backups.end());
    LoadImage(written->path, saved);
    EXPECT_TRUE(SameInRange(saved, Main().WorkingImage()));
    EXPECT_EQ(saved.GetByte(kMarkAddress), 0x44);

    // A backup that cannot be made stops the write before anything is sent.
    std::filesystem::remove_all(m_rig.backups.folder);
    std::ofstream(m_rig.backups.folder) << "a file in the way";
    // With the last written file removed, its absence below shows the simulator received no write.
    std::filesystem::remove(m_writtenFile);
    Host().messages.clear();
    Host().answers = {cmcMessageAnswer::Ok};
    EXPECT_EQ(Run(&indMain::CloneWrite), CloneResult::kBackupFailed);
    ASSERT_EQ(Host().messages.size(), 2u);
    EXPECT_EQ(Host().messages[1].text.rfind(m_rig.MultiLine("GI_Mess_Backup_WriteFailed"), 0), 0u);
    // The failure message names the backup folder.
    EXPECT_NE(Host().messages[1].text.find(m_rig.backups.folder), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_writtenFile));

    // A read still delivers its image, with a warning (after the question whether to save the
    // changed document).
    Host().messages.clear();
    // No answers the question whether to save the changed document.
    Host().answers = {cmcMessageAnswer::No};
    ASSERT_EQ(Run(&indMain::CloneRead), CloneResult::kOk);
    ASSERT_EQ(Host().messages.size(), 2u);
    EXPECT_EQ(Host().messages[1].text.rfind(m_rig.MultiLine("GI_Mess_Backup_ReadFailed"), 0), 0u);
    // The read delivered 0x44 although its backup failed; the radio holds that byte since the
    // successful write above.
    EXPECT_EQ(Main().WorkingImage().GetByte(kMarkAddress), 0x44);
}

// The disk is full for as long as the object lives: no file of this process grows beyond a few
// bytes, and a write beyond them fails (the signal that would end the process is ignored).
class FullDisk {
public:
    // Saves the previous file size limit and SIGXFSZ handler, then lowers only the soft limit to
    // 64 bytes; the hard limit stays, so the destructor can raise the soft one back.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_kept);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = m_kept;
        full.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_kept);
        std::signal(SIGXFSZ, m_signal);
    }
    // Copies are deleted because each copy's destructor would restore the same saved state again.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_kept{};
    void (*m_signal)(int) = nullptr;
};

TEST_F(CloneCommandsOverPty, AFullDiskStopsTheWriteBeforeAnythingIsSentAndSaysWhy) {
    StartRadio(0, {"--model-type", "0", "--flags", "2"});
    Main().WorkingImage().SetByte(kMarkAddress, 0x44);
    Host().answers = {cmcMessageAnswer::Ok};
    CloneResult code = CloneResult::kOk;
    {
        const FullDisk full;
        code = Run(&indMain::CloneWrite);
    }
    EXPECT_EQ(code, CloneResult::kBackupFailed);
    ASSERT_EQ(Host().messages.size(), 2u);
    EXPECT_EQ(Host().messages[1].text.rfind(m_rig.MultiLine("GI_Mess_Backup_WriteFailed"), 0), 0u)
        << Host().messages[1].text;
    EXPECT_NE(Host().messages[1].text.find(m_rig.backups.folder), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_writtenFile));
    EXPECT_EQ(m_sim->Log().find("E3"), std::string::npos) << m_sim->Log();
    // Neither a backup nor a piece of one is left in the folder.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_rig.backups.folder, error))
        ADD_FAILURE() << entry.path();
    // The document keeps its mark after the stopped write.
    EXPECT_EQ(Main().WorkingImage().GetByte(kMarkAddress), 0x44);
}

TEST_F(CloneCommandsOverPty, TheReviewShowsTheChangesAndItsCancelWritesNothing) {
    m_rig.Environ().Settings().reviewBeforeWrite = 1;
    StartRadio(0, {"--model-type", "0", "--flags", "2"});
    cmcEeprom& image = Main().WorkingImage();
    // Matching the radio's mark byte leaves the channel name as the change the review must list.
    image.SetByte(kMarkAddress, m_radioImage.GetByte(kMarkAddress));
    datCh record(&image);
    // International channel 15 gets the name "CALLING", padded with spaces to the field's size.
    record.LoadRecord(clsRecordGroup::IntCh, 15);
    std::memcpy(record.name, "CALLING   ", sizeof record.name);
    record.StoreRecord();
    // The write confirmation, then the review: Cancel.
    Host().answers = {cmcMessageAnswer::Ok, cmcMessageAnswer::Cancel};
    // Cancel at the review ends the command with kCancelled.
    EXPECT_EQ(Run(&indMain::CloneWrite), CloneResult::kCancelled);
    ASSERT_EQ(Host().messages.size(), 2u);
    const std::string& review = Host().messages[1].text;
    EXPECT_EQ(review.rfind(m_rig.Line("GI_Mess_Review_Head"), 0), 0u) << review;
    EXPECT_NE(review.find("International channels, "), std::string::npos) << review;
    EXPECT_NE(review.find("CALLING"), std::string::npos) << review;
    // Same radio, so no warning in the review.
    EXPECT_EQ(review.find("WARNING"), std::string::npos) << review;
    EXPECT_FALSE(std::filesystem::exists(m_writtenFile));
    EXPECT_EQ(m_sim->Log().find("E3"), std::string::npos) << m_sim->Log();
    // The review read is a backup too; no write backup was made.
    const std::vector<datBackupEntry> backups = BackupList();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].direction, clsBackupDirection::kRead);

    // Another radio gets a warning at the head of the review; OK writes.
    StartRadio(0, {"--model-type", "0", "--flags", "2"});
    // Model type 0 and MMSI 211234567, with its check byte, are written into the document.
    image.SetByte(kModelTypeAddress, 0);
    uint8_t id[kIdBytes];
    WriteIdDigits(id, "211234567", kSelfIdDigits);
    image.WriteBlock(kSelfIdAddress, id, kIdBytes);
    image.SetByte(kSelfIdAddress + kIdBytes, IdCheckByte(id));
    Host().messages.clear();
    Host().answers = {cmcMessageAnswer::Ok, cmcMessageAnswer::Ok};
    // Verify is on now, so the third message is the verify result.
    m_rig.Environ().Settings().verifyAfterWrite = 1;
    EXPECT_EQ(Run(&indMain::CloneWrite), CloneResult::kOk);
    ASSERT_EQ(Host().messages.size(), 3u);
    EXPECT_EQ(Host().messages[1].text.rfind("WARNING", 0), 0u) << Host().messages[1].text;
    EXPECT_EQ(Host().messages[1].icon, cmcMessageIcon::Warning);
    EXPECT_NE(Host().messages[2].text.find(m_rig.Line("GI_Mess_Verify_Succeeded")),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(m_writtenFile));
}

TEST_F(CloneCommandsOverPty, AWriteThatChangesTheRadiosOwnMmsiWarnsFirst) {
    // The identity change text, with the radio's and the document's MMSIs filled in.
    const std::string changed =
        FillPlaceholders(m_rig.Line("GI_Mess_Identity_Change", 0),
                         {{"{before}", "211234560"}, {"{after}", "211234561"}});
    // The radio's memory carries MMSI 211234560.
    StartRadio(0, {"--model-type", "0", "--flags", "2"}, kSubCode, "211234560");
    // Without the review, the newest backup of the document's radio tells what it holds: the
    // read that made the document.
    ASSERT_EQ(Run(&indMain::CloneRead), CloneResult::kOk);
    // The document now carries a different MMSI from the radio's.
    SetSelfId(Main().WorkingImage(), "211234561");
    Host().answers = {cmcMessageAnswer::Cancel};
    // Called outside Run; Cancel at the confirmation is all this part needs, and the message is
    // checked right after the call.
    Main().CloneWrite();
    ASSERT_EQ(Host().messages.size(), 1u);
    const std::string& confirmation = Host().messages[0].text;
    // The confirmation starts with the change text and a blank line, and names the time of the
    // only backup, the read's.
    EXPECT_EQ(confirmation.rfind(changed + "\n\n", 0), 0u) << confirmation;
    EXPECT_NE(confirmation.find(BackupTimeText(BackupList()[0].seconds)), std::string::npos)
        << confirmation;
    EXPECT_NE(confirmation.find(m_rig.MultiLine("GI_Mess_Confirm_CloneWrite")), std::string::npos);

    // With the review, the radio's own memory tells it; Cancel writes nothing.
    m_rig.Environ().Settings().reviewBeforeWrite = 1;
    Host().messages.clear();
    // Ok confirms the write, and Cancel answers the review, which now carries the change warning.
    Host().answers = {cmcMessageAnswer::Ok, cmcMessageAnswer::Cancel};
    EXPECT_EQ(Run(&indMain::CloneWrite), CloneResult::kCancelled);
    ASSERT_EQ(Host().messages.size(), 2u);
    EXPECT_EQ(Host().messages[0].text, m_rig.MultiLine("GI_Mess_Confirm_CloneWrite"));
    EXPECT_NE(Host().messages[1].text.find(changed), std::string::npos) << Host().messages[1].text;
    EXPECT_EQ(Host().messages[1].icon, cmcMessageIcon::Warning);
    EXPECT_FALSE(std::filesystem::exists(m_writtenFile));

    // The same MMSI: no warning either way.
    SetSelfId(Main().WorkingImage(), "211234560");
    Host().messages.clear();
    Host().answers = {cmcMessageAnswer::Ok, cmcMessageAnswer::Cancel};
    EXPECT_EQ(Run(&indMain::CloneWrite), CloneResult::kCancelled);
    ASSERT_EQ(Host().messages.size(), 2u);
    // Without "211234561" in the review, there is no change warning.
    EXPECT_EQ(Host().messages[1].text.find("211234561"), std::string::npos);
}

TEST_F(CloneCommandsOverPty, TheVerifyNamesTheCellsTheRadioDidNotStore) {
    m_rig.Environ().Settings().verifyAfterWrite = 1;
    // The corrupt-store fault makes the stored memory differ from what was sent, so the verify
    // ends with kVerifyDiffers.
    StartRadio(0, {"--model-type", "0", "--flags", "2", "--fault", "corrupt-store"});
    Host().answers = {cmcMessageAnswer::Ok};
    EXPECT_EQ(Run(&indMain::CloneWrite), CloneResult::kVerifyDiffers);
    ASSERT_EQ(Host().messages.size(), 2u);
    const std::string& report = Host().messages[1].text;
    EXPECT_EQ(Host().messages[1].icon, cmcMessageIcon::Error);
    EXPECT_EQ(report.rfind(m_rig.Line("GI_Mess_Verify_Differs"), 0), 0u) << report;
    // Exactly what the comparison of the memory sent with the memory stored gives, over the
    // ranges written.
    cmcEeprom stored;
    ReadWrittenImage(stored);
    cmcEeprom sent;
    sent.Assign(stored);
    // 0x02F0 through 0x455F is 0x455F - 0x02F0 + 1 = 0x4270 bytes, the normal list's count;
    // outside it sent equals stored, so only this range can differ.
    for (int32_t address = 0x02F0; address <= 0x455F; ++address)
        sent.SetByte(address, Main().WorkingImage().GetByte(address));
    const datImageDifferences differences = Main().ImageDiff().Compare(sent, stored);
    ASSERT_FALSE(differences.IsEmpty());
    // The whole report must equal what ComposeVerifyDifferences makes of those differences.
    EXPECT_EQ(report, ComposeVerifyDifferences(m_rig.GTex(), differences));

    // A radio that does not answer the read-back: the write stands, unverified.
    StartRadio(0, {"--model-type", "0", "--flags", "2", "--fault", "mute-after-write"});
    Host().messages.clear();
    Host().answers = {cmcMessageAnswer::Ok};
    EXPECT_EQ(Run(&indMain::CloneWrite), CloneResult::kOk);
    ASSERT_EQ(Host().messages.size(), 2u);
    // The Information icon: the write counts as done without verification.
    EXPECT_EQ(Host().messages[1].icon, cmcMessageIcon::Information);
    EXPECT_NE(Host().messages[1].text.find(m_rig.MultiLine("GI_Mess_Verify_NoAnswer")),
              std::string::npos);
}

TEST_F(CloneCommandsOverPty, ACancelInEachPhaseLeavesTheDocumentAndTheRadioAlone) {
    StartRadio(0, {"--model-type", "0", "--flags", "2"});
    cmcEeprom before;
    before.Assign(Main().WorkingImage());
    // A read stops without a question.
    EXPECT_EQ(RunAndCancel(&indMain::CloneRead, CloneOperation::kRead, 4000),
              CloneResult::kCancelled);
    ASSERT_EQ(Host().messages.size(), 1u);
    // The cancelled read shows only the head for code 18, with no check hints.
    EXPECT_EQ(Host().messages[0].text, m_rig.Line("GI_Mess_CloneErr_Head", 18));
    EXPECT_FALSE(Main().WorkingImage().Differs(before));
    EXPECT_FALSE(Main().IsModified());
    // No backup is made, since the read never finished.
    EXPECT_TRUE(BackupList().empty());
    EXPECT_TRUE(Host().mainWindowEnabled);

    // A write asks first: No goes on writing, Yes stops it.
    Host().messages.clear();
    // Ok confirms the write, and the second Ok answers the cancel question.
    Host().answers = {cmcMessageAnswer::Ok, cmcMessageAnswer::Ok};
    EXPECT_EQ(RunAndCancel(&indMain::CloneWrite, CloneOperation::kWrite, 4000),
              CloneResult::kCancelled);
    ASSERT_EQ(Host().messages.size(), 3u);
    EXPECT_EQ(Host().messages[1].text, m_rig.MultiLine("GI_Mess_Confirm_CancelWrite"));
    EXPECT_EQ(Host().unscripted, 0);
    EXPECT_FALSE(std::filesystem::exists(m_writtenFile));
    // No "took " in the simulator's log and no written file after the write was stopped.
    EXPECT_EQ(m_sim->Log().find("took "), std::string::npos) << m_sim->Log();
    EXPECT_FALSE(Main().CloneMan().IsBusy());
}

}  // namespace

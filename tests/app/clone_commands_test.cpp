// The clone manager's message and progress figures, and the clone commands' checks that decide
// before any port is opened. The commands against a radio are in tests/radio_sim.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/fake_frame.h"
#include "app/radio_controller.h"
#include "clone/clone_message.h"
#include "clone/clone_progress.h"
#include "model/channel_record.h"
#include "overlay/gtex.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

// An overlay with numbered head lines and hints, so that a message shows which lines it took.
std::vector<std::string> MessageOverlay(bool withPermissionHint) {
    // Head line n sits at index 1 + n because index 0 holds the tag. Head 2 becomes a printf-style
    // line: %d takes the port number and %% yields one percent sign, as in "Port COM7 cannot be
    // opened (100%).".
    std::vector<std::string> lines = {"#GI_Mess_CloneErr_Head"};
    for (int i = 0; i <= 17; ++i)
        lines.push_back("head " + std::to_string(i));
    lines[1 + 2] = "Port COM%d cannot be opened (100%%).";
    lines.push_back("#GI_Mess_CloneErr_Check");
    for (int i = 0; i <= 7; ++i)
        lines.push_back("hint " + std::to_string(i));
    lines.push_back("#");
    // The permission section is optional, so a test can see which text is used when the overlay
    // lacks it.
    if (withPermissionHint) {
        lines.insert(lines.end(),
                     {"#GI_Mess_CloneErr_Permission", "{user} joins {group}", "for {device}", "#"});
    }
    // Each section ends at a bare "#". The cause lines are chosen by problem kind, and the
    // partly-written section holds two lines of its own.
    lines.insert(lines.end(), {"#GI_Mess_CloneErr_PortCause", "none {device}", "busy {device}",
                               "tty {device}", "setup {device} {cause}", "other {device} {cause}",
                               "#", "#GI_Mess_CloneErr_PartlyWritten", "partly", "again", "#"});
    lines.push_back("#End_Of_Ovl");
    return lines;
}

// Lines are joined by single newlines with none at the end, so Hints({0, 2}) gives hint 0, a
// newline, then hint 2.
std::string Hints(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers)
        text += (text.empty() ? "" : "\n") + ("hint " + std::to_string(n));
    return text;
}

// A message is the head line, a blank line, then the code's hints. kOk yields an empty string, and
// kNewerImage, which has no hints, ends at its head line without the blank line.
TEST(CloneErrorMessage, EachCodeTakesItsHeadLineAndHints) {
    const std::vector<std::string> lines = MessageOverlay(false);
    cmcGTex gtex;
    ASSERT_TRUE(gtex.SetSourceLines(lines));
    // A default problem names no device, so no cause line joins the head.
    const datPortProblem none;
    struct Case {
        CloneResult code;
        std::string expected;
    };
    const Case cases[] = {
        {CloneResult::kOk, ""},
        {CloneResult::kPortOpen, "Port COM7 cannot be opened (100%).\n\n" + Hints({0, 1, 2, 3})},
        {CloneResult::kEcho, "head 4\n\n" + Hints({0, 1, 2, 3})},
        {CloneResult::kFrame, "head 6\n\n" + Hints({0, 1, 2, 3})},
        {CloneResult::kWriteRejected, "head 10\n\n" + Hints({0, 2, 3})},
        {CloneResult::kModel, "head 11\n\n" + Hints({0, 1, 2, 3, 4, 5})},
        {CloneResult::kModelFormat, "head 12\n\n" + Hints({0, 1, 2, 3, 4, 5})},
        {CloneResult::kModelType, "head 13\n\n" + Hints({6, 7})},
        {CloneResult::kInfoLayout, "head 14\n\n" + Hints({0, 4, 5})},
        {CloneResult::kForeignImage, "head 15\n\n" + Hints({0, 1, 2, 3})},
        {CloneResult::kNewerImage, "head 16"},
        {CloneResult::kWriteFailed, "head 17\n\n" + Hints({0, 1, 2, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Port 7 fills %d, so the head reads COM7.
        EXPECT_EQ(ComposeCloneError(gtex, c.code, 7, none), c.expected);
    }
}

// With the overlay's permission lines, the user, group and device replace their placeholders. They
// form a paragraph of their own between the head and the hints.
TEST(CloneErrorMessage, APortRefusedToTheUserSaysHowToGetIt) {
    datPortProblem problem;
    problem.kind = PortProblem::kPermission;
    problem.port = 3;
    problem.device = "/dev/ttyUSB0";
    problem.group = "dialout";
    problem.user = "skipper";
    {
        const std::vector<std::string> lines = MessageOverlay(true);
        cmcGTex gtex;
        ASSERT_TRUE(gtex.SetSourceLines(lines));
        EXPECT_EQ(ComposeCloneError(gtex, CloneResult::kPortOpen, 3, problem),
                  "Port COM3 cannot be opened (100%).\n\nskipper joins dialout\nfor "
                  "/dev/ttyUSB0\n\n" +
                      Hints({0, 1, 2, 3}));
    }
    // Without the overlay's text the compiled-in one names the command.
    const std::vector<std::string> lines = MessageOverlay(false);
    cmcGTex gtex;
    ASSERT_TRUE(gtex.SetSourceLines(lines));
    // Only the command and the device are checked in the built-in text, not its full wording.
    const std::string text = ComposeCloneError(gtex, CloneResult::kPortOpen, 3, problem);
    EXPECT_NE(text.find("sudo usermod -aG dialout skipper"), std::string::npos) << text;
    EXPECT_NE(text.find("/dev/ttyUSB0"), std::string::npos) << text;
}

// The cause line follows the head after one newline, and the hints follow after a blank line. A
// busy port with namesSystemError adds the other line with the system's words. A setup problem
// carries those words as {cause} whether the flag is set or not. A refused port without user and
// group falls back to the other line.
TEST(CloneErrorMessage, APortThatCannotBeOpenedNamesItsDeviceAndTheCause) {
    const std::vector<std::string> lines = MessageOverlay(true);
    cmcGTex gtex;
    ASSERT_TRUE(gtex.SetSourceLines(lines));
    struct Case {
        PortProblem kind;
        int error;
        std::string line;
        bool namesSystemError = false;
    };
    // The system's words come from strerror at run time, since their wording differs between C
    // libraries.
    const std::string busyWords = std::strerror(EBUSY);
    const Case cases[] = {
        {PortProblem::kNoDevice, ENOENT, "none /dev/ttyUSB0"},
        {PortProblem::kBusy, EBUSY, "busy /dev/ttyUSB0"},
        // Where one error stands for several causes, the system's words follow.
        {PortProblem::kBusy, EBUSY, "busy /dev/ttyUSB0\nother /dev/ttyUSB0 " + busyWords, true},
        {PortProblem::kSetup, EINVAL, "setup /dev/ttyUSB0 " + std::string(std::strerror(EINVAL)),
         true},
        {PortProblem::kNotSerial, ENOTTY, "tty /dev/ttyUSB0"},
        {PortProblem::kSetup, EINVAL, "setup /dev/ttyUSB0 " + std::string(std::strerror(EINVAL))},
        {PortProblem::kOther, EIO, "other /dev/ttyUSB0 " + std::string(std::strerror(EIO))},
        // Without the user and group to name, a refused port tells the system's words.
        {PortProblem::kPermission, EACCES,
         "other /dev/ttyUSB0 " + std::string(std::strerror(EACCES))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        datPortProblem problem;
        problem.kind = c.kind;
        problem.device = "/dev/ttyUSB0";
        problem.systemError = c.error;
        problem.namesSystemError = c.namesSystemError;
        // The head line stays the one the radio's users know, the device follows it.
        EXPECT_EQ(ComposeCloneError(gtex, CloneResult::kPortOpen, 3, problem),
                  "Port COM3 cannot be opened (100%).\n" + c.line + "\n\n" + Hints({0, 1, 2, 3}));
    }
    // A port number without a device adds nothing.
    datPortProblem unmapped;
    // A kind without a device yields no cause line, so head and hints stand as for no problem.
    unmapped.kind = PortProblem::kNoDevice;
    EXPECT_EQ(ComposeCloneError(gtex, CloneResult::kPortOpen, 3, unmapped),
              "Port COM3 cannot be opened (100%).\n\n" + Hints({0, 1, 2, 3}));
}

// The cause line is not tied to kPortOpen: a timeout, head 5, takes it too, and the device text is
// shown as given.
TEST(CloneErrorMessage, ALineThatBrokeDuringTheOperationNamesTheSystemsWords) {
    const std::vector<std::string> lines = MessageOverlay(false);
    cmcGTex gtex;
    ASSERT_TRUE(gtex.SetSourceLines(lines));
    datPortProblem broken;
    broken.kind = PortProblem::kOther;
    broken.device = "COM9";
    broken.systemError = EIO;
    EXPECT_EQ(
        ComposeCloneError(gtex, CloneResult::kTimeOut, 9, broken),
        "head 5\nother COM9 " + std::string(std::strerror(EIO)) + "\n\n" + Hints({0, 1, 2, 3}));
}

// The last argument inserts the partly-written lines as a paragraph between head and hints. False
// leaves the plain timeout message.
TEST(CloneErrorMessage, AWriteThatFailedPartWaySaysHowToRestoreTheRadio) {
    const std::vector<std::string> lines = MessageOverlay(false);
    cmcGTex gtex;
    ASSERT_TRUE(gtex.SetSourceLines(lines));
    const datPortProblem none;
    EXPECT_EQ(ComposeCloneError(gtex, CloneResult::kTimeOut, 3, none, true),
              "head 5\n\npartly\nagain\n\n" + Hints({0, 1, 2, 3}));
    EXPECT_EQ(ComposeCloneError(gtex, CloneResult::kTimeOut, 3, none, false),
              "head 5\n\n" + Hints({0, 1, 2, 3}));
}

// The cases agree with floor(data × 33 / expected). 8665 × 33 / 17872 is just under 16, giving 15,
// and 8666 lands just over 16. An expected size of 0 yields 0 filled.
TEST(CloneProgress, SegmentsFillAsDataArrives) {
    struct Case {
        int32_t data;
        int32_t expected;
        int32_t filled;
    };
    const Case cases[] = {
        {0, 17872, 0},      {8665, 17872, 15},  {8666, 17872, 16},
        {17871, 17872, 32}, {17872, 17872, 33}, {100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(ProgressFilledSegments(c.data, c.expected), c.filled);
    }
    // A 256-pixel bar: 8-pixel steps, each with a one-pixel gap after 7 filled columns.
    EXPECT_EQ(ProgressSegmentColumns(256, 0).first, 0);
    EXPECT_EQ(ProgressSegmentColumns(256, 0).last, 6);
    // Segment n spans columns 8n to 8n + 6, so segment 31 runs from 248 to 254.
    EXPECT_EQ(ProgressSegmentColumns(256, 31).first, 248);
    EXPECT_EQ(ProgressSegmentColumns(256, 31).last, 254);
}

// One manual scheduler drives both the fake serial line and the controller, so nothing happens
// until a test advances it. Members are built in declaration order, which each initializer relies
// on.
class CloneCommandsTest : public testing::Test {
protected:
    CloneCommandsTest() { Main().Setup(&m_frame, {"ktv818x"}); }
    indMain& Main() { return m_rig.Main(); }

    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
};

// The check decides before the port. After 5000 ms of simulated time the only effect is the data
// error message: no open, no busy clone, an unchanged image and no call of the finish callback.
TEST_F(CloneCommandsTest, AWriteWithDataProblemsStopsBeforeThePortOpens) {
    // The International bank's priority channel inhibited: a problem the radio cannot take.
    cmcEeprom& image = Main().WorkingImage();
    datCh record(&image);
    bool marked = false;
    // Only the first priority channel found among records 0 to 99 is changed; the loop stops once
    // one is marked.
    for (int32_t i = 0; i < 100 && !marked; ++i) {
        record.LoadRecord(clsRecordGroup::IntCh, i);
        if (record.markers & datCh::kMarkerP) {
            record.channelFlags |= datCh::kInhibited;
            record.StoreRecord();
            marked = true;
        }
    }
    ASSERT_TRUE(marked);
    // A copy taken before the command shows afterwards that the refused write left the image
    // untouched.
    cmcEeprom before;
    before.Assign(image);
    bool finished = false;
    Main().CloneWrite([&](CloneResult) { finished = true; });
    // Advancing lets any deferred step run, so a late port open would still be seen.
    m_scheduler.Advance(5000);
    ASSERT_EQ(m_rig.host.messages.size(), 1u);
    EXPECT_EQ(m_rig.host.messages[0].text, m_rig.MultiLine("GI_Mess_DataError"));
    EXPECT_EQ(m_rig.host.messages[0].icon, cmcMessageIcon::Error);
    EXPECT_TRUE(m_serial.opens.empty());
    EXPECT_FALSE(Main().CloneMan().IsBusy());
    EXPECT_FALSE(image.Differs(before));
    EXPECT_FALSE(finished);  // the command never started
}

TEST_F(CloneCommandsTest, CancellingTheQuestionsStartsNothing) {
    // The write confirmation, and maker mode's caution before it.
    m_rig.host.answers = {cmcMessageAnswer::Cancel};
    Main().CloneWrite();
    ASSERT_EQ(m_rig.host.messages.size(), 1u);
    EXPECT_EQ(m_rig.host.messages[0].text, m_rig.MultiLine("GI_Mess_Confirm_CloneWrite"));
    m_rig.host.answers = {cmcMessageAnswer::Ok, cmcMessageAnswer::Cancel};
    Main().EnterMakerMode();
    Main().CloneWrite();
    EXPECT_EQ(m_rig.host.messages.back().text, m_rig.MultiLine("GI_Mess_Maker_Caution"));
    // A read of a changed document asks to save it first.
    Main().WorkingImage().SetByte(0x1000,
                                  static_cast<uint8_t>(~Main().WorkingImage().GetByte(0x1000)));
    // The changed document makes the read ask about saving first, and Cancel ends the read there.
    m_rig.host.answers = {cmcMessageAnswer::Cancel};
    Main().CloneRead();
    m_scheduler.Advance(5000);
    // No port was opened, no question went unanswered by the script, and the main window is
    // enabled again.
    EXPECT_TRUE(m_serial.opens.empty());
    EXPECT_EQ(m_rig.host.unscripted, 0);
    EXPECT_TRUE(m_rig.host.mainWindowEnabled);
}

TEST_F(CloneCommandsTest, TheWindowStaysOpenWhileACloneRunsWithoutAsking) {
    // A changed document, so that a close would otherwise ask to save it.
    Main().WorkingImage().SetByte(0x1000,
                                  static_cast<uint8_t>(~Main().WorkingImage().GetByte(0x1000)));
    // No declines saving and lets the read go on; 50 ms later the clone is running.
    m_rig.host.answers = {cmcMessageAnswer::No};
    Main().CloneRead();
    m_scheduler.Advance(50);
    ASSERT_TRUE(Main().CloneMan().IsBusy());
    const size_t asked = m_rig.host.messages.size();
    // While the clone is busy, a close is refused at once without the save question.
    EXPECT_FALSE(Main().QueryClose());
    EXPECT_EQ(m_rig.host.messages.size(), asked) << "no question while the radio is busy";
    // The silent radio times the read out; then the window may close after the usual question.
    m_scheduler.Advance(30000);
    ASSERT_FALSE(Main().CloneMan().IsBusy());
    const size_t before = m_rig.host.messages.size();
    m_rig.host.answers = {cmcMessageAnswer::No};
    // Once idle, the close asks the save question with Yes, No and Cancel, and No lets the window
    // close.
    EXPECT_TRUE(Main().QueryClose());
    ASSERT_EQ(m_rig.host.messages.size(), before + 1);
    EXPECT_EQ(m_rig.host.messages.back().buttons, cmcMessageButtons::YesNoCancel);
}

}  // namespace

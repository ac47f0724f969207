// Clone operations of the driver through the POSIX serial backend, over a pseudo-terminal, against
// the radio simulator.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clone/clone_driver.h"
#include "clone/clone_ranges.h"
#include "clone/comm.h"
#include "clone/line_profile.h"
#include "model/clone_file.h"
#include "model/eeprom.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/posix_serial.h"
#include "support/radio_sim_process.h"
#include "support/test_paths.h"

namespace {

// Number of the pseudo-terminal port; PortIsFree opens the same number to see whether the driver
// released it.
constexpr int kPtyPort = 9;
// Upper bound for each operation's loop run in Finish.
constexpr uint32_t kOperationLimitMs = 60000;

// The low eight bits of address * 29 + 7, so address 1 gives 36. The two patterns agree only where
// the address is 81 modulo 128 (both give 52 at 81), so almost every byte shows whether it came
// from the radio or the program.
uint8_t RadioPattern(int32_t address) {
    return static_cast<uint8_t>(address * 29 + 7);
}
uint8_t ProgramPattern(int32_t address) {
    return static_cast<uint8_t>(address * 3 + 0x41);
}

// Sizes the image to kImageSize first, then fills every address.
void FillImage(cmcEeprom& image, uint8_t (*pattern)(int32_t)) {
    image.SetSize(kImageSize);
    for (int32_t address = 0; address < kImageSize; ++address)
        image.SetByte(address, pattern(address));
}

// Saving and loading both go through this, so the header's model code 0x3338, sub code 1 and map
// revision 2 always match; the revision check accepts 2 alone.
void PrepareCloneFile(cmcClnFile& file, cmcEeprom& image) {
    file.SetImage(image);
    file.SetModelCode(0x3338);
    file.SetSubCode(0x0001);
    file.SetMapRevision(2);
    file.SetMapRevisionCheck([](int32_t revision) { return revision == 2; });
}

// Walks the list up to its terminator; both bounds of a range are inclusive.
bool InRanges(const AddressRange* ranges, int32_t address) {
    for (; !ranges->IsTerminator(); ++ranges)
        if (address >= ranges->first && address <= ranges->last) return true;
    return false;
}

class CloneOverPtyTest : public testing::Test {
protected:
    // The radio file is written once per test, and every StartSim in that test starts from it.
    CloneOverPtyTest() {
        // The radio's memory comes from a clone file, so the test knows every byte of it.
        cmcEeprom image;
        FillImage(image, RadioPattern);
        cmcClnFile file;
        PrepareCloneFile(file, image);
        m_radioFile = (m_folder / "radio.ktv").string();
        EXPECT_EQ(file.Save(m_radioFile, kCloneFileRanges), CloneFileResult::kOk);
        m_writtenFile = (m_folder / "written.ktv").string();
    }

    void StartSim(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.end(),
                         {"--image", m_radioFile, "--save-written", m_writtenFile});
        m_sim = std::make_unique<RadioSimProcess>(m_folder.path(), kPtyPort, arguments);
        ASSERT_TRUE(m_sim->IsReady()) << m_sim->Log();
    }

    // Each operation sets the model, image size and line again, so an Info at low speed and a
    // high-speed read can alternate on one driver.
    void Configure(bool high) {
        m_driver.SetModel(0x3338, 0);
        m_driver.SetImageSize(kImageSize);
        ConfigureCloneLine(m_driver, kPtyPort, high, 0x3338);
    }

    // The completion copies the code, both model words, the info bytes and the image into members,
    // which keep the last operation's results.
    cmcCloneDrv::Completion Record() {
        return [this](dst_CDrv_Result& result) {
            m_code = result.code;
            m_words = {result.modelWord1, result.modelWord2};
            m_info.assign(result.info.Data(), result.info.Data() + result.info.Size());
            m_image.Assign(result.image);
        };
    }

    // Waits for the operation's end; a hang fails the test instead of holding it.
    void Finish() {
        // Runs the loop until the driver is idle, for at most a minute.
        ASSERT_TRUE(m_loop.RunUntil([&] { return !m_driver.IsBusy(); }, kOperationLimitMs))
            << m_sim->Log();
    }

    // The information always runs at the low speed.
    CloneResult Info() {
        Configure(false);
        EXPECT_TRUE(m_driver.StartInfo(Record()));
        Finish();
        return m_code;
    }

    CloneResult Read(bool high) {
        Configure(high);
        EXPECT_TRUE(m_driver.StartRead(kCloneReadRanges, Record()));
        Finish();
        return m_code;
    }

    CloneResult Write(const cmcEeprom& image, const AddressRange* ranges, bool high) {
        Configure(high);
        EXPECT_TRUE(m_driver.StartWrite(image, ranges, Record()));
        Finish();
        return m_code;
    }

    // The port is free again: the driver closed it.
    bool PortIsFree() {
        cmcComm comm(m_serial, m_loop);
        return comm.Open(kPtyPort, "9600,N,8,1");
    }

    TempFolder m_folder;
    std::string m_radioFile;
    std::string m_writtenFile;
    std::unique_ptr<RadioSimProcess> m_sim;
    // The clock comes before the loop and the loop before the driver, which take them when
    // constructed.
    cmcSteadyClock m_clock;
    cmcEventLoop m_loop{m_clock};
    cmcPosixSerialBackend m_serial;
    cmcCloneDrv m_driver{m_serial, m_loop, m_clock};
    // Starts at kPortOpen, not kOk, so a completion that never ran does not read as success.
    CloneResult m_code = CloneResult::kPortOpen;
    std::pair<int32_t, int32_t> m_words;
    std::vector<uint8_t> m_info;
    cmcEeprom m_image;
};

TEST_F(CloneOverPtyTest, InformationCarriesTheRadiosModelReply) {
    StartSim({"--model-type", "3", "--revision", "2.10B", "--memory-revision", "1005", "--flags",
              "2", "--comment", "MY BOAT"});
    ASSERT_EQ(Info(), CloneResult::kOk) << m_sim->Log();
    EXPECT_EQ(m_words, std::make_pair(0x3338, 0x0001));
    // The block is 48 bytes, and its first byte holds that length.
    ASSERT_EQ(m_info.size(), 48u);
    EXPECT_EQ(m_info[0], 48);
    EXPECT_EQ(std::string(m_info.begin() + 1, m_info.begin() + 6), "2.10B");
    EXPECT_EQ(m_info[6], 2);
    // The comment fills bytes 7 to 22, padded with spaces to 16 characters.
    EXPECT_EQ(std::string(m_info.begin() + 7, m_info.begin() + 23), "MY BOAT         ");
    EXPECT_EQ(m_info[23], 2);
    EXPECT_EQ(m_info[25], 3);
    // The revision digits sit at bytes 26, 28, 29 and 30; byte 27 is skipped.
    const std::string digits = {static_cast<char>(m_info[26]), static_cast<char>(m_info[28]),
                                static_cast<char>(m_info[29]), static_cast<char>(m_info[30])};
    EXPECT_EQ(digits, "1005");
    EXPECT_TRUE(PortIsFree());
}

TEST_F(CloneOverPtyTest, FullReadsAt9600AndAfterTheSpeedChange) {
    StartSim();
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high ? "38400 baud" : "9600 baud");
        // A clone read: the information at 9600 baud first, then the read.
        ASSERT_EQ(Info(), CloneResult::kOk) << m_sim->Log();
        ASSERT_EQ(Read(high), CloneResult::kOk) << m_sim->Log();
        // The read range 0 through 0x45CF holds the radio's pattern; bytes above it stay 0.
        for (int32_t address = 0; address < kImageSize; ++address)
            ASSERT_EQ(m_image.GetByte(address), address <= 0x45CF ? RadioPattern(address) : 0)
                << address;
        // 0x45D0 data bytes at either speed, the whole read range.
        EXPECT_EQ(m_driver.DataByteCount(), 0x45D0);
    }
    EXPECT_NE(m_sim->Log().find("line speed 38400"), std::string::npos);
    EXPECT_TRUE(PortIsFree());
}

TEST_F(CloneOverPtyTest, WritesOfEachRangeListReachTheRadio) {
    StartSim();
    cmcEeprom program;
    FillImage(program, ProgramPattern);
    struct Case {
        const char* name;
        const AddressRange* ranges;
        bool high;
    };
    const Case cases[] = {
        {"normal list at 9600", kCloneWriteNormalRanges, false},
        {"full list at 9600", kCloneWriteFullRanges, false},
        {"normal list at 38400", kCloneWriteNormalRanges, true},
        {"full list at 38400", kCloneWriteFullRanges, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each write goes to a radio holding its own pattern.
        m_sim.reset();
        StartSim();
        ASSERT_EQ(Write(program, c.ranges, c.high), CloneResult::kOk) << m_sim->Log();

        cmcEeprom written;
        // Sized before loading so that every address exists.
        written.SetSize(kImageSize);
        cmcClnFile file;
        PrepareCloneFile(file, written);
        ASSERT_EQ(file.Load(m_writtenFile, kCloneFileRanges), CloneFileResult::kOk);
        for (int32_t address = 0; address <= 0x45CF; ++address) {
            // Addresses inside the list come from the program; all others keep the radio's
            // pattern.
            const uint8_t expected =
                InRanges(c.ranges, address) ? ProgramPattern(address) : RadioPattern(address);
            ASSERT_EQ(written.GetByte(address), expected) << address;
        }
    }
}

TEST_F(CloneOverPtyTest, EachInjectedFaultEndsWithItsCode) {
    enum class Operation { kInfo, kRead, kWrite };
    struct Case {
        const char* fault;
        Operation operation;
        CloneResult code;
    };
    // hang-up appears twice: a read ends in a time-out, a write in an echo error.
    const Case cases[] = {
        {"no-echo", Operation::kInfo, CloneResult::kEcho},
        {"wrong-echo", Operation::kRead, CloneResult::kEcho},
        {"no-answer", Operation::kInfo, CloneResult::kTimeOut},
        {"bad-checksum", Operation::kRead, CloneResult::kFrame},
        {"lower-case", Operation::kRead, CloneResult::kFrame},
        {"odd-digits", Operation::kRead, CloneResult::kFrame},
        {"beyond-image", Operation::kRead, CloneResult::kAddress},
        {"missing-frame", Operation::kRead, CloneResult::kMissingData},
        {"wrong-count", Operation::kRead, CloneResult::kFrameCount},
        {"maker-spelling", Operation::kRead, CloneResult::kFrame},
        {"reject-write", Operation::kWrite, CloneResult::kWriteRejected},
        {"hang-up", Operation::kRead, CloneResult::kTimeOut},
        {"hang-up", Operation::kWrite, CloneResult::kEcho},
    };
    cmcEeprom program;
    FillImage(program, ProgramPattern);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        m_sim.reset();
        StartSim({"--fault", c.fault});
        switch (c.operation) {
            case Operation::kInfo:
                EXPECT_EQ(Info(), c.code) << m_sim->Log();
                break;
            case Operation::kRead:
                EXPECT_EQ(Read(false), c.code) << m_sim->Log();
                break;
            case Operation::kWrite:
                EXPECT_EQ(Write(program, kCloneWriteNormalRanges, false), c.code) << m_sim->Log();
                break;
        }
        EXPECT_FALSE(m_driver.IsBusy());
        // After a hang-up the simulator exits, so the test waits for its exit instead of checking
        // the port.
        if (std::string(c.fault) == "hang-up") {
            int status = 0;
            EXPECT_TRUE(m_sim->WaitForExit(10000, status));
        } else {
            EXPECT_TRUE(PortIsFree());
        }
    }
}

TEST_F(CloneOverPtyTest, APortNumberWithoutADeviceEndsWithCode2) {
    StartSim();
    // kPtyPort + 1 + 200 gives port 210, which has no device behind it.
    m_driver.SetPort(kPtyPort + 1 + 200, kLineProfileNormal.settings);
    m_driver.SetEcho(true);
    ASSERT_TRUE(m_driver.StartInfo(Record()));
    Finish();
    EXPECT_EQ(m_code, CloneResult::kPortOpen);
}

}  // namespace

/*
 * Tests the connection check, which runs a fixed sequence of steps on a serial port and ends with
 * a report of findings, verdicts, texts and fixes. The early steps judge facts about the device,
 * adapter, access, holders and services, taken from a fake source of port facts. The later steps
 * open the line to look for the cable's echo and a model reply from the radio. A fake serial
 * backend plays the cable, and an optional peer callback plays a radio that answers model
 * requests. Everything runs on one manually advanced clock, so step durations are simulated and
 * can be measured; the last test instead pulls a real pseudo-terminal away in the middle of the
 * cable test.
 */
#include "clone/connection_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clone/check_report.h"
#include "overlay/gtex.h"
#include "platform/posix_serial.h"
#include "support/fake_port_facts.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"
#include "support/pseudo_terminal.h"
#include "support/test_paths.h"

namespace {

using Bytes = std::vector<uint8_t>;
using F = clsCheckFinding;
using V = clsCheckVerdict;

// This is the port every run uses; the expected texts name it COM9, with the device /dev/ttyTEST9.
constexpr int32_t kCheckPort = 9;
// These are the model code and sub code the check is told to expect. A reply that carries other
// words counts as another model.
constexpr int32_t kCheckModelCode = 0x3338;
constexpr int32_t kCheckSubCode = 1;
// The limits the check keeps: a missing radio within 5 s, an answering one within 3 s.
constexpr uint64_t kSilentRadioLimitMs = 5000;
constexpr uint64_t kAnsweringRadioLimitMs = 3000;

// The model reply of a KT-V818X of model type 3, revision 1.00A, memory revision 1000.
Bytes RadioModelReply(uint8_t subCode) {
    // A 48-byte block padded with spaces, whose first byte holds its own length. It sets the
    // values that the working-radio test expects in its text: revision 1.00A at indexes 1 to 5,
    // model type 3 at index 25, and the memory revision digits at 26 and 28 to 30.
    Bytes info(48, 0x20);
    info[0] = 48;
    const std::string revision = "1.00A";
    for (size_t i = 0; i < revision.size(); ++i)
        info[1 + i] = static_cast<uint8_t>(revision[i]);
    info[6] = 2;
    info[25] = 3;
    info[26] = '1';
    info[28] = '0';
    info[29] = '0';
    info[30] = '0';
    // The header carries kCheckModelCode as the two bytes 0x33 0x38, then 0x00 and subCode. The
    // frame ends with 0xFD, the same byte the peer treats as a frame end.
    Bytes reply = {0xFE, 0xFE, 0xEF, 0xEE, 0xE1, 0x33, 0x38, 0x00, subCode};
    reply.insert(reply.end(), info.begin(), info.end());
    reply.push_back(0xFD);
    return reply;
}

class ConnectionCheckTest : public testing::Test {
protected:
    ConnectionCheckTest() { m_gtex.SetSourceFile(BinPath("KTV818X.OVL").string()); }

    // A radio at the cable's end: it answers every model request with reply.
    void RadioAnswers(Bytes reply) {
        // reply is captured by value, so the callback keeps its own copy after RadioAnswers
        // returns. Each byte the check writes arrives here one at a time and is collected until
        // 0xFD ends a frame.
        m_serial.peer = [this, reply](uint8_t byte) {
            m_heard.push_back(byte);
            if (byte != 0xFD) return;
            // FE FE EE EF E0, the two model words, FD.
            const size_t size = m_heard.size();
            // The check counts from the frame's end, so leading bytes do not matter. In a 10-byte
            // frame, size - 6 and size - 8 are indexes 4 and 2.
            const bool request =
                size >= 8 && m_heard[size - 6] == 0xE0 && m_heard[size - 8] == 0xEE;
            // The buffer is cleared at every frame end, so each frame is judged on its own and any
            // frame that is not a request gets no reply.
            m_heard.clear();
            if (request) m_serial.Deliver(reply);
        };
    }

    datConnectionReport Run(int32_t port = kCheckPort, const std::string& device = "") {
        // Stays empty until the report callback runs. value_or then turns a run that never
        // finished into an empty report, so later checks fail instead of throwing.
        std::optional<datConnectionReport> done;
        m_stepsSeen.clear();
        const uint64_t start = m_clock.Elapsed();
        // The third member turns a model type into a name. Its result appears in the radio step's
        // text, as in "3 (a test model)".
        const datExpectedRadio expected{kCheckModelCode, kCheckSubCode, [](int32_t type) {
                                            return std::to_string(type) + " (a test model)";
                                        }};
        EXPECT_TRUE(m_check.Start(
            port, device, expected,
            [this](const datCheckOutcome& step) { m_stepsSeen.push_back(step.step); },
            [&done](const datConnectionReport& report) { done = report; }));
        // Advances the manual clock until the report arrives, for at most 60000 ms of simulated
        // time.
        EXPECT_TRUE(m_clock.RunUntil([&] { return done.has_value(); }, 60000));
        // This is the simulated time of this run alone, because the clock keeps counting across
        // runs.
        m_took = m_clock.Elapsed() - start;
        return done.value_or(datConnectionReport{});
    }

    static const datCheckOutcome& Step(const datConnectionReport& report, clsCheckStep step) {
        for (const datCheckOutcome& each : report.steps) {
            if (each.step == step) return each;
        }
        // A static fallback keeps the returned reference valid when the step is absent, and the
        // test is marked failed.
        static const datCheckOutcome kNone;
        ADD_FAILURE() << "no step " << static_cast<int>(step);
        return kNone;
    }

    // The verdicts of the steps from first on.
    static std::vector<V> VerdictsFrom(const datConnectionReport& report, clsCheckStep first) {
        std::vector<V> verdicts;
        for (const datCheckOutcome& each : report.steps) {
            // Relies on the ordering of the step enum: every step at or after first is kept, in
            // report order.
            if (each.step >= first) verdicts.push_back(each.verdict);
        }
        return verdicts;
    }

    ManualScheduler m_clock;
    FakeSerialBackend m_serial{m_clock};
    FakePortFacts m_facts;
    cmcGTex m_gtex;
    // The one manual clock fills two parameters. m_gtex is the same text source the report test
    // later passes to ComposeCheckReport.
    cmcConnectionCheck m_check{m_serial, m_clock, m_clock, m_facts, m_gtex};
    Bytes m_heard;
    // Holds the steps in the order the step callback saw them, and is reset at each Run.
    std::vector<clsCheckStep> m_stepsSeen;
    uint64_t m_took = 0;
};

TEST_F(ConnectionCheckTest, AWorkingRadioPassesEveryStepAndIsNamedByModelAndRevision) {
    RadioAnswers(RadioModelReply(kCheckSubCode));
    const datConnectionReport report = Run();
    EXPECT_EQ(report.result, clsCheckResult::kRadioAnswered);
    ASSERT_EQ(report.steps.size(), static_cast<size_t>(kCheckStepCount));
    for (int32_t step = 0; step < kCheckStepCount; ++step) {
        // The report holds one entry per step in enum order, each passed with an empty fix.
        EXPECT_EQ(report.steps[step].step, static_cast<clsCheckStep>(step)) << "in order";
        EXPECT_EQ(report.steps[step].verdict, V::kPassed) << report.steps[step].text;
        EXPECT_EQ(report.steps[step].fix, "") << report.steps[step].text;
    }
    EXPECT_EQ(Step(report, clsCheckStep::kRadio).text,
              "A KT-V818X answers: model type 3 (a test model), revision 1.00A, memory revision "
              "1000.");
    // The step callback fired exactly once per step.
    EXPECT_EQ(m_stepsSeen.size(), report.steps.size()) << "each step is reported as it ends";
    EXPECT_LE(m_took, kAnsweringRadioLimitMs);
    // The model request went out at 9600 baud with the clone commands' words.
    ASSERT_FALSE(m_serial.opens.empty());
    EXPECT_EQ(m_serial.opens.back().settings.baud, 9600u);
}

TEST_F(ConnectionCheckTest, ACableWithoutRadioEchoesButTheRadioStepFailsWithItsFix) {
    // No peer is set, so the fake only echoes and nothing answers the model request.
    const datConnectionReport report = Run();
    EXPECT_EQ(report.result, clsCheckResult::kNoRadio);
    EXPECT_EQ(Step(report, clsCheckStep::kEcho).finding, F::kEchoPassed);
    const datCheckOutcome& radio = Step(report, clsCheckStep::kRadio);
    EXPECT_EQ(radio.finding, F::kRadioSilent);
    EXPECT_EQ(radio.text, "The cable answers, but the radio does not.");
    EXPECT_NE(radio.fix.find("Switch the radio on and put it in clone mode"), std::string::npos);
    // Even while waiting on a silent radio, the check must end within the 5 s limit.
    EXPECT_LE(m_took, kSilentRadioLimitMs);
}

TEST_F(ConnectionCheckTest, TheCableTestTellsSilenceFromGarbleAndSkipsTheRadio) {
    struct Case {
        const char* name;
        std::function<void(FakeSerialBackend&)> line;
        F finding;
        const char* fixPart;
    };
    const Case cases[] = {
        {"no echo", [](FakeSerialBackend& s) { s.echo = false; }, F::kEchoNothing,
         "It must be the radio's cloning cable"},
        {"altered echo",
         [](FakeSerialBackend& s) { s.corruptEchoAt = static_cast<int32_t>(s.wire.size()) + 3; },
         F::kEchoGarbled, "try another USB port or adapter"},
        {"no port", [](FakeSerialBackend& s) { s.portExists = false; }, F::kEchoCannotOpen, ""},
    };
    for (const Case& each : cases) {
        // Each case first resets all three knobs, so an earlier case's setting does not carry
        // over.
        m_serial.echo = true;
        m_serial.corruptEchoAt = -1;
        m_serial.portExists = true;
        // The wire keeps the bytes of earlier runs. That is why the altered-echo case sets its
        // corruption 3 bytes past the current wire size.
        each.line(m_serial);
        const datConnectionReport report = Run();
        EXPECT_EQ(report.result, clsCheckResult::kPortOrCable) << each.name;
        const datCheckOutcome& echo = Step(report, clsCheckStep::kEcho);
        EXPECT_EQ(echo.finding, each.finding) << each.name;
        EXPECT_EQ(echo.verdict, V::kFailed) << each.name;
        // An empty fixPart always matches, because find of an empty string returns 0.
        EXPECT_NE(echo.fix.find(each.fixPart), std::string::npos) << each.name << ": " << echo.fix;
        // When the cable test fails, the radio step is left unchecked.
        EXPECT_EQ(Step(report, clsCheckStep::kRadio).verdict, V::kNotChecked) << each.name;
        EXPECT_LE(m_took, kSilentRadioLimitMs) << each.name;
    }
}

TEST_F(ConnectionCheckTest, AGarbledEchoSaysHowMuchCameBackAndWhere) {
    // Index 3 counts from zero on this fixture's fresh wire, while the text counts from one, so it
    // names byte 4.
    m_serial.corruptEchoAt = 3;
    const datCheckOutcome echo = Step(Run(), clsCheckStep::kEcho);
    ASSERT_EQ(echo.details.size(), 1u);
    EXPECT_EQ(echo.details[0],
              "16 of 16 bytes came back; byte 4 is the first that differs or is missing.");
}

TEST_F(ConnectionCheckTest, ARadioOfAnotherModelIsNamedByItsWords) {
    // Sub code 0 differs from kCheckSubCode 1, so the reply counts as another model, and the text
    // shows the received words 3338 and 0000.
    RadioAnswers(RadioModelReply(0));
    const datConnectionReport report = Run();
    EXPECT_EQ(report.result, clsCheckResult::kOtherModel);
    const datCheckOutcome& radio = Step(report, clsCheckStep::kRadio);
    EXPECT_EQ(radio.finding, F::kRadioOtherModel);
    EXPECT_NE(radio.text.find("3338 0000"), std::string::npos) << radio.text;
}

// The steps judged from the system's facts: each finding with its verdict and the part of its
// fix that matters.
struct CheckFactsCase {
    const char* name;
    std::function<void(FakePortFacts&)> facts;
    clsCheckStep step;
    F finding;
    std::string textPart;
    std::string fixPart;
};

class ConnectionCheckFacts : public ConnectionCheckTest,
                             public testing::WithParamInterface<CheckFactsCase> {};

TEST_P(ConnectionCheckFacts, GivesTheFindingAndItsFix) {
    const CheckFactsCase& each = GetParam();
    each.facts(m_facts);
    const datConnectionReport report = Run();
    const datCheckOutcome& step = Step(report, each.step);
    EXPECT_EQ(step.finding, each.finding);
    // The verdict comes from the finding table rather than being fixed per case, so each case
    // checks how its finding pairs with its verdict.
    EXPECT_EQ(step.verdict, FindingRow(each.finding).verdict);
    // The text and details are joined with newlines, so a textPart may span several lines.
    std::string all = step.text;
    for (const std::string& detail : step.details)
        all += "\n" + detail;
    EXPECT_NE(all.find(each.textPart), std::string::npos) << all;
    EXPECT_NE(step.fix.find(each.fixPart), std::string::npos) << step.fix;
    // The report lists every step, even when some of them were not run.
    EXPECT_EQ(report.steps.size(), static_cast<size_t>(kCheckStepCount));
}

// Builds a USB identity with only the ids and serial number set; every other field keeps its
// default.
datUsbIdentity CheckUsb(uint16_t vendor, uint16_t product, const char* serial = "") {
    datUsbIdentity usb;
    usb.vendorId = vendor;
    usb.productId = product;
    usb.serialNumber = serial;
    return usb;
}

// Builds a USB serial device entry for the list of other devices that a missing-device finding
// prints.
datSerialDevice CheckUsbDevice(int32_t port, const char* device, datUsbIdentity usb,
                               const char* driver) {
    datSerialDevice entry;
    entry.device = device;
    entry.port = port;
    entry.line = clsLineKind::kUsb;
    entry.hasUsb = true;
    entry.usb = usb;
    entry.driver = driver;
    return entry;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ConnectionCheckFacts,
    testing::Values(
        CheckFactsCase{"MissingDeviceListsTheOthers",
                       [](FakePortFacts& f) {
                           // The device is missing, but another port exists and one adapter has no
                           // port, so both appear in the text.
                           f.device.kind = clsDeviceKind::kMissing;
                           f.devices = std::vector<datSerialDevice>{CheckUsbDevice(
                               17, "/dev/ttyUSB0", CheckUsb(0x0403, 0x6001), "ftdi_sio")};
                           f.unclaimed = {CheckUsb(0x1a86, 0x7523)};
                       },
                       clsCheckStep::kDevice, F::kDeviceMissing,
                       "There is no device /dev/ttyTEST9.\n"
                       "17: /dev/ttyUSB0, USB adapter FTDI FT232R (0403:6001, ftdi_sio)\n"
                       "A WCH CH340 (1a86:7523) is plugged in, but no serial port stands for it",
                       "Plug in the cable."},
        CheckFactsCase{
            "NoDeviceAtAll", [](FakePortFacts& f) { f.device.kind = clsDeviceKind::kMissing; },
            clsCheckStep::kDevice, F::kDeviceMissing, "No serial devices were found.", ""},
        CheckFactsCase{"ANumberThatLeadsNowhere",
                       [](FakePortFacts& f) {
                           // Port 9 maps to empty names, so the number leads to no device.
                           f.ports[kCheckPort] = {"", ""};
                       },
                       clsCheckStep::kDevice, F::kPortNowhere, "COM9 stands for no device",
                       "Choose the port"},
        CheckFactsCase{
            "ARegularFile", [](FakePortFacts& f) { f.device.kind = clsDeviceKind::kRegularFile; },
            clsCheckStep::kDevice, F::kDeviceFile, "is a file, not a serial port", "/dev/ttyUSB0"},
        CheckFactsCase{"AFolder",
                       [](FakePortFacts& f) { f.device.kind = clsDeviceKind::kDirectory; },
                       clsCheckStep::kDevice, F::kDeviceFolder, "is a folder", "/dev/ttyUSB0"},
        CheckFactsCase{"DevNull",
                       [](FakePortFacts& f) { f.device.kind = clsDeviceKind::kOtherDevice; },
                       clsCheckStep::kDevice, F::kDeviceNotSerial, "is not a serial port", ""},
        CheckFactsCase{"ABuiltInPortWithoutItsUART",
                       [](FakePortFacts& f) { f.device.noHardware = true; }, clsCheckStep::kDevice,
                       F::kDeviceNoHardware, "does not have", "ports 17 to 32"},
        CheckFactsCase{"AUSBAdapterWithKnownTrouble",
                       [](FakePortFacts& f) {
                           f.device.hasUsb = true;
                           f.device.line = clsLineKind::kUsb;
                           f.device.driver = "pl2303";
                           f.device.usb = CheckUsb(0x067b, 0x2303, "A1B2");
                       },
                       clsCheckStep::kAdapter, F::kAdapterUsb,
                       "USB adapter Prolific PL2303 (067b:2303, pl2303).\nserial number A1B2\n"
                       "Known trouble: copies of this chip are common",
                       ""},
        CheckFactsCase{"AnUnknownUSBAdapterByItsOwnName",
                       [](FakePortFacts& f) {
                           f.device.hasUsb = true;
                           f.device.usb = CheckUsb(0x1234, 0x5678);
                           f.device.usb.manufacturer = "Acme";
                           f.device.usb.product = "Serial Thing";
                       },
                       clsCheckStep::kAdapter, F::kAdapterUsb,
                       "Acme Serial Thing (1234:5678, test)", ""},
        CheckFactsCase{"NotInTheGroup",
                       [](FakePortFacts& f) {
                           // Neither the user nor the running process is in the group, so the fix
                           // adds the user to it.
                           f.access.mayOpen = false;
                           f.access.userInGroup = false;
                           f.access.processInGroup = false;
                       },
                       clsCheckStep::kAccess, F::kAccessNotInGroup,
                       "belongs to the group dialout, and the user skipper is not in it",
                       "sudo usermod -aG dialout skipper"},
        CheckFactsCase{"AddedButNotLoggedInAgain",
                       [](FakePortFacts& f) {
                           // The user is in the group but the process is not, which leads to the
                           // finding that asks for a new login.
                           f.access.mayOpen = false;
                           f.access.processInGroup = false;
                       },
                       clsCheckStep::kAccess, F::kAccessNotLoggedIn,
                       "was added to the group dialout", "Log out and log in again"},
        CheckFactsCase{"InTheGroupAndStillRefused",
                       [](FakePortFacts& f) { f.access.mayOpen = false; }, clsCheckStep::kAccess,
                       F::kAccessDenied, "although the user is in its group dialout",
                       "read and write access"},
        CheckFactsCase{"HeldByAnotherProgram",
                       [](FakePortFacts& f) {
                           // A single holder, given as a process id and a name; the text shows
                           // both.
                           f.holders.holders = {{4242, "minicom"}};
                       },
                       clsCheckStep::kHolders, F::kHoldersFound, "minicom (process 4242)",
                       "Close that program"},
        CheckFactsCase{"OtherUsersProgramsHidden",
                       [](FakePortFacts& f) { f.holders.complete = false; }, clsCheckStep::kHolders,
                       F::kHoldersNoneOfUser, "No other program of the user skipper", ""},
        CheckFactsCase{"BrlttyClaimsAVanishedCH340",
                       [](FakePortFacts& f) {
                           // The device has vanished while an unclaimed adapter exists, and the
                           // services facts say a service claims that adapter.
                           f.device.kind = clsDeviceKind::kMissing;
                           f.unclaimed = {CheckUsb(0x1a86, 0x7523)};
                           f.services.brlttyInstalled = true;
                           f.services.brlttyClaimsAdapter = true;
                       },
                       clsCheckStep::kServices, F::kBrlttyClaims, "the WCH CH340 (1a86:7523)",
                       "sudo apt remove brltty"},
        CheckFactsCase{"ModemManagerProbesATtyACMPort",
                       [](FakePortFacts& f) {
                           // The device name is set so the text can give it as an example.
                           f.device.name = "ttyACM0";
                           f.services.modemManagerRunning = true;
                       },
                       clsCheckStep::kServices, F::kModemManagerProbes, "such as ttyACM0",
                       "sudo systemctl disable --now ModemManager"},
        CheckFactsCase{"ModemManagerToldToLeaveThePortAlone",
                       [](FakePortFacts& f) {
                           f.device.name = "ttyACM0";
                           f.services.modemManagerRunning = true;
                           // Once the running service is told to ignore the port, it no longer
                           // counts, and the step comes out clear.
                           f.services.modemManagerIgnores = true;
                       },
                       clsCheckStep::kServices, F::kServicesClear, "brltty", ""},
        CheckFactsCase{"ASystemThatTellsNothingWindows",
                       [](FakePortFacts& f) {
                           // Default-built facts describe a system that reports nothing, so the
                           // services step ends as unknown.
                           f.device = datDeviceFacts{};
                           f.access = datAccessFacts{};
                           f.holders = datHolderFacts{};
                           f.services = datServiceFacts{};
                       },
                       clsCheckStep::kServices, F::kServicesUnknown, "does not tell", ""}),
    [](const testing::TestParamInfo<CheckFactsCase>& info) {
        // Each case's name becomes its test name, so the names must be unique and use only
        // letters, digits and underscores.
        return std::string(info.param.name);
    });

TEST_F(ConnectionCheckTest, ADeviceThatIsNoSerialPortIsNeitherOpenedNorAskedFurther) {
    m_facts.device.kind = clsDeviceKind::kRegularFile;
    const datConnectionReport report = Run();
    // The six steps from the adapter step on are not checked, and the port is never opened.
    EXPECT_EQ(VerdictsFrom(report, clsCheckStep::kAdapter), std::vector<V>(6, V::kNotChecked));
    EXPECT_TRUE(m_serial.opens.empty());
    EXPECT_EQ(report.result, clsCheckResult::kPortOrCable);
}

TEST_F(ConnectionCheckTest, AMissingDeviceStillAsksWhichAdapterBrlttyMightHaveTaken) {
    m_facts.device.kind = clsDeviceKind::kMissing;
    m_facts.unclaimed = {CheckUsb(0x1a86, 0x7523)};
    const datConnectionReport report = Run();
    // Even with the device missing, the check asked about the unclaimed adapter's ids.
    ASSERT_TRUE(m_facts.askedAdapter.has_value());
    EXPECT_EQ(*m_facts.askedAdapter, (datUsbId{0x1a86, 0x7523}));
    EXPECT_EQ(Step(report, clsCheckStep::kServices).verdict, V::kPassed);
    EXPECT_EQ(Step(report, clsCheckStep::kEcho).verdict, V::kNotChecked);
}

TEST_F(ConnectionCheckTest, AWindowsLikeSystemStillTestsTheCableAndTheRadio) {
    m_facts.device = datDeviceFacts{};
    m_facts.access = datAccessFacts{};
    m_facts.holders = datHolderFacts{};
    m_facts.services = datServiceFacts{};
    RadioAnswers(RadioModelReply(kCheckSubCode));
    const datConnectionReport report = Run();
    // Seven steps from the device step on: the five fact steps come out not checked, while the
    // echo and radio steps still pass.
    EXPECT_EQ(VerdictsFrom(report, clsCheckStep::kDevice),
              (std::vector<V>{V::kNotChecked, V::kNotChecked, V::kNotChecked, V::kNotChecked,
                              V::kNotChecked, V::kPassed, V::kPassed}));
    EXPECT_EQ(report.result, clsCheckResult::kRadioAnswered);
}

TEST_F(ConnectionCheckTest, CancellingEndsTheCheckAtTheNextStep) {
    std::optional<datConnectionReport> done;
    // A null step callback and a null name function are accepted here.
    ASSERT_TRUE(m_check.Start(kCheckPort, "", {kCheckModelCode, kCheckSubCode, nullptr}, nullptr,
                              [&](const datConnectionReport& report) { done = report; }));
    // 50 ms into the run, the check is in the echo step.
    m_clock.Advance(50);
    EXPECT_TRUE(m_check.IsBusy());
    EXPECT_EQ(m_check.CurrentStep(), clsCheckStep::kEcho);
    // Cancel takes effect at the next step. The report then comes back as kCancelled, and the port
    // is closed.
    m_check.Cancel();
    ASSERT_TRUE(m_clock.RunUntil([&] { return done.has_value(); }, 1000));
    EXPECT_EQ(done->result, clsCheckResult::kCancelled);
    EXPECT_FALSE(m_serial.IsOpen());
    EXPECT_FALSE(m_check.IsBusy());
}

TEST_F(ConnectionCheckTest, AnAbandonedCheckEndsWithoutReportingToItsGoneCaller) {
    bool reported = false;
    ASSERT_TRUE(m_check.Start(
        kCheckPort, "", {kCheckModelCode, kCheckSubCode, nullptr},
        [&](const datCheckOutcome&) { reported = true; },
        [&](const datConnectionReport&) { reported = true; }));
    // After Abandon the check winds down and closes the port, but calls neither callback.
    m_check.Abandon();
    ASSERT_TRUE(m_clock.RunUntil([&] { return !m_check.IsBusy(); }, 1000));
    EXPECT_FALSE(reported);
    EXPECT_FALSE(m_serial.IsOpen());
}

TEST_F(ConnectionCheckTest, TheReportLinesUpItsVerdictsAndIndentsItsFixes) {
    m_facts.access.mayOpen = false;
    m_facts.access.userInGroup = false;
    m_facts.access.processInGroup = false;
    const std::string text = ComposeCheckReport(m_gtex, Run());
    // "[not checked]" is the widest verdict: every step's text starts after it and a blank.
    const std::string column(std::string("[not checked] ").size(), ' ');
    // Lines under a step start three columns further in, the width of a step number such as "3. ".
    const std::string below = column + "   ";
    EXPECT_EQ(text.substr(0, text.find('\n')), "Connection check of port COM9: /dev/ttyTEST9");
    EXPECT_NE(text.find("\n[passed]      1. Device: /dev/ttyTEST9 is there.\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n[FAILED]      3. Permission: /dev/ttyTEST9 belongs to the group "
                        "dialout, and the user skipper is not in it.\n" +
                        below + "What to do:\n" + below +
                        "  Add the user to the group, then log out and log in again:\n" + below +
                        "      sudo usermod -aG dialout skipper\n"),
              std::string::npos)
        << text;
    // rfind from size - 2 skips the trailing newline, so this takes the last line, which gives the
    // overall result.
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1),
              "The cable answers, but no radio does.\n");
}

// A line that goes away in the middle of the cable test, as a USB adapter pulled out: the
// pseudo-terminal's other end closes.
class VanishingLine : public cmcSerialBackend {
public:
    // A backend that ignores the port number and opens the given device path through the POSIX
    // backend, so the test runs on a real pseudo-terminal.
    explicit VanishingLine(const std::string& device) : m_device(device) {}
    std::unique_ptr<cmcSerialLine> Open(int32_t, datPortProblem& problem) override {
        return m_system.OpenDevice(m_device, problem);
    }

private:
    cmcPosixSerialBackend m_system;
    std::string m_device;
};

TEST(EchoTest, ALineThatGoesAwayDuringTheTestIsLostNotSilent) {
    // Gone while the port settles (the pattern cannot be written), and gone after the pattern
    // went out (no echo can come).
    for (const uint32_t goneAfterMs :
         {static_cast<uint32_t>(kEchoStepMs), kEchoSettleMs + 2 * kEchoStepMs}) {
        // Each round gets a fresh terminal, clock and test, so the line closed in the first case
        // does not affect the second.
        PseudoTerminal terminal;
        // An empty slave path means no pseudo-terminal could be made.
        ASSERT_FALSE(terminal.slave().empty());
        VanishingLine line(terminal.slave());
        ManualScheduler clock;
        cmcEchoTest test(line, clock, clock);
        std::optional<cmcEchoTest::datResult> result;
        ASSERT_TRUE(test.Start(kCheckPort, [&](const cmcEchoTest::datResult& r) { result = r; }));
        clock.Advance(goneAfterMs);
        ASSERT_TRUE(test.IsBusy()) << goneAfterMs;
        // Closing the master end takes the line away from the slave side, as pulling out an
        // adapter would.
        terminal.CloseMaster();
        ASSERT_TRUE(clock.RunUntil([&] { return result.has_value(); }, 2000));
        // In both cases the outcome is kLineLost, not a silent line.
        EXPECT_EQ(result->outcome, cmcEchoTest::Outcome::kLineLost) << goneAfterMs;
    }
}

}  // namespace

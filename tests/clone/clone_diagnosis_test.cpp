/*
 * DiagnoseCloneFailure is tested here: each parameter sets up a failed clone result and a set of
 * fake facts about the serial port, and the test checks the first line of the paragraph returned
 * and one piece of its rest. The text comes from a cmcGTex loaded from KTV818X.OVL in the fixture.
 * Cases the diagnosis cannot add to, a malformed frame, success or a permission problem the
 * message already explains, must give an empty string. A last test checks that ComposeCloneError
 * appends a diagnosis after its hints, separated by a blank line.
 */
#include "clone/clone_diagnosis.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clone/clone_message.h"
#include "overlay/gtex.h"
#include "support/fake_port_facts.h"
#include "support/test_paths.h"

namespace {

// The given callback fills in the result and the port facts for one case. An empty first means the
// whole diagnosis must be empty, and part is then not checked.
struct DiagnosisCase {
    const char* name;
    std::function<void(dst_CDrv_Result&, FakePortFacts&)> given;
    // The paragraph's first line, and a part of the rest; "" for no paragraph.
    std::string first;
    std::string part;
};

class CloneDiagnosis : public testing::TestWithParam<DiagnosisCase> {
protected:
    // Every test builds its own cmcGTex from the overlay file, and each call to
    // DiagnoseCloneFailure is given that object.
    CloneDiagnosis() { m_gtex.SetSourceFile(BinPath("KTV818X.OVL").string()); }
    cmcGTex m_gtex;
};

TEST_P(CloneDiagnosis, SaysWhatTheCheckCanAdd) {
    const DiagnosisCase& each = GetParam();
    dst_CDrv_Result result;
    // The operation defaults to kInfo. Only the cases whose text depends on a read or a write set
    // it themselves.
    result.operation = CloneOperation::kInfo;
    FakePortFacts facts;
    each.given(result, facts);
    const std::string text = DiagnoseCloneFailure(m_gtex, facts, 17, result);
    if (each.first.empty()) {
        EXPECT_EQ(text, "");
        return;
    }
    // Only the part up to the first line break is compared. With no break, find gives npos and
    // substr takes the whole text.
    EXPECT_EQ(text.substr(0, text.find('\n')), each.first) << text;
    EXPECT_NE(text.find(each.part), std::string::npos) << text;
}

// The device name is fixed because the expected texts quote it, as in "There is no device
// /dev/ttyUSB0."
datPortProblem DiagnosisProblem(PortProblem kind) {
    datPortProblem problem;
    problem.kind = kind;
    problem.device = "/dev/ttyUSB0";
    return problem;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CloneDiagnosis,
    testing::Values(
        DiagnosisCase{"ASilentRadioAtTheFirstExchange",
                      [](dst_CDrv_Result& r, FakePortFacts&) { r.code = CloneResult::kTimeOut; },
                      "The cable answers, but the radio does not.",
                      "Switch the radio on and put it in clone mode"},
        DiagnosisCase{"ARadioThatStopsInTheMiddleOfARead",
                      [](dst_CDrv_Result& r, FakePortFacts&) {
                          // This is the same kTimeOut as the first case, but during a read, which
                          // gives the mid-transfer text instead of "the radio does not" answer.
                          r.code = CloneResult::kTimeOut;
                          r.operation = CloneOperation::kRead;
                      },
                      "The radio stopped answering in the middle of the transfer.",
                      "until cloning is complete"},
        DiagnosisCase{"ACableThatSendsNothingBack",
                      [](dst_CDrv_Result& r, FakePortFacts&) { r.code = CloneResult::kEcho; },
                      "Nothing comes back from the cable.", "cloning cable"},
        DiagnosisCase{"AnEchoThatStopped",
                      [](dst_CDrv_Result& r, FakePortFacts&) {
                          r.code = CloneResult::kEcho;
                          // With kEcho, a count of echoed bytes above zero moves the text from
                          // "Nothing comes back" to the text saying that what came back differs.
                          r.echoedBytes = 40;
                      },
                      "What comes back from the cable differs from what the program sent.",
                      "another USB port"},
        DiagnosisCase{"AnAlteredEcho",
                      [](dst_CDrv_Result& r, FakePortFacts&) {
                          r.code = CloneResult::kEcho;
                          r.echoDiffered = true;
                      },
                      "What comes back from the cable differs from what the program sent.", ""},
        DiagnosisCase{"AMissingDeviceListsTheDevicesThereAre",
                      [](dst_CDrv_Result& r, FakePortFacts& f) {
                          r.portProblem = DiagnosisProblem(PortProblem::kNoDevice);
                          f.device.kind = clsDeviceKind::kMissing;
                          datSerialDevice simulator;
                          simulator.device = "/dev/pts/4";
                          simulator.port = 9;
                          simulator.line = clsLineKind::kPseudoTerminal;
                          simulator.virtualName = "ktv818x radio simulator";
                          // The expected listing shows each device as port number, device path,
                          // virtual name and "virtual port" for a pseudo terminal, indented under
                          // the first line and followed by the plug-in advice.
                          f.devices = std::vector<datSerialDevice>{simulator};
                      },
                      "There is no device /dev/ttyUSB0.",
                      "\n    9: /dev/pts/4, ktv818x radio simulator, virtual port\nPlug in"},
        DiagnosisCase{"BrlttyTookTheAdapterAway",
                      [](dst_CDrv_Result& r, FakePortFacts& f) {
                          r.portProblem = DiagnosisProblem(PortProblem::kNoDevice);
                          f.device.kind = clsDeviceKind::kMissing;
                          datUsbIdentity ch340;
                          ch340.vendorId = 0x1a86;
                          ch340.productId = 0x7523;
                          f.unclaimed = {ch340};
                          f.services.brlttyInstalled = true;
                          // The unclaimed adapter's vendor and product ids appear in the text as
                          // lowercase four-digit hex, 1a86:7523, next to the chip name.
                          f.services.brlttyClaimsAdapter = true;
                      },
                      "The braille display service brltty takes adapters like the WCH CH340 "
                      "(1a86:7523) for braille displays: it claims the adapter, and its serial "
                      "port disappears.",
                      "sudo apt remove brltty"},
        DiagnosisCase{"AGroupJoinedWithoutLoggingInAgain",
                      [](dst_CDrv_Result& r, FakePortFacts& f) {
                          r.portProblem = DiagnosisProblem(PortProblem::kPermission);
                          f.access.mayOpen = false;
                          // userInGroup is left as FakePortFacts sets it. With only the process
                          // outside the group, the text says the user was added but the program
                          // still runs with its old groups.
                          f.access.processInGroup = false;
                      },
                      "The user skipper was added to the group dialout, but this program still "
                      "runs with the groups from before.",
                      "Log out and log in again"},
        // The permission hint of the message already says how to join the group.
        DiagnosisCase{"NotInTheGroup",
                      [](dst_CDrv_Result& r, FakePortFacts& f) {
                          r.portProblem = DiagnosisProblem(PortProblem::kPermission);
                          f.access.mayOpen = false;
                          f.access.userInGroup = false;
                          // With both the user and the process outside the group, the diagnosis
                          // adds nothing and returns "".
                          f.access.processInGroup = false;
                      },
                      "", ""},
        DiagnosisCase{"APortAnotherProgramHolds",
                      [](dst_CDrv_Result& r, FakePortFacts& f) {
                          r.portProblem = DiagnosisProblem(PortProblem::kBusy);
                          // Each holder is a process id and a name, listed as "minicom (process
                          // 4242)" under the first line.
                          f.holders.holders = {{4242, "minicom"}};
                      },
                      "/dev/ttyUSB0 is open in another program:",
                      "\n    minicom (process 4242)\nClose that program"},
        DiagnosisCase{"AnAdapterPulledOutDuringAWrite",
                      [](dst_CDrv_Result& r, FakePortFacts&) {
                          r.code = CloneResult::kWriteFailed;
                          r.operation = CloneOperation::kWrite;
                      },
                      "The port stopped working: the adapter was unplugged, or it failed.", ""},
        DiagnosisCase{"AMalformedFrameIsTheRadiosNotTheLines",
                      [](dst_CDrv_Result& r, FakePortFacts&) { r.code = CloneResult::kFrame; }, "",
                      ""},
        DiagnosisCase{"Success",
                      [](dst_CDrv_Result& r, FakePortFacts&) { r.code = CloneResult::kOk; }, "",
                      ""}),
    [](const testing::TestParamInfo<DiagnosisCase>& info) { return std::string(info.param.name); });

TEST(CloneErrorMessage, TheDiagnosisEndsTheMessageAfterTheHints) {
    cmcGTex gtex;
    ASSERT_TRUE(gtex.SetSourceFile(BinPath("KTV818X.OVL").string()));
    const datPortProblem none;
    // With no port problem this is the message without any diagnosis. The call below passes the
    // diagnosis as its last argument, and it must appear after the plain text and one empty line.
    const std::string plain = ComposeCloneError(gtex, CloneResult::kTimeOut, 9, none);
    EXPECT_EQ(ComposeCloneError(gtex, CloneResult::kTimeOut, 9, none, false, "Radio off."),
              plain + "\n\nRadio off.");
}

}  // namespace

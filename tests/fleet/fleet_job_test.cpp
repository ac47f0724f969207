// Fleet jobs end to end: the real serial backend over pseudo-terminals, a simulated radio on each
// port, all on the one event loop, with the job log and the backups in temporary folders.
#include "fleet/fleet_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "fleet/fleet_merge.h"
#include "fleet/fleet_texts.h"
#include "model/eeprom.h"
#include "model/id_codec.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/posix_serial.h"
#include "support/controller_rig.h"
#include "support/model_clone_file.h"
#include "support/radio_sim_process.h"

namespace {

// Each simulated radio gets port kFirstPort plus its index, named "COM" followed by that number.
constexpr int kFirstPort = 21;
constexpr int32_t kModelType = 1;
// Upper bound in milliseconds for one run of the event loop, that is two minutes.
constexpr uint32_t kJobLimitMs = 120000;
constexpr int32_t kMarkAddress = 0x1000;  // inside the write ranges: the template's and the radios'
// The byte at kMarkAddress tells template bytes from a radio's own: a written image should hold
// 'T', a backup 'R'.
constexpr uint8_t kTemplateMark = 'T';
constexpr uint8_t kRadioMark = 'R';
// The template was read from a radio of the fleet: it holds that radio's identities, which must
// reach no other radio.
constexpr const char* kTemplateMmsi = "211000001";
constexpr const char* kTemplateAtis = "9211000001";
// Rows of the table pair up by index: row i has key kKeys[i] and MMSI kMmsis[i].
const std::vector<std::string> kKeys = {"boat-01", "boat-02", "boat-03", "boat-04"};
const std::vector<std::string> kMmsis = {"211234560", "211234570", "211234580", "211234590"};

// Hears the job: remembers what each radio went through, and lets a test act on a change.
class Recorder : public indFleetJob::Watcher {
public:
    explicit Recorder(indFleetJob& job) : m_job(job) {}
    // Called by the job on every change to a radio. States are recorded only when they differ from
    // the last one seen, so repeated notices collapse into one step.
    void RadioChanged(size_t index) override {
        const datFleetRadio& radio = m_job.Radio(index);
        // Grown on demand, so a notice for a later index can come first.
        if (states.size() <= index) states.resize(index + 1);
        if (states[index].empty() || states[index].back() != radio.state)
            states[index].push_back(radio.state);
        const auto working = [](const std::vector<clsFleetRadioState>& seen) {
            const clsFleetRadioState last = seen.back();
            return last == clsFleetRadioState::kWriting || last == clsFleetRadioState::kVerifying;
        };
        // busy counts radios whose latest state is writing or verifying; its peak shows whether
        // the ports worked at the same time.
        const auto busy = std::count_if(states.begin(), states.end(), [&](const auto& seen) {
            return !seen.empty() && working(seen);
        });
        mostWritingAtOnce = std::max(mostWritingAtOnce, static_cast<size_t>(busy));
        // The callback runs after the bookkeeping, so a test acting on the job from here (Answer,
        // Cancel) acts after this change is recorded.
        if (onChange) onChange(index, radio);
    }
    // Run waits for this flag; a test that runs again must reset it.
    void JobEnded() override { ended = true; }

    std::vector<std::vector<clsFleetRadioState>> states;
    size_t mostWritingAtOnce = 0;
    bool ended = false;
    std::function<void(size_t, const datFleetRadio&)> onChange;

private:
    // m_job is declared before m_recorder in the fixture, so the job is built before the recorder
    // and outlives it.
    indFleetJob& m_job;
};

class FleetJobOverPty : public testing::Test {
protected:
    FleetJobOverPty() {
        Main().Setup(nullptr, {"ktv818x"});
        // A model type of class B with ATIS.
        Main().ChangeModel(kModelType, false);
        cmcEeprom image;
        image.Assign(Main().TemplateImage());
        image.SetByte(kMarkAddress, kTemplateMark);
        PutImageIdentity(image, kSelfIdAddress, kTemplateMmsi, kSelfIdDigits);
        PutImageIdentity(image, kAtisIdAddress, kTemplateAtis, kAtisIdDigits);
        EXPECT_EQ(SaveModelCloneFile(Path("template.icf"), image), CloneFileResult::kOk);
        // After the header, each line gives key and MMSI, then an ATIS that only row 1 fills; the
        // other rows end with an empty field.
        WriteTable("key,mmsi,atis\n" + Row(0) + ",\n" + Row(1) + ",9211234570\n" + Row(2) + ",\n" +
                   Row(3) + ",\n");
    }

    static std::string Row(size_t i) { return kKeys[i] + "," + kMmsis[i]; }
    indMain& Main() { return m_rig.Main(); }
    std::string Path(const std::string& name) { return (m_rig.documents / name).string(); }
    // The simulator saves what it was written to this file, so a missing file means nothing was
    // written to that radio.
    std::string Written(size_t radio) { return Path("written-" + std::to_string(radio) + ".icf"); }
    void WriteTable(const std::string& text) { std::ofstream(Path("radios.csv")) << text; }

    // A radio of the template's model holding the template's memory with a mark of its own and
    // the identities given, on its own port.
    void StartRadio(const std::string& mmsi = "", const std::string& atis = "",
                    std::vector<std::string> arguments = {}) {
        // The index is the number of simulators so far; it names the image file, the written file
        // and the port.
        const size_t index = m_sims.size();
        cmcEeprom image;
        image.Assign(Main().TemplateImage());
        image.SetByte(kMarkAddress, kRadioMark);
        // Without mmsi or atis the field stays as Main's template image holds it, not as
        // template.icf, which carries the template identities.
        if (!mmsi.empty()) PutImageIdentity(image, kSelfIdAddress, mmsi, kSelfIdDigits);
        if (!atis.empty()) PutImageIdentity(image, kAtisIdAddress, atis, kAtisIdDigits);
        const std::string file = Path("radio-" + std::to_string(index) + ".icf");
        ASSERT_EQ(SaveModelCloneFile(file, image), CloneFileResult::kOk);
        // The defaults go in front of the caller's arguments, and the image and save-written
        // options go at the end.
        arguments.insert(arguments.begin(), {"--model-type", std::to_string(kModelType)});
        arguments.insert(arguments.end(),
                         {"--flags", "2", "--image", file, "--save-written", Written(index)});
        const int port = kFirstPort + static_cast<int>(index);
        m_sims.push_back(
            std::make_unique<RadioSimProcess>(m_rig.documents.path(), port, arguments));
        // On failure the simulator's log is printed to show why it did not start.
        ASSERT_TRUE(m_sims.back()->IsReady()) << m_sims.back()->Log();
        // Every port uses the one shared serial backend.
        m_ports.push_back({"COM" + std::to_string(port), port, &m_serial});
    }

    void Prepare() {
        const datFleetSetup setup =
            m_job.Prepare(Path("template.icf"), Path("radios.csv"), m_logPath);
        // Only the first line of the setup's messages is shown when preparing fails.
        ASSERT_TRUE(setup.Ok()) << (setup.lines.empty() ? "" : setup.lines[0]);
    }

    // Prepares again on each call, so a test can run the same job a second time once it has reset
    // the recorder.
    void Run(const datFleetOptions& options = {}) {
        ASSERT_NO_FATAL_FAILURE(Prepare());
        ASSERT_TRUE(m_job.Start(m_ports, options, &m_recorder));
        // If the job does not end in time, every simulator's log is attached to the failure.
        EXPECT_TRUE(m_loop.RunUntil([&] { return m_recorder.ended; }, kJobLimitMs)) << Logs();
    }

    std::string Logs() const {
        std::string logs;
        for (const auto& sim : m_sims)
            logs += sim->Log();
        return logs;
    }

    const datFleetRadio& Radio(size_t i) { return m_job.Radio(i); }
    std::string Reason(size_t i) { return FleetReasonText(m_rig.GTex(), Radio(i)); }

    std::vector<datFleetLogEntry> LogEntries() {
        std::ifstream file(m_logPath, std::ios::binary);
        // The whole log is read and parsed at once; a parse failure is reported but the entries
        // parsed so far are still returned.
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        std::vector<datFleetLogEntry> entries;
        EXPECT_TRUE(ReadFleetLog(text, entries).Ok());
        return entries;
    }

    // Members are built in this order: the loop needs the clock, the rig needs serial, loop and
    // clock, the job needs the rig's Main, and the recorder needs the job.
    cmcSteadyClock m_clock;
    cmcEventLoop m_loop{m_clock};
    cmcPosixSerialBackend m_serial;
    ControllerRig m_rig{m_serial, m_loop, m_clock};
    indFleetJob m_job{Main(), m_rig.GTex(), m_loop, m_clock};
    Recorder m_recorder{m_job};
    std::vector<std::unique_ptr<RadioSimProcess>> m_sims;
    std::vector<datFleetPortSpec> m_ports;
    // Built after m_rig, so Path can use the rig's documents folder.
    std::string m_logPath = Path("radios.log.csv");
};

class FleetOfRadios : public FleetJobOverPty, public testing::WithParamInterface<size_t> {};

TEST_P(FleetOfRadios, EveryRadioGetsTheTemplateWithItsOwnIdentitiesAtOnce) {
    const size_t count = GetParam();
    for (size_t i = 0; i < count; ++i)
        ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_TRUE(m_job.AllDone());
    // Every radio was writing or verifying at some single moment.
    EXPECT_EQ(m_recorder.mostWritingAtOnce, count) << "the ports work side by side";

    const std::vector<datFleetLogEntry> log = LogEntries();
    // Two entries per radio: one as its write begins and one with its verdict.
    ASSERT_EQ(log.size(), 2 * count) << "a line as each write begins, and its verdict";
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_recorder.states[i],
                  (std::vector<clsFleetRadioState>{
                      clsFleetRadioState::kReading, clsFleetRadioState::kWaiting,
                      clsFleetRadioState::kWriting, clsFleetRadioState::kVerifying,
                      clsFleetRadioState::kVerified}));
        // In the order of the ports.
        EXPECT_EQ(Radio(i).key, kKeys[i]);
        cmcEeprom written;
        ASSERT_EQ(LoadModelCloneFile(Written(i), written), CloneFileResult::kOk);
        EXPECT_EQ(written.GetByte(kMarkAddress), kTemplateMark);
        EXPECT_EQ(ImageIdentity(written, kSelfIdAddress, kSelfIdDigits), kMmsis[i]);
        // Only row 1 gives an ATIS identity; the template's is never copied.
        EXPECT_EQ(ImageIdentity(written, kAtisIdAddress, kAtisIdDigits), i == 1 ? "9211234570" : "")
            << "the row's ATIS identity or the radio's own none, never the template's";

        const auto verdict = std::find_if(log.begin(), log.end(), [&](const datFleetLogEntry& e) {
            return e.key == kKeys[i] && e.verdict == clsFleetVerdict::kVerified;
        });
        ASSERT_NE(verdict, log.end());
        EXPECT_EQ(verdict->port, "COM" + std::to_string(kFirstPort + static_cast<int>(i)));
        EXPECT_EQ(verdict->mmsiBefore, "");
        EXPECT_EQ(verdict->mmsiAfter, kMmsis[i]);
        // The backup named is the radio's memory as it was read.
        cmcEeprom backup;
        ASSERT_EQ(LoadModelCloneFile(verdict->backup, backup), CloneFileResult::kOk);
        EXPECT_EQ(backup.GetByte(kMarkAddress), kRadioMark);
    }
}

INSTANTIATE_TEST_SUITE_P(TwoAndFour, FleetOfRadios, testing::Values(size_t{2}, size_t{4}));

TEST_F(FleetJobOverPty, ARadioHoldingAnotherIdentityIsRefusedAndNothingIsWrittenToIt) {
    ASSERT_NO_FATAL_FAILURE(StartRadio("232000001"));
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(StartRadio("", "9232000001"));
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(Radio(0).state, clsFleetRadioState::kRefused);
    // The radio holding a foreign MMSI is refused, and its row goes to the next radio.
    EXPECT_EQ(Reason(0), "identity: the radio holds MMSI 232000001");
    EXPECT_FALSE(std::filesystem::exists(Written(0)));
    // The row the refused radio would have had goes to the next radio.
    EXPECT_EQ(Radio(1).state, clsFleetRadioState::kVerified);
    EXPECT_EQ(Radio(1).key, kKeys[0]);
    // A radio with an ATIS identity takes no row that gives another.
    EXPECT_EQ(Radio(2).key, "");
    EXPECT_EQ(Radio(2).state, clsFleetRadioState::kRefused);
    EXPECT_EQ(Reason(2), "identity: the radio holds ATIS identity 9232000001");
    EXPECT_FALSE(std::filesystem::exists(Written(2)));
    // Rows are left undone, so the job is not all done.
    EXPECT_FALSE(m_job.AllDone());

    const std::vector<datFleetLogEntry> log = LogEntries();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].verdict, clsFleetVerdict::kRefused);
    EXPECT_EQ(log[0].mmsiBefore, "232000001");
    EXPECT_EQ(log[0].reason, "identity: the radio holds MMSI 232000001");
}

TEST_F(FleetJobOverPty, ChangingIdentitiesWhenAllowedAndARadioThatIsItsRowsRadio) {
    ASSERT_NO_FATAL_FAILURE(StartRadio("232000001"));
    // Holds the MMSI of the third row: it is that row's radio, whatever the order.
    ASSERT_NO_FATAL_FAILURE(StartRadio(kMmsis[2]));
    // With identity changes allowed, radio 0 is overwritten with row 0's MMSI, and radio 1 is
    // matched to row 2 because it already holds that row's MMSI.
    ASSERT_NO_FATAL_FAILURE(Run({.allowIdentityChange = true}));
    EXPECT_TRUE(m_job.AllDone());
    EXPECT_EQ(Radio(0).key, kKeys[0]);
    EXPECT_EQ(Radio(0).mmsiBefore, "232000001");
    EXPECT_EQ(Radio(0).mmsiAfter, kMmsis[0]);
    EXPECT_EQ(Radio(1).key, kKeys[2]);
}

TEST_F(FleetJobOverPty, FaultsOnOneRadioDoNotStopTheOthers) {
    // The fault names are passed through to the simulator, which acts them out.
    ASSERT_NO_FATAL_FAILURE(StartRadio("", "", {"--fault", "corrupt-store"}));
    ASSERT_NO_FATAL_FAILURE(StartRadio("", "", {"--fault", "hang-up-in-write"}));
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(Run());

    // The radio accepted the write but holds a byte of it inverted.
    EXPECT_EQ(Radio(0).state, clsFleetRadioState::kFailed);
    EXPECT_EQ(Radio(0).reason, clsFleetReason::kVerifyDiffers);
    ASSERT_EQ(Radio(0).differences.size(), 1u);
    // Pulled in the middle of its write: the port is gone, the radio half written.
    EXPECT_EQ(Radio(1).state, clsFleetRadioState::kFailed);
    EXPECT_TRUE(Radio(1).partlyWritten);
    // The reason names the backup, so the half-written radio can be restored from it.
    EXPECT_NE(Reason(1).find(Radio(1).backup), std::string::npos) << Reason(1);
    EXPECT_FALSE(std::filesystem::exists(Written(1)));
    EXPECT_EQ(Radio(2).state, clsFleetRadioState::kVerified);

    const std::vector<datFleetLogEntry> log = LogEntries();
    const auto failed = std::find_if(log.begin(), log.end(), [](const datFleetLogEntry& e) {
        return e.key == kKeys[0] && e.verdict == clsFleetVerdict::kFailed;
    });
    ASSERT_NE(failed, log.end());
    EXPECT_EQ(failed->reason, "verify: the radio does not hold what was written");
    EXPECT_EQ(failed->differences, Radio(0).differences[0]);
}

TEST_F(FleetJobOverPty, APortThatIsGoneIsTakenOutAndThePortsAfterItGoOn) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    // Unplugged before the job: no device answers to the port.
    const int gone = kFirstPort + 8;
    // Added between two StartRadio calls, this port becomes the job's radio 1, so the second
    // simulator is the job's radio 2 while its files still use index 1.
    m_ports.push_back({"COM" + std::to_string(gone), gone, &m_serial});
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(Run());

    EXPECT_EQ(Radio(1).state, clsFleetRadioState::kFailed);
    // The port fails when it is opened, so nothing is read and no backup is made.
    EXPECT_EQ(Radio(1).code, CloneResult::kPortOpen);
    EXPECT_EQ(Radio(1).key, "") << "a port that read nothing takes no row";
    EXPECT_EQ(Radio(1).backup, "");
    for (const size_t i : {0u, 2u})
        EXPECT_EQ(Radio(i).state, clsFleetRadioState::kVerified) << i;
    // The rows go to the radios read, in the order of their ports.
    EXPECT_EQ(Radio(0).key, kKeys[0]);
    EXPECT_EQ(Radio(2).key, kKeys[1]);
    EXPECT_FALSE(m_job.AllDone());
}

TEST_F(FleetJobOverPty, ALogThatCannotBeWrittenStopsTheJobBeforeTheNextRadio) {
    const std::filesystem::path logFolder = m_rig.documents / "logs";
    std::filesystem::create_directory(logFolder);
    // The log goes in a folder of its own, so replacing that folder with a file makes every later
    // log write fail.
    m_logPath = (logFolder / "fleet.csv").string();
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    // The first radio is confirmed; the second waits for its answer while the first is written,
    // and the log's folder goes before the first radio's verdict.
    m_recorder.onChange = [&](size_t index, const datFleetRadio& radio) {
        // Only radio 0 gets its confirmation, so radio 1 keeps waiting while radio 0 is written.
        if (index == 0 && radio.awaitingAnswer) m_job.Answer(0, true);
        // Once radio 0 is verifying, a file takes the log folder's name, so radio 0's verdict
        // cannot be logged.
        if (index == 0 && radio.state == clsFleetRadioState::kVerifying) {
            std::filesystem::remove_all(logFolder);
            std::ofstream(logFolder) << "a file in the way";
        }
    };
    ASSERT_NO_FATAL_FAILURE(Run({.confirmEach = true}));
    EXPECT_TRUE(m_job.LogFailed());
    EXPECT_EQ(Radio(0).state, clsFleetRadioState::kVerified);
    // The failed log stops the job, so radio 1 is cancelled and never written.
    EXPECT_EQ(Radio(1).state, clsFleetRadioState::kCancelled);
    EXPECT_EQ(Radio(1).reason, clsFleetReason::kLogFailed);
    EXPECT_FALSE(std::filesystem::exists(Written(1)));
}

TEST_F(FleetJobOverPty, RadiosOfAnotherModelTypeOrMemoryRevisionAreRefusedUnread) {
    // These arguments come after the defaults StartRadio puts in front, and the reasons below show
    // the simulator takes them.
    ASSERT_NO_FATAL_FAILURE(StartRadio("", "", {"--model-type", "3"}));
    ASSERT_NO_FATAL_FAILURE(StartRadio("", "", {"--memory-revision", "1005"}));
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(Reason(0), "model: the radio is of model type 3, the template of model type 1");
    EXPECT_EQ(Reason(1), "revision: the radio's memory revision is 1005, the template's 1000");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Radio(i).state, clsFleetRadioState::kRefused);
        // Both radios are refused before any reading, so no backup exists.
        EXPECT_EQ(Radio(i).backup, "") << "nothing was read";
    }
}

TEST_F(FleetJobOverPty, CancelStopsEveryPortAndTheRowsStayToDo) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    m_recorder.onChange = [&](size_t index, const datFleetRadio& radio) {
        // The cancel comes from inside the job's own notice, once radio 1 has started reading.
        if (index == 1 && radio.state == clsFleetRadioState::kReading) m_job.Cancel();
    };
    ASSERT_NO_FATAL_FAILURE(Run());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Radio(i).state, clsFleetRadioState::kCancelled);
        EXPECT_FALSE(std::filesystem::exists(Written(i)));
    }
    // The callback and flag are cleared so the second Run goes to the end; the rows were kept, so
    // radio 0 now gets the first row.
    m_recorder.onChange = nullptr;
    m_recorder.ended = false;
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_TRUE(m_job.AllDone());
    EXPECT_EQ(Radio(0).key, kKeys[0]);
}

}  // namespace

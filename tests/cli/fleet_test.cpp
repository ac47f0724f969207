// ktv818x-cli fleet against simulated radios on pseudo-terminals, as a dealer runs it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/cli_process.h"
#include "support/radio_sim_process.h"
#include "support/test_paths.h"

namespace {

// Ports count up from 31. The expected output prints port 31 as COM31 and port 32 as COM32, so
// radio i sits on kFirstPort + i.
constexpr int kFirstPort = 31;
// Job table: a header, then one row per boat pairing a key with an MMSI. A radio that is refused
// takes no row: in the identity test, COM31 is refused and boat-01 goes to COM32.
constexpr const char* kTable = "key,mmsi\nboat-01,211234560\nboat-02,211234570\n";

// Builds template.icf from model_00.icf with international channel comment 48 set to FLEET, then
// writes the job table. Reading FLEET back from a radio's written image shows that the template's
// channels reached it.
class CliFleet : public testing::Test {
protected:
    CliFleet() {
        const datCliRun set = Run({"set", BinPath("initial/model_00.icf").string(),
                                   "CT_IntCh.CL_ChList_Comment[48]=FLEET", "-o", "template.icf"});
        // A failed template is only recorded here, and the tests then fail on their own checks.
        EXPECT_EQ(set.status, 0) << set.err;
        Write("radios.csv", kTable);
    }

    // Binary mode keeps each table's line endings exactly as the test wrote them.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_folder / name, std::ios::binary) << text;
    }

    // A radio of the template's model type (0, class B) on the next port; its memory holds the
    // identity given.
    void StartRadio(const std::string& mmsi = "", std::vector<std::string> arguments = {}) {
        // The index is the number of radios already started, so the first radio is 0. The same
        // index names its image (radio-0.icf), its port (31) and its saved-written file.
        const size_t index = m_sims.size();
        const std::string image = "radio-" + std::to_string(index) + ".icf";
        // With no MMSI the image is a plain copy and the radio holds no identity. Otherwise set
        // writes CL_ComDsc_SelfId into a new image, so the radio already holds that MMSI.
        if (mmsi.empty()) {
            std::filesystem::copy_file(BinPath("initial/model_00.icf"), m_folder / image);
        } else {
            // A failed ASSERT returns only from this helper. That is why callers wrap StartRadio
            // in ASSERT_NO_FATAL_FAILURE: it stops the test as well.
            ASSERT_EQ(Run({"set", BinPath("initial/model_00.icf").string(),
                           "CL_ComDsc_SelfId=" + mmsi, "-o", image})
                          .status,
                      0);
        }
        // The caller's arguments come first, then the fixed ones. The --save-written file is how
        // the tests check what a radio was sent, and whether it was written at all.
        arguments.insert(arguments.end(), {"--flags", "2", "--image", (m_folder / image).string(),
                                           "--save-written", Written(index)});
        m_sims.push_back(std::make_unique<RadioSimProcess>(
            m_folder.path(), kFirstPort + static_cast<int>(index), arguments));
        // Every later step talks to this radio, so a simulator that never got ready ends the
        // helper and shows its log.
        ASSERT_TRUE(m_sims.back()->IsReady()) << m_sims.back()->Log();
    }

    // Returns the fleet command line without running it, so a test can pass it to Run or
    // RunCliSignalledWhen. It adds one --port per started radio in start order (two radios give
    // --port 31 --port 32), then the caller's options.
    std::vector<std::string> Fleet(std::vector<std::string> options = {}) {
        std::vector<std::string> arguments = {"fleet", "template.icf", "radios.csv"};
        for (size_t i = 0; i < m_sims.size(); ++i)
            arguments.insert(arguments.end(), {"--port", std::to_string(kFirstPort + i)});
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    }

    datCliRun Run(const std::vector<std::string>& arguments, const std::string& input = "") {
        return RunCli(arguments, m_folder.path(), input);
    }
    std::string Written(size_t radio) const {
        return (m_folder / ("written-" + std::to_string(radio) + ".icf")).string();
    }
    std::string SelfId(const std::string& file) {
        return Run({"get", file, "CL_ComDsc_SelfId"}).out;
    }
    // The job log the CLI keeps in the folder. The table-error test expects it to read as empty
    // when no log was written.
    std::string Log() const { return ReadFile(m_folder / "radios.log.csv"); }

    TempFolder m_folder;
    // The simulators are held through pointers so one can be reset and replaced on the same port,
    // as the resume test does for radio 1.
    std::vector<std::unique_ptr<RadioSimProcess>> m_sims;
};

TEST_F(CliFleet, TwoRadiosAreProgrammedAndVerifiedAndTheLogTellsIt) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    // --yes means no confirmation is read from the terminal. Both radios start with no MMSI, so
    // each takes the next row of the table.
    const datCliRun run = Run(Fleet({"--yes", "--high-speed"}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "COM31: boat-01 (MMSI 211234560): verified\n"
              "COM32: boat-02 (MMSI 211234570): verified\n");
    // Each written image holds its own row's MMSI, so the rows went to the radios in port order.
    EXPECT_EQ(SelfId(Written(0)), "211234560\n");
    EXPECT_EQ(SelfId(Written(1)), "211234570\n");
    // The FLEET marker shows that the template's channels were written too, not only the identity.
    EXPECT_EQ(Run({"get", Written(1), "CT_IntCh.CL_ChList_Comment[48]"}).out, "FLEET\n");

    const std::string log = Log();
    // rfind with position 0 returns 0 only when the log begins with this header, which makes it a
    // prefix test. Log lines end in CRLF.
    EXPECT_EQ(log.rfind("time,port,key,mmsi_before,mmsi_after,atis_after,backup,verdict,reason,"
                        "differences\r\n",
                        0),
              0u)
        << log;
    // This radio held no MMSI, so mmsi_before is empty. atis_after is empty as well, since the
    // table has no atis column.
    EXPECT_NE(log.find(",COM31,boat-01,,211234560,,"), std::string::npos) << log;
    EXPECT_NE(log.find(",verified,,\r\n"), std::string::npos) << log;
}

TEST_F(CliFleet, TheRowIsConfirmedForEachRadioOnTheTerminal) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    // Without --yes, each radio's row is confirmed on standard input in port order: "yes" for
    // COM31, "no" for COM32. With one radio refused, fleet is expected to exit 22.
    const datCliRun run = Run(Fleet(), "yes\nno\n");
    EXPECT_EQ(run.status, 22) << run.err;
    EXPECT_NE(run.err.find("COM31: the radio holds no MMSI. Write it as boat-01, MMSI 211234560?"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("COM32: boat-02 (MMSI 211234570): refused: not confirmed"),
              std::string::npos)
        << run.out;
    // Only the confirmed radio was written. The refused radio's saved-written file never appears.
    EXPECT_TRUE(std::filesystem::exists(Written(0)));
    EXPECT_FALSE(std::filesystem::exists(Written(1)));
}

TEST_F(CliFleet, ARadioHoldingAnotherMmsiIsRefusedAndTheOthersAreDone) {
    // The first radio already holds an MMSI that is not in the table, so fleet must not overwrite
    // it.
    ASSERT_NO_FATAL_FAILURE(StartRadio("232000001"));
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    const datCliRun run = Run(Fleet({"-y"}));
    EXPECT_EQ(run.status, 22) << run.err;
    EXPECT_NE(run.out.find("COM31: refused: identity: the radio holds MMSI 232000001\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("COM32: boat-01 (MMSI 211234560): verified"), std::string::npos)
        << run.out;
    // Refused on identity, the first radio is never written.
    EXPECT_FALSE(std::filesystem::exists(Written(0)));
}

TEST_F(CliFleet, TablesAndLogsThatCannotBeUsedStopTheJobBeforeAnyRadioIsTouched) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    struct Case {
        const char* name;
        std::string table;
        std::string log;
        int status;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"an MMSI of eight digits", "key,mmsi\nboat-01,21123456\n", "", 65,
         "line 2 (boat-01): \"21123456\" is not an MMSI of nine digits"},
        {"one MMSI twice", "key,mmsi\nb1,211234560\nb2,211 234 560\n", "", 65,
         "line 3 (b2): the MMSI 211234560 is on line 2 too"},
        {"a key twice", "key,mmsi\nb1,211234560\nb1,211234570\n", "", 65,
         "line 3: the key b1 is on line 2 too"},
        {"a coast station's MMSI", "key,mmsi\nb1,002111234\n", "", 65,
         "line 2 (b1): 002111234 is the MMSI of a coast station, which no radio holds as its own"},
        {"a MID no country has", "key,mmsi\nb1,299123456\n", "", 65,
         "line 2 (b1): the MMSI 299123456 cannot be right: MID 299 is not allocated"},
        {"no mmsi column", "key,name\nb1,x\n", "", 65, "names a column \"name\""},
        {"ATIS on a model without it", "key,mmsi,atis\nb1,211234560,9211234560\n", "", 65,
         "radios of the template's model type do not have"},
        {"a log that is another file", kTable, "Name,MMSI\nHarbour,002111234\n", 65,
         "not a job log"},
    };
    for (const Case& c : cases) {
        Write("radios.csv", c.table);
        // The log is removed before each case so one case's log cannot carry into the next. A case
        // that tests a foreign log writes one.
        std::filesystem::remove(m_folder / "radios.log.csv");
        if (!c.log.empty()) Write("radios.log.csv", c.log);
        const datCliRun run = Run(Fleet({"-y"}));
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << "\n" << run.err;
        // Whatever was there before is left as it was: no log stays no log, and a foreign file
        // stays byte for byte.
        EXPECT_EQ(ReadFile(m_folder / "radios.log.csv"), c.log) << c.name;
    }
    // The simulator never logged a model request, so none of the bad tables or logs led to the
    // radio being contacted.
    EXPECT_EQ(m_sims[0]->Log().find("model request"), std::string::npos)
        << "no radio was asked anything\n"
        << m_sims[0]->Log();

    // The good table is restored, so each of the last runs fails only on the file or port it
    // names.
    Write("radios.csv", kTable);
    EXPECT_EQ(Run({"fleet", "missing.icf", "radios.csv", "-p", "31"}).status, 66);
    EXPECT_EQ(Run({"fleet", "template.icf", "missing.csv", "-p", "31"}).status, 65);
    EXPECT_EQ(Run({"fleet", "template.icf", "radios.csv"}).status, 64) << "no port";
    // Port 31 given as a number and again as COM31 counts as the same port given twice.
    EXPECT_EQ(Run({"fleet", "template.icf", "radios.csv", "-p", "31", "-p", "COM31"}).status, 64)
        << "a port twice";
}

TEST_F(CliFleet, AJobKilledHalfWayIsResumedByTheSameCommand) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    // The second radio moves its bytes at the real line rate: it is still being read when the
    // first is verified and the job is killed.
    ASSERT_NO_FATAL_FAILURE(StartRadio("", {"--pace"}));
    // The job is killed with SIGKILL once the job log holds a verified line. The paced second
    // radio is still being read at that moment, so the kill lands halfway through the job.
    const datCliRun killed = RunCliSignalledWhen(Fleet({"-y"}), m_folder.path(), SIGKILL, [&] {
        return Log().find(",verified,") != std::string::npos;
    });
    // A run ended by a signal reports status -1 rather than an exit code.
    EXPECT_EQ(killed.status, -1) << "killed, not ended";
    EXPECT_FALSE(std::filesystem::exists(Written(1)));

    // The same command again, with the second radio now on a fast line: the first radio is left
    // as it is, the second gets the row that is left.
    m_sims[1].reset();
    m_sims[1] = std::make_unique<RadioSimProcess>(
        m_folder.path(), kFirstPort + 1,
        std::vector<std::string>{"--flags", "2", "--image", (m_folder / "radio-1.icf").string(),
                                 "--save-written", Written(1)});
    ASSERT_TRUE(m_sims[1]->IsReady());
    // The first radio's written file is timestamped before the resume, so any rewrite of it would
    // change the time.
    const std::filesystem::file_time_type firstWrite = std::filesystem::last_write_time(Written(0));
    const datCliRun resumed = Run(Fleet({"-y"}));
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    // "done before" shows the job log from the killed run was read and the first radio was
    // skipped.
    EXPECT_NE(resumed.out.find("COM31: boat-01 (MMSI 211234560): done before"), std::string::npos)
        << resumed.out;
    EXPECT_NE(resumed.out.find("COM32: boat-02 (MMSI 211234570): verified"), std::string::npos)
        << resumed.out;
    EXPECT_EQ(std::filesystem::last_write_time(Written(0)), firstWrite) << "written once";
    EXPECT_EQ(SelfId(Written(1)), "211234570\n");
}

}  // namespace

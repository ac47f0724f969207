// info, read and write against the radio simulator on a pseudo-terminal, as a user runs them.
#include <gtest/gtest.h>

#include <algorithm>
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

// The same port twice: kPort as a number for the simulator, kPortText as the text given to --port
// and -p.
constexpr int kPort = 9;
constexpr const char* kPortText = "9";
// The cell whose comment the constructor sets to RADIO. Reading it back shows which image a file
// holds: RADIO for the radio's own image, MAYDAY for the edited one.
constexpr const char* kMarkedCell = "CT_IntCh.CL_ChList_Comment[48]";

class CliClone : public testing::Test {
protected:
    // Runs the program's set command before every test, so radio.icf exists in the test's own
    // folder before any simulator starts.
    CliClone() {
        // The radio holds a new document with one comment changed, so that its image is known.
        const datCliRun set = Run({"set", BinPath("initial/model_00.icf").string(),
                                   std::string(kMarkedCell) + "=RADIO", "-o", "radio.icf"});
        EXPECT_EQ(set.status, 0) << set.err;
    }

    // The caller's options come first and the fixed ones are appended. The simulator serves
    // radio.icf and saves any image written to it as written.icf.
    void StartSim(std::vector<std::string> arguments = {}) {
        // Model type 0, as in the radio's image, is a radio of model class B.
        arguments.insert(arguments.end(),
                         {"--flags", "2", "--image", (m_folder / "radio.icf").string(),
                          "--save-written", Written().string()});
        m_sim = std::make_unique<RadioSimProcess>(m_folder.path(), kPort, arguments);
        ASSERT_TRUE(m_sim->IsReady()) << m_sim->Log();
    }

    // input is fed to standard input, which is how the tests answer the confirmation questions.
    datCliRun Run(const std::vector<std::string>& arguments, const std::string& input = "") {
        return RunCli(arguments, m_folder.path(), input);
    }
    // Returns get's output with its trailing newline, which is why expected values end in "\n".
    std::string Get(const std::string& file, const std::string& binding) {
        return Run({"get", file, binding}).out;
    }
    // The simulator's save target. Tests treat its absence as proof that nothing was written to
    // the radio.
    std::filesystem::path Written() const { return m_folder / "written.icf"; }

    TempFolder m_folder;
    // Resetting ends the simulator. Tests reset it before starting another, and before reading
    // written.icf after a write.
    std::unique_ptr<RadioSimProcess> m_sim;
};

TEST_F(CliClone, InfoPrintsTheRadiosModelInformation) {
    StartSim({"--revision", "2.01B", "--comment", "DOCK 7"});
    const datCliRun run = Run({"info", "--port", kPortText});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("2.01B\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("DOCK 7"), std::string::npos) << run.out;
    // The first newline must be the one that ends the first line holding ": ". For "Model: X\n…",
    // both positions are 8, so the first output line is already a row.
    EXPECT_EQ(run.out.find('\n'),
              run.out.find(": ") + run.out.substr(run.out.find(": ")).find('\n'))
        << "one line per row";
}

TEST_F(CliClone, ReadSavesTheRadiosImageAtBothSpeeds) {
    // The same read runs at both speeds, each against a fresh simulator. Only the high-speed run
    // may leave "line speed 38400" in the simulator's log.
    for (const bool high : {false, true}) {
        StartSim();
        std::vector<std::string> arguments{"read", "got.icf", "-p", kPortText, "--yes"};
        if (high) arguments.push_back("--high-speed");
        const datCliRun run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "") << "no progress bar when standard error is no terminal";
        EXPECT_EQ(Run({"check", "got.icf"}).out, "got.icf: ok\n");
        EXPECT_EQ(Get("got.icf", kMarkedCell), "RADIO\n");
        EXPECT_EQ(m_sim->Log().find("line speed 38400") != std::string::npos, high) << m_sim->Log();
        // Ends this simulator and removes the saved file so the next speed starts from nothing.
        m_sim.reset();
        std::filesystem::remove(m_folder / "got.icf");
    }
}

TEST_F(CliClone, ProgressShowsOnATerminalFromEmptyToFull) {
    StartSim();
    // Run with a terminal as standard error, so the progress bar is drawn: 32 cells, each state
    // redrawn after a carriage return. The full bar must appear after the empty one.
    const datCliRun run = RunCliOnTerminal({"read", "got.icf", "-p", kPortText}, m_folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string empty = "\r[" + std::string(32, '.') + "]   0%";
    const std::string full = "\r[" + std::string(32, '#') + "] 100%";
    const size_t first = run.err.find(empty);
    EXPECT_NE(first, std::string::npos) << run.err;
    EXPECT_NE(run.err.find(full, first), std::string::npos) << run.err;
}

TEST_F(CliClone, ReadAsksBeforeReplacingAFile) {
    StartSim();
    const std::string kept = "keep me";
    std::ofstream(m_folder / "old.icf") << kept;
    // Answering n to the replace question exits with 21 and leaves the old file byte for byte.
    // Answering y replaces it with the radio's image.
    const datCliRun run = Run({"read", "old.icf", "--port", kPortText}, "n\n");
    EXPECT_EQ(run.status, 21);
    EXPECT_EQ(ReadFile(m_folder / "old.icf"), kept);
    EXPECT_EQ(Run({"read", "old.icf", "--port", kPortText}, "y\n").status, 0);
    EXPECT_EQ(Get("old.icf", kMarkedCell), "RADIO\n");
}

TEST_F(CliClone, WriteSendsTheFileAtBothSpeedsAfterTheConfirmation) {
    // new.icf differs from the radio's image only in the marked comment, so the written image can
    // be told apart by MAYDAY.
    ASSERT_EQ(
        Run({"set", "radio.icf", std::string(kMarkedCell) + "=MAYDAY", "-o", "new.icf"}).status, 0);
    for (const bool high : {false, true}) {
        StartSim();
        // The simulator is named by its device path rather than a port number; -H is the short
        // high-speed option.
        std::vector<std::string> arguments{"write", "new.icf", "--device", m_sim->Device()};
        if (high) arguments.push_back("-H");
        // The declined write must exit 21 before anything reaches the simulator, so written.icf
        // must not exist yet.
        const datCliRun declined = Run(arguments, "no\n");
        EXPECT_EQ(declined.status, 21);
        EXPECT_FALSE(std::filesystem::exists(Written()));
        const datCliRun run = Run(arguments, "yes\n");
        EXPECT_EQ(run.status, 0) << run.err;
        m_sim.reset();
        EXPECT_EQ(Get(Written().string(), kMarkedCell), "MAYDAY\n");
        std::filesystem::remove(Written());
    }
}

TEST_F(CliClone, WriteRefusesADocumentWithErrorsBeforeOpeningThePort) {
    // An individual ID without a name is an error of the DSC ID page.
    ASSERT_EQ(Run({"set", "radio.icf", "CT_DscIndId.CL_DscIndId_Id[0]=366123456", "-o", "bad.icf"})
                  .status,
              0);
    StartSim();
    // The document's errors are found before the port is opened: status 20, the message names the
    // page key, and the simulator saves nothing.
    const datCliRun run = Run({"write", "bad.icf", "-p", kPortText, "-y"});
    EXPECT_EQ(run.status, 20);
    EXPECT_NE(run.err.find("GI_Sheet_DscIndId"), std::string::npos) << run.err;
    m_sim.reset();
    EXPECT_FALSE(std::filesystem::exists(Written()));
}

TEST_F(CliClone, EachCommandReportsAnInjectedFaultByItsCode) {
    struct Case {
        std::vector<std::string> arguments;
        const char* fault;
        int status;
    };
    // Each injected simulator fault maps to one exit status: no-answer 5, bad-checksum 6,
    // reject-write 10. Each must also print a message.
    const std::vector<Case> cases = {
        {{"info", "-p", kPortText}, "no-answer", 5},
        {{"read", "got.icf", "-p", kPortText}, "bad-checksum", 6},
        {{"write", "radio.icf", "-p", kPortText, "-y"}, "reject-write", 10},
    };
    for (const Case& c : cases) {
        StartSim({"--fault", c.fault});
        const datCliRun run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.fault << "\n" << run.err;
        EXPECT_FALSE(run.err.empty()) << "the clone error message";
        m_sim.reset();
    }
    // The read that met a bad checksum must not leave a partial got.icf.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "got.icf"));
    // No radio at all: the port cannot be opened.
    EXPECT_EQ(Run({"info", "-p", kPortText}).status, 2);
}

TEST_F(CliClone, TheLineMustBeNamed) {
    // Each is an unusable way to name the line: no port at all, port 0, a COM name that is not a
    // port, and a number past 32 bits. Each exits 64.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"info"},
                                                      {"read", "x.icf", "--port", "0"},
                                                      {"write", "radio.icf", "--port", "COM999"},
                                                      // 2^32 + 9 is no way to name port 9
                                                      {"info", "--port", "4294967305"}}) {
        const datCliRun run = Run(arguments);
        EXPECT_EQ(run.status, 64) << run.err;
    }
}

TEST_F(CliClone, ReadsAndWritesKeepBackupsThatBackupsLists) {
    StartSim();
    // The first read keeps a backup; the second, given --no-backup, keeps none.
    ASSERT_EQ(Run({"read", "got.icf", "-p", kPortText}).status, 0);
    ASSERT_EQ(Run({"read", "more.icf", "-p", kPortText, "--no-backup"}).status, 0);
    ASSERT_EQ(
        Run({"set", "radio.icf", std::string(kMarkedCell) + "=MAYDAY", "-o", "new.icf"}).status, 0);
    // The write reports its verify read as a backup that holds what was written.
    const datCliRun write = Run({"write", "new.icf", "-p", kPortText, "-y"});
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_NE(write.err.find("it holds what was written"), std::string::npos) << write.err;

    const std::filesystem::path folder = CliDataFolder(m_folder.path()) / "ktv818x" / "backups";
    const datCliRun list = Run({"backups"});
    EXPECT_EQ(list.status, 0);
    // The write's own verify read is kept too: newest first, write-back read, write, read.
    std::vector<std::string> lines;
    // Splits the listing into lines; anything after the last newline is not taken.
    for (size_t at = 0, end; (end = list.out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(list.out.substr(at, end - at));
    ASSERT_EQ(lines.size(), 3u) << list.out;
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(" UTC  model 00  "), std::string::npos) << line;
        EXPECT_NE(line.find(folder.string()), std::string::npos) << line;
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find(" write ") != std::string::npos;
                            }),
              1);
    // Pruning with default limits removes nothing here and prints nothing, and --list gives the
    // same output as plain backups.
    EXPECT_EQ(Run({"backups", "--prune"}).out, "");
    EXPECT_EQ(Run({"backups", "--list"}).out, list.out);

    // Limits of the user's choosing; the newest backup of the radio stays whatever they are.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"backups", "--prune", "--max-files", "0"},
          {"backups", "--prune", "--max-files", "2x"},
          {"backups", "--prune", "--max-days", "36501"},
          {"backups", "--max-files", "1"}}) {
        // Each bad limit exits 64 without removing anything: a zero count, a count with trailing
        // text, too many days, and a limit given without --prune.
        const datCliRun run = Run(bad);
        EXPECT_EQ(run.status, 64) << bad.back();
        EXPECT_EQ(Run({"backups"}).out, list.out) << "nothing was removed";
    }
    // With one file allowed, the newest backup stays and the two older ones, lines[1] and
    // lines[2], are removed. Each is reported as "removed <path>".
    const datCliRun pruned = Run({"backups", "--prune", "--max-files", "1"});
    EXPECT_EQ(pruned.status, 0) << pruned.err;
    for (const size_t older : {1u, 2u}) {
        // The path is taken as the last space-separated word of the listing line.
        const std::string path = lines[older].substr(lines[older].rfind(' ') + 1);
        EXPECT_NE(pruned.out.find("removed " + path + "\n"), std::string::npos) << pruned.out;
    }
    EXPECT_EQ(std::count(pruned.out.begin(), pruned.out.end(), '\n'), 2) << pruned.out;
    EXPECT_EQ(Run({"backups"}).out, lines[0] + "\n");
}

TEST_F(CliClone, TheReviewShowsEveryChangeAndNoWritesNothing) {
    ASSERT_EQ(
        Run({"set", "radio.icf", std::string(kMarkedCell) + "=MAYDAY", "-o", "new.icf"}).status, 0);
    StartSim();
    // --review shows each change before asking. The input answers y, then n; the final refusal
    // exits 21 with nothing written.
    const datCliRun declined = Run({"write", "new.icf", "-p", kPortText, "--review"}, "y\nn\n");
    EXPECT_EQ(declined.status, 21) << declined.err;
    EXPECT_NE(declined.err.find("Comment: the radio holds RADIO, writing makes it MAYDAY"),
              std::string::npos)
        << declined.err;
    EXPECT_FALSE(std::filesystem::exists(Written()));
    // --yes answers the questions, so the reviewed write goes through and the radio holds MAYDAY.
    const datCliRun run = Run({"write", "new.icf", "-p", kPortText, "--review", "--yes"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Get(Written().string(), kMarkedCell), "MAYDAY\n");
}

TEST_F(CliClone, TheVerifyFindsWhatTheRadioDidNotStore) {
    // The simulator stores something other than what it was sent. The verify read finds the
    // difference and exits 23, naming what was written and what the radio holds. --no-verify skips
    // that read, so the same write exits 0.
    StartSim({"--fault", "corrupt-store"});
    const datCliRun run = Run({"write", "radio.icf", "-p", kPortText, "-y"});
    EXPECT_EQ(run.status, 23) << run.err;
    EXPECT_NE(run.err.find(": wrote "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(", radio holds "), std::string::npos) << run.err;
    EXPECT_EQ(Run({"write", "radio.icf", "-p", kPortText, "-y", "--no-verify"}).status, 0);
}

// At the real line rate a clone takes long enough for the signal to find it running.
TEST_F(CliClone, ASignalEndsACloneCleanlyWith130) {
    StartSim({"--pace"});
    const datCliRun read =
        RunCliSignalled({"read", "got.icf", "-p", kPortText}, m_folder.path(), SIGINT, 1500);
    EXPECT_EQ(read.status, 130) << read.err;
    EXPECT_NE(read.err.find("Cloning was cancelled."), std::string::npos) << read.err;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "got.icf"));

    // A fresh radio: the last one still sends the rest of its memory.
    m_sim.reset();
    StartSim({"--pace"});
    // SIGTERM ends a write the same way as SIGINT ends a read: exit 130 and nothing saved. The
    // simulator's log must hold no "took " entry.
    const datCliRun write = RunCliSignalled({"write", "radio.icf", "-p", kPortText, "-y"},
                                            m_folder.path(), SIGTERM, 2500);
    EXPECT_EQ(write.status, 130) << write.err;
    EXPECT_FALSE(std::filesystem::exists(Written()));
    EXPECT_EQ(m_sim->Log().find("took "), std::string::npos) << m_sim->Log();
}

}  // namespace

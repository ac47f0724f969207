// doctor and --trace against the radio simulator on a pseudo-terminal, as a user runs them.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_process.h"
#include "support/radio_sim_process.h"
#include "support/test_paths.h"

namespace {

// Exit statuses the doctor gives: 69 when the line cannot be used, 5 when the cable answers but no
// radio does.
constexpr int kDoctorPort = 9;
constexpr int kUnavailableStatus = 69;
constexpr int kNoRadioStatus = 5;

// The lines of a wire log, without its header, split into their words.
std::vector<std::vector<std::string>> WireLines(const std::filesystem::path& log) {
    std::ifstream file(log);
    std::vector<std::vector<std::string>> lines;
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "# ktv818x wire log 1");
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::vector<std::string> split;
        for (std::string word; words >> word;)
            split.push_back(word);
        lines.push_back(split);
    }
    return lines;
}

// The value of a NAME=VALUE field of a wire log line, "" when it has none.
std::string Field(const std::vector<std::string>& line, const std::string& name) {
    for (const std::string& word : line) {
        if (word.rfind(name + "=", 0) == 0) return word.substr(name.size() + 1);
    }
    return "";
}

class CliDoctor : public testing::Test {
protected:
    // Fixed options are appended after the caller's. The revision is the one the doctor's report
    // must name.
    void StartSim(std::vector<std::string> arguments = {}) {
        // Model type 0 is a radio of model class B.
        arguments.insert(arguments.end(), {"--flags", "2", "--revision", "2.01B"});
        m_sim = std::make_unique<RadioSimProcess>(m_folder.path(), kDoctorPort, arguments);
        ASSERT_TRUE(m_sim->IsReady()) << m_sim->Log();
    }
    datCliRun Run(const std::vector<std::string>& arguments) {
        return RunCli(arguments, m_folder.path());
    }

    TempFolder m_folder;
    std::unique_ptr<RadioSimProcess> m_sim;
};

TEST_F(CliDoctor, AWorkingRadioPassesEveryStepAndIsNamed) {
    StartSim();
    const datCliRun run = Run({"doctor", "--port", "9"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // The report starts with the port, named COM9, and the simulator's description. It must show
    // the cable and radio steps as passed and end with the verdict.
    EXPECT_EQ(run.out.rfind("Connection check of port COM9: ktv818x radio simulator (", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("[passed]      6. Cable: The cable sends back what the program sends"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("[passed]      7. Radio: A KT-V818X answers: model type 0 ("),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("revision 2.01B, memory revision 1000."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("FAILED"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nThe radio answers: the connection works.\n"), std::string::npos);
}

TEST_F(CliDoctor, EachFaultOfTheLineGetsItsVerdictAndExitStatus) {
    struct Case {
        std::vector<std::string> sim;  // empty: no simulator, the device is named instead
        std::vector<std::string> doctor;
        int status;
        std::string step;  // the failing step's line, as far as it is fixed
        std::string fix;
    };
    TempFolder other;
    // other holds a plain file, used as a device path that is not a port.
    std::ofstream(other / "radio.icf") << "not a port";
    // A case with no simulator options starts no simulator and names a device path instead: a
    // plain file, a folder, /dev/null, or a path that does not exist. Each must fail at step 1.
    const Case cases[] = {
        {{"--cable-only"},
         {"--port", "9"},
         kNoRadioStatus,
         "[FAILED]      7. Radio: The cable answers, but the radio does not.",
         "Switch the radio on and put it in clone mode"},
        {{"--no-echo"},
         {"--port", "9"},
         kUnavailableStatus,
         "[FAILED]      6. Cable: Nothing comes back from the cable.",
         "It must be the radio's cloning cable"},
        {{},
         {"--device", (other / "radio.icf").string()},
         kUnavailableStatus,
         "[FAILED]      1. Device: " + (other / "radio.icf").string() +
             " is a file, not a serial port.",
         "Name the cable's serial device instead"},
        {{},
         {"--device", other.path().string()},
         kUnavailableStatus,
         "[FAILED]      1. Device: " + other.path().string() + " is a folder, not a serial port.",
         ""},
        {{},
         {"--device", "/dev/null"},
         kUnavailableStatus,
         "[FAILED]      1. Device: /dev/null is not a serial port.",
         ""},
        {{},
         {"--device", (other / "ttyUSB7").string()},
         kUnavailableStatus,
         "[FAILED]      1. Device: There is no device " + (other / "ttyUSB7").string() + ".",
         "Plug in the cable"},
    };
    for (const Case& each : cases) {
        // Labels each failure with the case's expected step.
        SCOPED_TRACE(each.step);
        if (!each.sim.empty()) StartSim(each.sim);
        std::vector<std::string> arguments{"doctor"};
        arguments.insert(arguments.end(), each.doctor.begin(), each.doctor.end());
        const datCliRun run = Run(arguments);
        EXPECT_EQ(run.status, each.status) << run.out << run.err;
        // The step must stand as a whole line of the report. An empty fix always matches, since
        // finding "" returns 0.
        EXPECT_NE(run.out.find("\n" + each.step + "\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(each.fix), std::string::npos) << run.out;
        // Resetting an empty pointer does nothing, so cases without a simulator pass through here
        // too.
        m_sim.reset();
    }
}

TEST_F(CliDoctor, APortHeldByAnotherProgramNamesItAndCannotBeOpened) {
    StartSim();
    // This test program holds the line as another instance of the program would.
    const int held = open(m_sim->Device().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    const datCliRun run = Run({"doctor", "--port", "9"});
    close(held);
    EXPECT_EQ(run.status, kUnavailableStatus) << run.out;
    EXPECT_NE(run.out.find("[FAILED]      4. Other programs: " + m_sim->Device() +
                           " is open in another program:\n"),
              std::string::npos)
        << run.out;
    // The report names the holder by this test program's process id.
    EXPECT_NE(run.out.find("(process " + std::to_string(getpid()) + ")\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("[FAILED]      6. Cable: " + m_sim->Device() +
                           " is in use by another program."),
              std::string::npos)
        << run.out;
}

TEST_F(CliDoctor, WithoutAPortEveryDeviceIsListedAndTheSimulatorChecked) {
    StartSim();
    // Without a port, the doctor lists every serial device by number, path and description. It
    // still finds and checks the simulator.
    const datCliRun run = Run({"doctor"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.rfind("Serial devices on this computer:\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("  9: " + m_sim->Device() + ", ktv818x radio simulator, virtual port\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("A KT-V818X answers"), std::string::npos) << run.out;
}

TEST_F(CliDoctor, TheTraceOfTheCheckHoldsItsExchangeAtTheLineSpeed) {
    StartSim();
    const datCliRun run = Run({"doctor", "--port", "9", "--trace", "check.log"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> whats;
    // In each log line, the second word is the direction and the third the kind of entry. Settings
    // lines must show baud 9600, and every sent frame must have come back as its echo.
    for (const std::vector<std::string>& line : WireLines(m_folder / "check.log")) {
        ASSERT_GE(line.size(), 3u);
        whats.push_back(line[1] + " " + line[2]);
        if (line[2] == "settings") {
            EXPECT_EQ(Field(line, "baud"), "9600");
        }
        if (line[1] == "TX") {
            EXPECT_EQ(Field(line, "echo"), "ok") << line[2];
        }
    }
    // The cable test's pattern, then the model request and the reply.
    const std::vector<std::string> expected = {"-- open",          "-- settings",    "TX raw",
                                               "-- close",         "-- open",        "-- settings",
                                               "TX model-request", "RX model-reply", "-- close"};
    EXPECT_EQ(whats, expected);
}

TEST_F(CliDoctor, AFailedInfoOnACableWithoutRadioSaysSoAfterTheMessage) {
    StartSim({"--cable-only"});
    const datCliRun run = Run({"info", "--port", "9"});
    EXPECT_EQ(run.status, kNoRadioStatus);
    const std::string paragraph =
        "\n\nThe cable answers, but the radio does not.\nSwitch the radio on and put it in clone "
        "mode";
    // Besides the error message, a cable without a radio gets a blank line and the doctor's
    // explanation. A working radio gets neither.
    EXPECT_NE(run.err.find(paragraph), std::string::npos) << run.err;
    m_sim.reset();
    StartSim();
    const datCliRun working = Run({"info", "--port", "9"});
    EXPECT_EQ(working.status, 0) << working.err;
    EXPECT_EQ(working.err.find("The cable answers"), std::string::npos) << working.err;
}

TEST_F(CliDoctor, TheTraceOfAReadHoldsEveryFrameAndItsBytes) {
    StartSim();
    const datCliRun run = Run({"read", "got.icf", "--port", "9", "--trace", "read.log"});
    ASSERT_EQ(run.status, 0) << run.err;
    int dataFrames = 0;
    int dataBytes = 0;
    int ends = 0;
    for (const std::vector<std::string>& line : WireLines(m_folder / "read.log")) {
        // The byte count of every frame line is the number of bytes it shows.
        const auto bar = std::find(line.begin(), line.end(), "|");
        if (bar != line.end()) {
            EXPECT_EQ(Field(line, "bytes"), std::to_string(line.end() - bar - 1)) << line[2];
        }
        if (line[1] == "RX" && line[2] == "data") {
            ++dataFrames;
            dataBytes += std::stoi(Field(line, "len"));
            EXPECT_EQ(Field(line, "sum"), "ok");
        }
        if (line[1] == "RX" && line[2] == "end") {
            ++ends;
            EXPECT_EQ(Field(line, "maker"), "ok");
            // The end frame's count is hex and wraps at 256. 1117 data frames give 1117 % 256 =
            // 93, shown as 5D.
            EXPECT_EQ(std::stoi(Field(line, "count"), nullptr, 16), dataFrames % 256);
        }
        EXPECT_NE(line[2], "partial");
    }
    // The read range, 0x0000-0x45CF, in frames of 16 bytes.
    EXPECT_EQ(dataBytes, 0x45D0);
    EXPECT_EQ(dataFrames, 0x45D0 / 16);
    EXPECT_EQ(ends, 1);
}

TEST_F(CliDoctor, ATraceThatCannotBeWrittenStopsBeforeTheLineIsTouched) {
    // No simulator is started: the trace file is opened first, and failing to open it exits 73
    // before any port is used.
    const datCliRun run = Run({"doctor", "--port", "9", "--trace", "no/such/folder/x.log"});
    EXPECT_EQ(run.status, 73);
    EXPECT_NE(run.err.find("cannot write the wire log"), std::string::npos) << run.err;
}

}  // namespace

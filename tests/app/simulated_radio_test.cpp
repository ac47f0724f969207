// The demo's simulated radio over a fake process starter: which simulator it starts with which
// model and memory, the port it takes for this run only, and the one message of each failure.
#include "app/simulated_radio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/environ.h"
#include "app/fake_frame.h"
#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "base/event_manager.h"
#include "clone/clone_ranges.h"
#include "model/clone_file.h"
#include "platform/child_process.h"
#include "platform/path_parts.h"
#include "platform/port_names.h"
#include "support/controller_rig.h"
#include "support/fake_process_starter.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"
#include "support/model_clone_file.h"
#include "support/scoped_environment.h"

namespace {

// The value after option in a command line; none when the option is not there.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments,
                                       const std::string& option) {
    // std::find stops at the first match. An option that is the last argument has no value after
    // it, so none is returned.
    const auto at = std::find(arguments.begin(), arguments.end(), option);
    if (at == arguments.end() || at + 1 == arguments.end()) return std::nullopt;
    return *(at + 1);
}

bool HasOption(const std::vector<std::string>& arguments, const std::string& option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

// With nothing taken, 9 is chosen. With 9 taken it is 10, since 1 and 17 do not block it. With 9
// to 16 taken it is 57. With every number from 1 to 256 taken it is 0.
TEST(SimulatorPort, TakesTheFirstFreeNumberAwayFromAdaptersAndThePortMenu) {
    std::vector<int32_t> allTaken;
    for (int32_t port = 1; port <= 256; ++port)
        allTaken.push_back(port);
    struct Case {
        std::vector<int32_t> taken;
        int32_t port;
    };
    const Case cases[] = {
        {{}, 9},
        {{1, 9, 17}, 10},
        {{9, 10, 11, 12, 13, 14, 15, 16}, 57},
        {allTaken, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseSimulatorPort(c.taken), c.port) << c.port;
}

class SimulatedRadioTest : public testing::Test {
protected:
    // The main controller is set up with the fake frame and the single argument "ktv818x". The
    // listener counts SettingsChanged events so tests can check that settings were announced.
    void SetUp() override {
        m_rig.Main().Setup(&m_frame, {"ktv818x"});
        m_rig.Events().AddListener(&SimulatedRadioTest::OnEvent, this);
    }
    // The listener is removed so that no event reaches this fixture after it ends.
    void TearDown() override { m_rig.Events().RemoveListener(&SimulatedRadioTest::OnEvent, this); }
    static void OnEvent(void* context, const cmcEvent& event) {
        if (event.code == cmcEvCode::SettingsChanged)
            ++static_cast<SimulatedRadioTest*>(context)->m_settingsChanged;
    }

    datSettings& Settings() { return m_rig.Environ().Settings(); }
    // The arguments of the latest started process. Read them only after a start, since started is
    // otherwise empty.
    const std::vector<std::string>& Arguments() { return m_processes.started.back().arguments; }
    // The message of a failed start, as the overlay spells it.
    std::string FailureText(int32_t line, const std::string& program) {
        // The {program} and {port} placeholders are 9 and 6 characters long. The fallback line
        // names the stored comPort, the port clones go back to once a start fails.
        std::string text = m_rig.Line(kSimulatorMessageKey, line);
        text.replace(text.find("{program}"), 9, program);
        std::string fallback = m_rig.Line(kSimulatorMessageKey, kSimulatorFallbackLine);
        fallback.replace(fallback.find("{port}"), 6, std::to_string(Settings().comPort));
        return text + "\n\n" + fallback;
    }
    // A clone file of another model type than the document's, saved by the program.
    std::string SaveRadioOfModel(int32_t modelType) {
        // The other model's template is loaded just long enough to copy its image. Reloading the
        // document's own model afterwards leaves the document as it was.
        m_rig.Main().LoadTemplate(modelType);
        cmcEeprom image;
        image.Assign(m_rig.Main().TemplateImage());
        m_rig.Main().LoadTemplate(m_rig.Main().ModelType());
        const std::string path = (m_rig.documents / "radio.icf").string();
        EXPECT_EQ(SaveModelCloneFile(path, image, kCloneFileRanges), CloneFileResult::kOk);
        return path;
    }

    // The virtual ports live in a folder of the test's own.
    TempFolder m_ports;
    // Members are built in the order they are declared. The ports folder exists before the
    // variable points at it, the serial backend and rig get the scheduler that comes before them,
    // and the radio is built last from the rig and the fake starter.
    ScopedEnvironment m_portsVariable{"KTV818X_PORT_DIR", m_ports.path().string()};
    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
    FakeProcessStarter m_processes;
    indSimulatedRadio m_radio{m_rig.Main(), m_rig.host, m_processes, m_scheduler};
    int m_settingsChanged = 0;
};

TEST_F(SimulatedRadioTest, StartsTheProgramsSimulatorWithTheDocumentsModelAndItsInitialMemory) {
    // The stored port is 3 and the model type 8. Clones must go to the simulator's own port 9
    // while comPort keeps 3.
    Settings().comPort = 3;
    m_rig.Main().ChangeModel(8, false);
    ASSERT_TRUE(m_radio.Start());

    ASSERT_EQ(m_processes.started.size(), 1u);
    EXPECT_EQ(m_processes.started[0].program, BinPath("ktv818x-radio-sim").string());
    EXPECT_EQ(OptionValue(Arguments(), "--port"), "9");
    EXPECT_EQ(OptionValue(Arguments(), "--model-type"), "8");
    // Model type 8 is not of class B: the radio says so, as a real one of that model does.
    EXPECT_EQ(OptionValue(Arguments(), "--flags"), "0");
    // The image is model 8's initial file, found in the program's folder.
    EXPECT_EQ(OptionValue(Arguments(), "--image"),
              BinPath("").string() + m_rig.Line("GI_App_InitialFile", 8));
    EXPECT_TRUE(HasOption(Arguments(), "--print-device"));
    EXPECT_TRUE(HasOption(Arguments(), "--end-with-parent"));

    // The clones go to the simulated radio; the stored port stays.
    EXPECT_TRUE(m_radio.IsRunning());
    EXPECT_EQ(m_radio.Port(), 9);
    EXPECT_EQ(ClonePort(Settings()), 9);
    EXPECT_EQ(Settings().comPort, 3);
    // The settings were announced at least once, no box was shown, and the busy cursor was given
    // back.
    EXPECT_GT(m_settingsChanged, 0);
    EXPECT_TRUE(m_rig.host.messages.empty());
    EXPECT_FALSE(m_rig.host.busyCursor);
}

TEST_F(SimulatedRadioTest, AClonesFilesMemoryBringsItsOwnModel) {
    // A clone file of model 3 starts the radio as model 3 with flags 2, and the document keeps its
    // own model.
    const std::string radio = SaveRadioOfModel(3);
    ASSERT_TRUE(m_radio.Start(radio));
    EXPECT_EQ(OptionValue(Arguments(), "--image"), radio);
    EXPECT_EQ(OptionValue(Arguments(), "--model-type"), "3");
    EXPECT_EQ(OptionValue(Arguments(), "--flags"), "2");
    // The radio reports the memory revision its memory carries.
    EXPECT_EQ(OptionValue(Arguments(), "--memory-revision")->size(), 4u);
    // Only the radio is of that model: the document is as it was.
    EXPECT_EQ(m_rig.Main().ModelType(), 0);
    EXPECT_TRUE(m_rig.Main().IsUntitled());
}

TEST_F(SimulatedRadioTest, AFileThatDoesNotLoadIsSaidAsOpenSaysItAndStartsNothing) {
    // A file that does not load gives one box and a failed LastFileError. No process starts, and
    // no simulated port is stored.
    const std::string broken = (m_rig.documents / "broken.icf").string();
    std::ofstream(broken) << "not a clone file\n";
    EXPECT_FALSE(m_radio.Start(broken));
    EXPECT_TRUE(m_processes.started.empty());
    ASSERT_EQ(m_rig.host.messages.size(), 1u);
    EXPECT_NE(m_rig.Main().LastFileError(), CloneFileResult::kOk);
    EXPECT_EQ(Settings().simulatedPort, 0);
}

TEST_F(SimulatedRadioTest, EachFailureToStartIsOneMessageAndTheStoredPortStaysInUse) {
    struct Case {
        const char* what;
        bool inOtherFolder;  // the program's folder has no simulator
        bool refuse;
        std::optional<std::string> firstLine;
        int32_t line;
    };
    // One case each: the simulator is absent from the program's folder, the starter refuses, and
    // the process never gives a first line.
    const Case cases[] = {
        {"missing", true, false, "/dev/pts/7", kSimulatorMissingLine},
        {"not started", false, true, "/dev/pts/7", kSimulatorFailedLine},
        {"never ready", false, false, std::nullopt, kSimulatorFailedLine},
    };
    TempFolder elsewhere;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages are cleared for each case so that each case must give exactly one box.
        m_rig.host.messages.clear();
        m_rig.host.executablePath =
            c.inOtherFolder ? (elsewhere / "ktv818x").string() : BinPath("ktv818x").string();
        m_processes.refuse = c.refuse;
        m_processes.firstLine = c.firstLine;
        // The stored port is set before each start. After each failure clones still go to 4.
        Settings().comPort = 4;

        EXPECT_FALSE(m_radio.Start());
        // The expected program path is built the same way in both folders: the folder with a
        // trailing separator and the simulator's name.
        const std::string folder =
            c.inOtherFolder ? elsewhere.path().string() : BinPath("").string();
        const std::string program =
            ProgramFile(WithTrailingSeparator(folder), indSimulatedRadio::kSimulatorName);
        ASSERT_EQ(m_rig.host.messages.size(), 1u);
        EXPECT_EQ(m_rig.host.messages[0].text, FailureText(c.line, program));
        EXPECT_EQ(m_rig.host.messages[0].icon, cmcMessageIcon::Error);
        EXPECT_FALSE(m_radio.IsRunning());
        EXPECT_EQ(ClonePort(Settings()), 4);
        // No failure leaves a process running or the busy cursor on.
        EXPECT_EQ(m_processes.running, 0);
        EXPECT_FALSE(m_rig.host.busyCursor);
    }
}

TEST_F(SimulatedRadioTest, APortAnotherProgramRegisteredIsLeftToIt) {
    std::string error;
    // Port 9 is taken by another program's registration, so the radio moves to 10. The
    // registration is removed at the end so later tests find 9 free.
    ASSERT_TRUE(RegisterVirtualPort(9, "/dev/null", "another simulator", error)) << error;
    ASSERT_TRUE(m_radio.Start());
    EXPECT_EQ(OptionValue(Arguments(), "--port"), "10");
    EXPECT_EQ(ClonePort(Settings()), 10);
    UnregisterVirtualPort(9);
}

TEST_F(SimulatedRadioTest, StartingAgainReplacesTheRadioAndStopGivesTheStoredPortBack) {
    Settings().comPort = 2;
    // A second start replaces the first: two processes were started and only one still runs.
    ASSERT_TRUE(m_radio.Start());
    ASSERT_TRUE(m_radio.Start());
    EXPECT_EQ(m_processes.started.size(), 2u);
    EXPECT_EQ(m_processes.running, 1);

    const int changedBefore = m_settingsChanged;
    // Stop ends the process, clears the simulated port, hands clones back to the stored port 2 and
    // announces the change.
    m_radio.Stop();
    EXPECT_EQ(m_processes.running, 0);
    EXPECT_FALSE(m_radio.IsRunning());
    EXPECT_EQ(Settings().simulatedPort, 0);
    EXPECT_EQ(ClonePort(Settings()), 2);
    EXPECT_GT(m_settingsChanged, changedBefore);
}

TEST_F(SimulatedRadioTest, ARadioThatEndsByItselfNoLongerTakesTheClones) {
    Settings().comPort = 2;
    ASSERT_TRUE(m_radio.Start());
    // Two watch periods with the child alive leave the radio running. Once the children end, the
    // next watch periods notice and clones go back to port 2.
    m_scheduler.Advance(kSimulatorWatchMs * 2);
    EXPECT_TRUE(m_radio.IsRunning());

    m_processes.childrenEnded = true;
    m_scheduler.Advance(kSimulatorWatchMs * 2);
    EXPECT_FALSE(m_radio.IsRunning());
    EXPECT_EQ(m_processes.running, 0);
    EXPECT_EQ(ClonePort(Settings()), 2);
}

TEST_F(SimulatedRadioTest, ChoosingAnotherPortLeavesTheRadioAndItsOwnPortIsNeverStored) {
    Settings().comPort = 5;
    ASSERT_TRUE(m_radio.Start());
    // The port dialog's OK on the port it shows, unchanged.
    ChoosePort(Settings(), ClonePort(Settings()));
    EXPECT_EQ(ClonePort(Settings()), 9);
    EXPECT_EQ(Settings().comPort, 5);

    ChoosePort(Settings(), 3);
    EXPECT_EQ(ClonePort(Settings()), 3);
    EXPECT_EQ(Settings().comPort, 3);
    EXPECT_EQ(Settings().simulatedPort, 0);
}

}  // namespace

// The windowed program started with --demo as a user starts it, as a process of its own in a home
// of the test's own (settings, lock, ports and backups in temporary folders), offscreen: its
// simulator goes when the window is killed, and a second instance starts no second simulator.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/port_names.h"
#include "platform/unique_fd.h"
#include "support/process_arguments.h"
#include "support/scoped_environment.h"
#include "support/test_paths.h"

extern char** environ;

namespace {

// Generous: a loaded machine may take long to start the program and its simulator.
constexpr auto kPatience = std::chrono::seconds(60);

// A folder only its owner may use, as the lock and the virtual ports ask for.
std::filesystem::path PrivateFolder(const TempFolder& parent, const std::string& name) {
    const std::filesystem::path folder = parent / name;
    std::filesystem::create_directory(folder);
    chmod(folder.c_str(), 0700);
    return folder;
}

// One run of the windowed program; its standard error is a pipe that every process it starts
// inherits, so the pipe closes only once the program and all its children have ended.
class WindowProcess {
public:
    WindowProcess(const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& settings) {
        std::vector<std::string> words{BinPath("ktv818x").string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv = NullEndedPointers(words);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            if (settings.count(entry.substr(0, entry.find('='))) == 0) variables.push_back(entry);
        }
        for (const auto& [name, value] : settings)
            variables.push_back(name + "=" + value);
        std::vector<char*> envp = NullEndedPointers(variables);

        int ends[2];
        if (pipe(ends) != 0) return;
        m_errors = cmcUniqueFd(ends[0]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
    }
    ~WindowProcess() {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    WindowProcess(const WindowProcess&) = delete;
    WindowProcess& operator=(const WindowProcess&) = delete;

    bool IsStarted() const { return m_pid > 0; }
    void Kill() {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_reaped = true;
    }
    // Waits for the program to end by itself; its exit status, -1 when it did not end.
    int WaitForExit() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_reaped = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    // Whether every process that held the program's standard error has ended; what they wrote
    // is kept for a failure's report.
    bool AllEnded() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd entry{m_errors.get(), POLLIN, 0};
            if (poll(&entry, 1, 100) <= 0) continue;
            char buffer[512];
            const ssize_t count = read(m_errors.get(), buffer, sizeof buffer);
            if (count <= 0) return true;
            m_written.append(buffer, static_cast<size_t>(count));
        }
        return false;
    }
    const std::string& Written() const { return m_written; }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    cmcUniqueFd m_errors;
    std::string m_written;
};

class DemoProcessTest : public testing::Test {
protected:
    void SetUp() override {
        m_settings = {
            {"HOME", m_home.path().string()},
            {"XDG_CONFIG_HOME", (m_home / "config").string()},
            {"XDG_DATA_HOME", (m_home / "data").string()},
            {"XDG_RUNTIME_DIR", PrivateFolder(m_home, "runtime").string()},
            {"KTV818X_PORT_DIR", PrivateFolder(m_home, "ports").string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            // No session bus to start, nor anything else that would hold the pipe.
            {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        };
        // This process looks at the same virtual ports.
        m_ports.emplace("KTV818X_PORT_DIR", m_settings["KTV818X_PORT_DIR"]);
    }

    // Until a simulator has registered its port; its process is noted, so that a test that fails
    // does not leave it behind.
    bool WaitForRadio() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (ListVirtualPorts().empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (ListVirtualPorts().empty()) return false;
        std::ifstream registration(VirtualPortFolder() + "/COM9.txt");
        registration >> m_simulator;
        return true;
    }
    // A simulator still registered after its program has gone is stopped.
    void StopLeftSimulator() {
        if (!ListVirtualPorts().empty() && m_simulator > 0) kill(m_simulator, SIGKILL);
    }

    TempFolder m_home;
    std::map<std::string, std::string> m_settings;
    std::optional<ScopedEnvironment> m_ports;
    pid_t m_simulator = 0;
};

TEST_F(DemoProcessTest, KillingTheWindowLeavesNoSimulator) {
    WindowProcess window({"--demo"}, m_settings);
    ASSERT_TRUE(window.IsStarted());
    ASSERT_TRUE(WaitForRadio()) << window.Written();
    window.Kill();
    EXPECT_TRUE(window.AllEnded()) << window.Written();
    EXPECT_TRUE(ListVirtualPorts().empty());
    StopLeftSimulator();
}

TEST_F(DemoProcessTest, ASecondInstanceStartsNoSecondSimulator) {
    WindowProcess first({"--demo"}, m_settings);
    ASSERT_TRUE(WaitForRadio()) << first.Written();
    {
        WindowProcess second({"--demo"}, m_settings);
        EXPECT_EQ(second.WaitForExit(), 0);
        EXPECT_TRUE(second.AllEnded()) << second.Written();
    }
    const std::vector<datVirtualPort> ports = ListVirtualPorts();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].port, 9);
    first.Kill();
    EXPECT_TRUE(first.AllEnded()) << first.Written();
    StopLeftSimulator();
}

}  // namespace

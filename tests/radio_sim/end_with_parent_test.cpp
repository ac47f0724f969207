// The simulator started as the program's demo radio ends with the program: when the standard
// input the program holds closes, and (the system asks it to, on Linux) also when the program is
// killed while something else still holds that input open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/unique_fd.h"
#include "support/process_arguments.h"
#include "support/test_paths.h"

extern char** environ;

namespace {

// Generous: a loaded machine may take long to start a process or to deliver a signal.
constexpr auto kPatience = std::chrono::seconds(20);

struct Pipe {
    Pipe() {
        int ends[2];
        if (pipe(ends) == 0) {
            readEnd = cmcUniqueFd(ends[0]);
            writeEnd = cmcUniqueFd(ends[1]);
        }
    }
    cmcUniqueFd readEnd;
    cmcUniqueFd writeEnd;
};

// Starts argv with its standard input and output on the two pipes; this process keeps the
// input's write end and the output's read end.
pid_t Spawn(const std::vector<std::string>& words, Pipe& input, Pipe& output) {
    std::vector<std::string> copy = words;
    std::vector<char*> argv = NullEndedPointers(copy);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.readEnd.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input.writeEnd.get());
    posix_spawn_file_actions_addclose(&actions, output.readEnd.get());
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    input.readEnd.Reset();
    output.writeEnd.Reset();
    return pid;
}

// What comes through the output until a line passes the test, or until it closes; the text
// read, and whether the output closed.
struct Reading {
    std::string text;
    bool closed = false;
};

template <typename Done>
Reading ReadUntil(const cmcUniqueFd& output, Done done) {
    Reading reading;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done(reading.text) && std::chrono::steady_clock::now() < deadline) {
        pollfd entry{output.get(), POLLIN, 0};
        if (poll(&entry, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t count = read(output.get(), buffer, sizeof buffer);
        if (count <= 0) {
            reading.closed = true;
            break;
        }
        reading.text.append(buffer, static_cast<size_t>(count));
    }
    return reading;
}

bool HasDevice(const std::string& text) {
    return text.find("/dev/") != std::string::npos && text.back() == '\n';
}

// The simulator's output closes only when it ends: nothing else holds it.
bool EndsAfter(const cmcUniqueFd& output) {
    return ReadUntil(output, [](const std::string&) { return false; }).closed;
}

std::string Sim() {
    return BinPath("ktv818x-radio-sim").string();
}

TEST(SimEndWithParent, EndsWhenItsInputCloses) {
    Pipe input, output;
    const pid_t pid = Spawn({Sim(), "--print-device", "--end-with-parent"}, input, output);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(HasDevice(ReadUntil(output.readEnd, HasDevice).text));
    input.writeEnd.Reset();
    const bool ended = EndsAfter(output.readEnd);
    EXPECT_TRUE(ended);
    if (!ended) kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // It ended its run as after a stop: its port given back.
    EXPECT_TRUE(!ended || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
}

TEST(SimEndWithParent, EndsWhenTheProgramThatStartedItIsKilledThoughItsInputStaysOpen) {
    // A shell starts the simulator in the background, with the input this test holds open, and
    // waits: the shell is the parent that dies.
    Pipe input, output;
    const pid_t shell = Spawn({"/bin/sh", "-c",
                               "exec 3<&0; \"$0\" --print-device --end-with-parent <&3 3<&- & "
                               "echo \"simulator $!\"; wait",
                               Sim()},
                              input, output);
    ASSERT_GT(shell, 0);
    const std::string text =
        ReadUntil(output.readEnd, [](const std::string& read) {
            return HasDevice(read) && read.find("simulator ") != std::string::npos;
        }).text;
    ASSERT_TRUE(HasDevice(text)) << text;
    const size_t at = text.find("simulator ");
    ASSERT_NE(at, std::string::npos) << text;
    const pid_t simulator = static_cast<pid_t>(std::stol(text.substr(at + 10)));
    kill(shell, SIGKILL);
    waitpid(shell, nullptr, 0);
    const bool ended = EndsAfter(output.readEnd);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(input.writeEnd.IsOpen());
    // A simulator that outlived its parent is not left behind by the test.
    if (!ended) kill(simulator, SIGKILL);
}

}  // namespace

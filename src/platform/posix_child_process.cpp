/*
 * Runs a helper program under posix_spawn with one pipe feeding its standard input and one
 * carrying its standard output back. Start hands the parent's two ends to a PosixChild. Its
 * ReadLine splits the output into lines under a deadline, and its destructor closes the input,
 * waits, sends SIGTERM, waits again and then sends SIGKILL.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/unique_fd.h"

extern char** environ;

namespace {

using ChildClock = std::chrono::steady_clock;

constexpr int kWaitStepMs = 10;

class PosixChild : public cmcChildProcess {
public:
    PosixChild(pid_t pid, cmcUniqueFd input, cmcUniqueFd output)
        : m_pid(pid), m_input(std::move(input)), m_output(std::move(output)) {}

    // Closing the input gives the child end of file on its standard input; the final waitpid
    // blocks until the killed child is reaped, so no zombie is left.
    ~PosixChild() override {
        m_input.Reset();
        if (WaitForEnd(kChildGraceMs)) return;
        kill(m_pid, SIGTERM);
        if (WaitForEnd(kChildGraceMs)) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    PosixChild(const PosixChild&) = delete;
    PosixChild& operator=(const PosixChild&) = delete;

    std::optional<std::string> ReadLine(int32_t timeoutMs) override {
        const auto deadline = ChildClock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // A line already buffered is returned before any read, even with a timeout of zero or
            // less; the line end is dropped.
            if (const size_t end = m_pending.find('\n'); end != std::string::npos) {
                std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                return line;
            }
            if (!m_output.IsOpen()) return std::nullopt;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - ChildClock::now());
            // With a 500 ms timeout and 480 ms spent, left is 20 and poll waits at most that long.
            if (left.count() <= 0) return std::nullopt;
            pollfd entry{m_output.get(), POLLIN, 0};
            const int ready = poll(&entry, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno != EINTR) return std::nullopt;
            if (ready <= 0) continue;
            char buffer[256];
            const ssize_t count = read(m_output.get(), buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            // A count of 0 is end of file, and any other read error closes the output too. The
            // loop then hands out the whole lines left before returning nothing.
            if (count <= 0) {
                // The child closed its output: what it wrote last without a line end is lost.
                m_output.Reset();
                continue;
            }
            m_pending.append(buffer, static_cast<size_t>(count));
        }
    }

    bool HasEnded() override {
        if (m_ended) return true;
        int status = 0;
        const pid_t done = waitpid(m_pid, &status, WNOHANG);
        // ECHILD means the pid is no longer this process's child to wait for, which counts as
        // ended; the cached flag keeps a reaped pid from being waited on again.
        m_ended = done == m_pid || (done < 0 && errno == ECHILD);
        return m_ended;
    }

private:
    bool WaitForEnd(int32_t timeoutMs) {
        const auto deadline = ChildClock::now() + std::chrono::milliseconds(timeoutMs);
        while (!HasEnded()) {
            if (ChildClock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(kWaitStepMs));
        }
        return true;
    }

    pid_t m_pid;
    cmcUniqueFd m_input;   // the write end of the child's standard input
    cmcUniqueFd m_output;  // the read end of its standard output
    std::string m_pending;
    bool m_ended = false;
};

// A pipe whose ends this process keeps from every program it starts: each child gets only the
// end meant for it, as its standard input or output.
bool MakePipe(cmcUniqueFd& readEnd, cmcUniqueFd& writeEnd) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    readEnd = cmcUniqueFd(ends[0]);
    writeEnd = cmcUniqueFd(ends[1]);
    // The ends are owned before fcntl, so they close on failure too; the dup2 in Start gives the
    // child copies without FD_CLOEXEC, while the originals close at exec.
    return fcntl(ends[0], F_SETFD, FD_CLOEXEC) == 0 && fcntl(ends[1], F_SETFD, FD_CLOEXEC) == 0;
}

class PosixProcessStarter : public cmcProcessStarter {
public:
    std::unique_ptr<cmcChildProcess> Start(const std::string& program,
                                           const std::vector<std::string>& arguments) override {
        if (access(program.c_str(), X_OK) != 0) return nullptr;
        cmcUniqueFd inputRead, inputWrite, outputRead, outputWrite;
        if (!MakePipe(inputRead, inputWrite) || !MakePipe(outputRead, outputWrite)) return nullptr;
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The parent's copies of the child's ends close when Start returns, so end of file on the
        // output arrives once the child's side closes it.
        posix_spawn_file_actions_adddup2(&actions, inputRead.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, outputWrite.get(), STDOUT_FILENO);
        pid_t pid = -1;
        const int failed =
            posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn reports failure by its result, not errno; all four pipe ends then close with
        // their owners.
        if (failed != 0) return nullptr;
        return std::make_unique<PosixChild>(pid, std::move(inputWrite), std::move(outputRead));
    }
};

}  // namespace

std::unique_ptr<cmcProcessStarter> SystemProcessStarter() {
    return std::make_unique<PosixProcessStarter>();
}

std::string ProgramFile(const std::string& folder, const std::string& name) {
    // Plain concatenation: folder must already end in a separator.
    return folder + name;
}

void EndWithParentProcess() {
#if defined(__linux__)
    // On Linux the kernel then sends SIGTERM to this process when the thread that created it ends;
    // elsewhere nothing is set.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
}

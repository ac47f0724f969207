/*
 * Runs the window child program offscreen as a separate process, with the test's variables ahead
 * of its own environment and both outputs appended to one log. WaitFor and WaitForExit poll with
 * WNOHANG every 20 ms and record a reaped child in m_exited. Kill and the destructor end a child
 * that is still running with SIGKILL and reap it.
 */
#include "support/window_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/process_arguments.h"
#include "support/test_paths.h"

extern char** environ;

WindowProcess::WindowProcess(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment,
                             const std::filesystem::path& logFolder)
    : m_logPath(logFolder / "window-child.log") {
    std::vector<std::string> words = {BinPath("ktv818x-window-child").string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = NullEndedPointers(words);
    // The given variables come first: the first of two of one name is the one a program sees.
    std::vector<std::string> variables = environment;
    // Qt's offscreen platform needs no display; because it comes after the given variables, a
    // QT_QPA_PLATFORM the test passes takes precedence.
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    for (char** entry = environ; *entry != nullptr; ++entry)
        variables.emplace_back(*entry);
    std::vector<char*> envp = NullEndedPointers(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_APPEND keeps the output of earlier children logged in the same folder.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Standard error is a copy of standard output, so both land in the one log in the order
    // written.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

WindowProcess::~WindowProcess() {
    if (IsRunning()) Kill();
}

bool WindowProcess::WaitFor(const std::function<bool()>& done, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // The child is reaped here, so a crash ends the wait early instead of running to the
        // deadline.
        if (IsRunning() && waitpid(m_pid, &status, WNOHANG) == m_pid) m_exited = true;
        if (!IsRunning()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // done is asked once more, so a condition met just as the child exited still counts.
    return done();
}

bool WindowProcess::WaitForExit(int limitMs, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (IsRunning()) {
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_exited = true;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return m_exited;
}

void WindowProcess::Kill() {
    if (!IsRunning()) return;
    kill(m_pid, SIGKILL);
    int status = 0;
    // The blocking wait reaps the child so it does not stay behind as a zombie.
    waitpid(m_pid, &status, 0);
    m_exited = true;
}

std::string WindowProcess::Output() const {
    std::ifstream file(m_logPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

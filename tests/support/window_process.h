#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Runs ktv818x-window-child (the windowed program with a scripted user) from the build as a
// process of its own, offscreen, with this process's environment and the variables given
// ("NAME=value") on top: a temporary home, settings and data folder. Its output goes to a file
// in logFolder.
class WindowProcess {
public:
    WindowProcess(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment,
                  const std::filesystem::path& logFolder);
    // Kills the process when it still runs.
    ~WindowProcess();
    WindowProcess(const WindowProcess&) = delete;
    WindowProcess& operator=(const WindowProcess&) = delete;

    bool IsRunning() const { return m_pid > 0 && !m_exited; }
    // Waits up to limitMs for done() to hold while the process runs; returns done().
    bool WaitFor(const std::function<bool()>& done, int limitMs);
    // Waits up to limitMs for the process to end; true when it has, with its exit status.
    bool WaitForExit(int limitMs, int& status);
    // Ends the process at once (SIGKILL), as a crash or a power cut would, and waits for it.
    void Kill();
    // What it wrote on standard output and standard error.
    std::string Output() const;

private:
    std::filesystem::path m_logPath;
    pid_t m_pid = -1;
    bool m_exited = false;
};

/*
 * Runs the command-line program built for the tests as a child process in a per-run folder and
 * collects its exit status and streams. Every public runner goes through Spawn, which feeds
 * standard input from a file written from the given text, sends standard output and error to files
 * under .cli-streams, a given path or a terminal, starts the child in the folder and passes an
 * environment whose XDG_DATA_HOME points into it. The terminal runner opens a pseudo-terminal and
 * reads back what the child wrote to it; the signalled runners poll the child every 10 ms and send
 * one signal once their condition holds.
 */
#include "support/cli_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>

#include "support/child_exit.h"
#include "support/test_paths.h"

// The parent's environment, copied by RunEnvironment.
extern char** environ;

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // Replaces the file with text, bytes as given.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

std::filesystem::path CliDataFolder(const std::filesystem::path& folder) {
    return folder / ".cli-data";
}

std::string ReadFile(const std::filesystem::path& path) {
    // Reads the whole file in binary; a file that cannot be opened gives an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

namespace {

// The test's environment with the user's data folder moved into the run's folder, so that no
// run keeps its backups among the user's.
std::vector<std::string> RunEnvironment(const std::filesystem::path& folder) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        // Any existing XDG_DATA_HOME is dropped so that only the one pushed below is set.
        if (std::string(*variable).rfind("XDG_DATA_HOME=", 0) != 0) variables.push_back(*variable);
    }
    variables.push_back("XDG_DATA_HOME=" + CliDataFolder(folder).string());
    return variables;
}

// Runs the program with the given standard error: a file in the streams folder (terminal < 0),
// or that terminal's descriptor. Standard output goes to a file in the streams folder, or to
// output when given (closed when output is empty). With signal, that signal is sent once
// sendWhen holds (it is asked every 10 ms while the program runs).
datCliRun Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                const std::string& input, int terminal, const std::string* output = nullptr,
                int signal = 0, const std::function<bool()>& sendWhen = nullptr) {
    // The in, out and err files are rewritten on each run in the same folder.
    const std::filesystem::path streams = folder / ".cli-streams";
    std::filesystem::create_directories(streams);
    const std::string in = (streams / "in").string();
    const std::string out = (streams / "out").string();
    const std::string err = (streams / "err").string();
    WriteFile(in, input);

    const std::string program = BinPath("ktv818x-cli").string();
    // argv[0] is the program path; the pointers stay valid because program and arguments outlive
    // posix_spawn.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    if (output == nullptr) {
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    } else if (output->empty()) {
        // An empty output path closes descriptor 1 in the child instead of redirecting it.
        posix_spawn_file_actions_addclose(&actions, 1);
    } else {
        // Opened without O_CREAT, so the given path must already exist.
        posix_spawn_file_actions_addopen(&actions, 1, output->c_str(), O_WRONLY, 0);
    }
    if (terminal < 0) {
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    } else {
        // The terminal descriptor becomes the child's standard error.
        posix_spawn_file_actions_adddup2(&actions, terminal, 2);
    }
    // The child starts in the run folder, so relative paths resolve there.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> variables = RunEnvironment(folder);
    std::vector<char*> envp;
    // envp points into variables, which must stay alive until posix_spawn returns.
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    // If the spawn fails, run is returned without a status, and only the stream files are read.
    datCliRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        bool ended = false;
        // The loop runs only with a signal, so sendWhen may be null when signal is 0; WNOHANG
        // checks without blocking and an EINTR wait is tried again.
        while (signal != 0) {
            const pid_t waited = waitpid(pid, &status, WNOHANG);
            ended = waited == pid;
            if (ended || (waited < 0 && errno != EINTR)) break;
            if (sendWhen()) {
                // After the signal is sent the loop ends and the blocking wait below collects the
                // child.
                kill(pid, signal);
                break;
            }
            usleep(10 * 1000);
        }
        // A status is taken only for a normal exit; a child ended by a signal leaves run.status as
        // default.
        if ((ended || WaitForChild(pid, status)) && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (output == nullptr) run.out = ReadFile(out);
    if (terminal < 0) run.err = ReadFile(err);
    return run;
}

}  // namespace

datCliRun RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                 const std::string& input) {
    return Spawn(arguments, folder, input, -1);
}

datCliRun RunCliInto(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                     const std::string& output) {
    return Spawn(arguments, folder, "", -1, &output);
}

datCliRun RunCliOnTerminal(const std::vector<std::string>& arguments,
                           const std::filesystem::path& folder) {
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {};
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    // Spawn returns only after the child ended, so all its output is already waiting in the
    // terminal.
    datCliRun run = Spawn(arguments, folder, "", terminal);
    // With the parent's descriptor closed and the child gone, no one holds the terminal open,
    // which is what makes the read loop below end.
    close(terminal);
    // What the program wrote waits in the terminal until read; then the read fails.
    char buffer[4096];
    ssize_t count;
    while ((count = read(master, buffer, sizeof buffer)) > 0)
        run.err.append(buffer, size_t(count));
    close(master);
    return run;
}

datCliRun RunCliSignalled(const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder, int signal, unsigned afterMs) {
    const auto start = std::chrono::steady_clock::now();
    // start is captured by reference; the lambda is called only inside Spawn, while start still
    // lives.
    return Spawn(arguments, folder, "", -1, nullptr, signal, [&] {
        return std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(afterMs);
    });
}

datCliRun RunCliSignalledWhen(const std::vector<std::string>& arguments,
                              const std::filesystem::path& folder, int signal,
                              const std::function<bool()>& when) {
    // when is asked every 10 ms while the child runs; the signal goes out the first time it
    // returns true.
    return Spawn(arguments, folder, "", -1, nullptr, signal, when);
}

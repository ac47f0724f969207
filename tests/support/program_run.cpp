#include "support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "support/child_exit.h"
#include "support/process_arguments.h"

extern char** environ;

namespace {

// How long a signalled program may take to end before it is killed.
constexpr auto kSignalGrace = std::chrono::seconds(20);

std::vector<std::string> Environment(const std::vector<std::string>& settings) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        bool replaced = false;
        for (const std::string& setting : settings)
            replaced = replaced || entry.rfind(setting.substr(0, setting.find('=') + 1), 0) == 0;
        if (!replaced) variables.push_back(entry);
    }
    variables.insert(variables.end(), settings.begin(), settings.end());
    return variables;
}

// The program name found in the folders of a PATH value, or "" when it is in none.
std::string FindInPath(const std::string& name, const std::string& folders) {
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0)
            return folder + "/" + name;
        start = end + 1;
    }
    return {};
}

// The program a command starts: a name without a folder is looked up in the PATH the program
// gets, as a shell would.
std::string ProgramOf(const std::string& word, const std::vector<std::string>& variables) {
    if (word.find('/') != std::string::npos) return word;
    for (const std::string& variable : variables)
        if (variable.rfind("PATH=", 0) == 0) return FindInPath(word, variable.substr(5));
    return {};
}

// Reads what is ready on a descriptor into text; false at its end.
bool ReadSome(int descriptor, std::string& text) {
    char buffer[4096];
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count > 0) text.append(buffer, static_cast<size_t>(count));
    return count > 0 || (count < 0 && errno == EINTR);
}

// Runs the command with both outputs on pipes. Once text shows on standard error (when it is not
// empty) or after limitMs, the program is sent signal; then everything is read to the end.
datProgramRun Run(const std::vector<std::string>& command, const std::filesystem::path& folder,
                  const std::vector<std::string>& settings, const std::string& text, int signal,
                  int limitMs, bool* sawText) {
    datProgramRun run;
    int out[2];
    int err[2];
    if (pipe(out) != 0) return run;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (const int descriptor : {out[0], out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, descriptor);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = Environment(settings);
    const std::string program = ProgramOf(command.front(), variables);
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, NullEndedPointers(arguments).data(),
                    NullEndedPointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (spawned == 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        bool outOpen = true;
        bool errOpen = true;
        bool signalled = signal == 0;
        bool killed = false;
        while (outOpen || errOpen) {
            const bool late = std::chrono::steady_clock::now() > deadline;
            if (!signalled) {
                const bool seen = !text.empty() && run.err.find(text) != std::string::npos;
                if (seen || late) {
                    if (sawText) *sawText = seen;
                    kill(pid, signal);
                    signalled = true;
                    deadline = std::chrono::steady_clock::now() + kSignalGrace;
                }
            } else if (signal != 0 && late && !killed) {
                // A program that the signal did not end must not hold the test up.
                kill(pid, SIGKILL);
                killed = true;
            }
            pollfd waits[2] = {{outOpen ? out[0] : -1, POLLIN, 0},
                               {errOpen ? err[0] : -1, POLLIN, 0}};
            if (poll(waits, 2, 100) < 0 && errno != EINTR) break;
            if (waits[0].revents != 0) outOpen = ReadSome(out[0], run.out);
            if (waits[1].revents != 0) errOpen = ReadSome(err[0], run.err);
        }
        int status = 0;
        if (WaitForChild(pid, status) && WIFEXITED(status)) run.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    }
    close(out[0]);
    close(err[0]);
    return run;
}

}  // namespace

datProgramRun RunProgram(const std::vector<std::string>& command,
                         const std::filesystem::path& folder,
                         const std::vector<std::string>& settings) {
    return Run(command, folder, settings, "", 0, 0, nullptr);
}

datProgramRun RunProgramUntil(const std::vector<std::string>& command,
                              const std::filesystem::path& folder,
                              const std::vector<std::string>& settings, const std::string& text,
                              int signal, int limitMs, bool& sawText) {
    sawText = false;
    return Run(command, folder, settings, text, signal, limitMs, &sawText);
}

bool HasProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    return path != nullptr && !FindInPath(name, path).empty();
}

/*
 * Linux forms of the process facts: the executable path from the /proc/self/exe link, the
 * arguments taken directly from argv, no stream preparation, and a terminal test on standard
 * error.
 */
#include "platform/process.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

std::string ExecutablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

// The streams already carry bytes unchanged.
void PrepareStandardStreams() {}

bool IsStandardErrorTerminal() {
    return isatty(STDERR_FILENO) != 0;
}

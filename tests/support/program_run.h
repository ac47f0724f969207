#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Any program run as a child process: the installed programs, the desktop's validators, the
// packaging tools.
struct datProgramRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    int signal = 0;   // the signal that ended it, if one did
    std::string out;
    std::string err;
};

// Runs command (its first word a path, or a name looked up in the program's PATH) in folder with
// the test's environment plus settings ("NAME=value", replacing a variable of that name), with no
// standard input, and waits for it.
datProgramRun RunProgram(const std::vector<std::string>& command,
                         const std::filesystem::path& folder,
                         const std::vector<std::string>& settings = {});

// The same, but once the program has written text to its standard error (or after limitMs
// without it) it is sent signal and waited for; sawText tells whether the text came.
datProgramRun RunProgramUntil(const std::vector<std::string>& command,
                              const std::filesystem::path& folder,
                              const std::vector<std::string>& settings, const std::string& text,
                              int signal, int limitMs, bool& sawText);

// Whether a program of that name is in PATH.
bool HasProgram(const std::string& name);

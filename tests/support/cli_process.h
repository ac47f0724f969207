#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Exit statuses as the program's help documents them.
constexpr int kUsageStatus = 64;       // a wrong command line
constexpr int kNotAppliedStatus = 22;  // some cells were refused or clamped

// What one run of the command-line program gave.
struct datCliRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs the built ktv818x-cli with arguments in folder (its working directory), with input as its
// standard input, and waits for it.
datCliRun RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                 const std::string& input = "");

// The same with standard output written to output (a device such as /dev/full), or closed when
// output is empty.
datCliRun RunCliInto(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                     const std::string& output);

// The same with standard error on a pseudo-terminal, as when a user runs the program in a
// terminal; err then holds what the terminal received.
datCliRun RunCliOnTerminal(const std::vector<std::string>& arguments,
                           const std::filesystem::path& folder);

// The same, sent signal after afterMs, as a user's Ctrl-C.
datCliRun RunCliSignalled(const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder, int signal, unsigned afterMs);
// The same, sent signal as soon as when holds.
datCliRun RunCliSignalledWhen(const std::vector<std::string>& arguments,
                              const std::filesystem::path& folder, int signal,
                              const std::function<bool()>& when);

// Every run's XDG_DATA_HOME: a folder inside the run's folder (the backups go below it).
std::filesystem::path CliDataFolder(const std::filesystem::path& folder);

std::string ReadFile(const std::filesystem::path& path);

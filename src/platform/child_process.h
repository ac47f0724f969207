#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A helper program that this program starts and that goes with it, such as the radio simulator
// behind the demo. Its standard input is a pipe that only this process holds open: the system
// closes it when this process ends, however it ends (a kill too), so a child that watches its
// input knows at once that it is alone.
class cmcChildProcess {
public:
    // Ends the child if it still runs: its input closes first, so that a child that watches it
    // ends on its own and cleans up; one that has not ended within kChildGraceMs is asked to stop
    // and, after as long again, killed.
    virtual ~cmcChildProcess() = default;

    // Waits up to timeoutMs for the next line the child writes on its standard output: the line
    // without its end. None on time-out, or when the child closed its output or ended first.
    virtual std::optional<std::string> ReadLine(int32_t timeoutMs) = 0;
    // Whether the child has ended.
    virtual bool HasEnded() = 0;
};

class cmcProcessStarter {
public:
    virtual ~cmcProcessStarter() = default;

    // Starts program (a full path) with arguments; its standard error is this process's. None
    // when it cannot be started.
    virtual std::unique_ptr<cmcChildProcess> Start(const std::string& program,
                                                   const std::vector<std::string>& arguments) = 0;
};

// How long a child has to end on its own, and then after the request to stop.
constexpr int32_t kChildGraceMs = 2000;

// The file of the program name in folder (which ends in a separator), as the system names
// programs: "ktv818x-radio-sim.exe" on Windows.
std::string ProgramFile(const std::string& folder, const std::string& name);

// The system's starter.
std::unique_ptr<cmcProcessStarter> SystemProcessStarter();

// For a child: asks the system to end this process as the process that started it ends, where
// the system offers that (Linux); elsewhere the closed input alone tells.
void EndWithParentProcess();

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/task.h"

class cmcChildProcess;
class cmcEeprom;
class cmcHost;
class cmcProcessStarter;
class cmcTimerService;
class indMain;

// The demo: a simulated radio that this run starts and uses in place of a radio, so that the
// clone commands can be tried (and staff trained) without a radio that could come to harm. The
// radio is the program's own simulator (kSimulatorName, from the program's folder), started as
// a child process on a virtual port of its own; its model is the current document's and its
// memory that model's initial file, or a clone file the user picks (the file's model then). Its
// port is the one the clone commands open for this run only (datSettings::simulatedPort): the
// stored port stays the user's, and choosing any other port leaves the simulated radio. The
// simulator ends with the program, however the program ends: it watches the input this process
// holds, and asks the system to end it with its parent.
class indSimulatedRadio {
public:
    static constexpr const char* kSimulatorName = "ktv818x-radio-sim";

    // main, host, processes and timers must outlive this object.
    indSimulatedRadio(indMain& main, cmcHost& host, cmcProcessStarter& processes,
                      cmcTimerService& timers);
    // Ends the simulator; the settings are left as they are (the simulated port is never stored).
    ~indSimulatedRadio();
    indSimulatedRadio(const indSimulatedRadio&) = delete;
    indSimulatedRadio& operator=(const indSimulatedRadio&) = delete;

    // Starts a simulated radio with the current model's initial memory, or with the memory of
    // memoryFile, which is checked as Open checks a file and says what is wrong with it the same
    // way. It replaces one already running. Any failure is said in one message and leaves the
    // stored port in use. Answers whether a simulated radio runs now.
    bool Start(const std::string& memoryFile = "");
    // Ends the simulated radio; the clone commands use the stored port again.
    void Stop();
    bool IsRunning() const { return m_child != nullptr; }
    // Its port while it runs.
    int32_t Port() const { return m_port; }

private:
    // A failure of Start: the line of the message's section, and the simulator's path.
    bool Fail(int32_t line, const std::string& program);
    // A simulator that ended by itself (or was ended by someone) no longer takes the clones.
    void Watch();
    void Release();

    indMain& m_main;
    cmcHost& m_host;
    cmcProcessStarter& m_processes;
    std::unique_ptr<cmcChildProcess> m_child;
    int32_t m_port = 0;
    cmcTaskPtr m_watch;  // last: it goes first
};

// The port number for a simulated radio: the first that no running program has registered
// among 9-16 (serial ports that few machines have) and then 57-256 (beyond every device of the
// table), so that it never hides a USB adapter or the port menu's COM1-COM4; 0 when all are
// taken.
int32_t ChooseSimulatorPort(const std::vector<int32_t>& taken);

// The simulator's command line for a radio of modelType with the memory of memoryFile (whose
// image is memory) on port: registered under port, its device printed once it is ready, ending
// with this program, and telling in its model reply the model type, the model class and the
// memory revision that a radio with this memory has.
std::vector<std::string> SimulatorArguments(int32_t port, int32_t modelType,
                                            const cmcEeprom& memory, const std::string& memoryFile);

// How long a starting simulator may take to report its port ready.
constexpr int32_t kSimulatorReadyMs = 10000;
// How often the program looks whether the simulator still runs.
constexpr int32_t kSimulatorWatchMs = 500;

// The section of the simulated radio's messages: line 0 the simulator is missing ({program}),
// line 1 it did not start, line 2 which port the clones use instead ({port}).
constexpr const char* kSimulatorMessageKey = "GI_Mess_Simulator";
constexpr int32_t kSimulatorMissingLine = 0;
constexpr int32_t kSimulatorFailedLine = 1;
constexpr int32_t kSimulatorFallbackLine = 2;

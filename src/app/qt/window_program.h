#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/port_facts.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_timer_service.h"
#include "platform/serial_line.h"

// The wire log's file in the user's data folder.
constexpr const char* kWireLogFileName = "wire-log.txt";

class cmcInstanceLock;
class cmcProcessStarter;
class cmcRecoveryPlace;
class cmcSettingsStore;
class cuiQtHost;
class cuiQtMainWindow;
class indProgram;
class indSimulatedRadio;

// The windowed program: the process-wide objects over the Qt platform services, the main window,
// and the simulated radio that the demo starts (ending with the program). The settings store,
// the lock and the host are given, so that tests can run the whole program over a temporary
// store and a scripted desktop. A QApplication must exist.
class cuiQtWindowProgram {
public:
    // facts: what the system tells about ports; none for the system's own (tests give theirs).
    // recovery: where the first instance keeps its copy of unsaved changes (and finds the one an
    // earlier run left); none keeps no copy.
    cuiQtWindowProgram(cmcSettingsStore& store, cmcInstanceLock& lock, cuiQtHost& host,
                       cmcPortFacts* facts = nullptr, const cmcRecoveryPlace* recovery = nullptr);
    ~cuiQtWindowProgram();
    cuiQtWindowProgram(const cuiQtWindowProgram&) = delete;
    cuiQtWindowProgram& operator=(const cuiQtWindowProgram&) = delete;

    // A second instance ends at once, without a window.
    bool IsFirstInstance() const;
    // Makes and shows the main window and runs the controller's Setup over the command line
    // (the program's path first).
    void Start(const std::vector<std::string>& arguments);

    indProgram& Program() { return *m_program; }
    indSimulatedRadio& SimulatedRadio() { return *m_simulatedRadio; }
    // None before Start.
    cuiQtMainWindow* Window() { return m_window.get(); }

private:
    cmcQtScreen m_screen;
    std::unique_ptr<cmcSerialBackend> m_serial;
    std::unique_ptr<cmcPortFacts> m_systemFacts;
    cmcQtTimerService m_timers;
    cmcSteadyClock m_clock;
    cuiQtHost& m_host;
    std::unique_ptr<indProgram> m_program;
    std::unique_ptr<cmcProcessStarter> m_processes;
    std::unique_ptr<indSimulatedRadio> m_simulatedRadio;
    std::unique_ptr<cuiQtMainWindow> m_window;
};

/*
 * Builds the process-wide objects and registers the overlay store as the main store. The main
 * controller is destroyed before that registration is cleared.
 */
#include "app/program.h"

indProgram::indProgram(const datPlatformServices& services)
    : m_timers(services.timers),
      m_environ(services.store, services.lock, services.screen),
      m_wireTrace(services.serial, services.clock),
      m_events(services.timers) {
    // The switch reads the setting at each call, so turning Keep Wire Log on or off takes effect
    // without rebuilding the trace.
    m_wireTrace.SetSwitch([this] { return m_environ.Settings().wireLog != 0; });
    // Cell models are read from the main store wherever a cell is parsed.
    SetMainGTex(&m_gtex);
    m_main = std::make_unique<indMain>(
        datControllerLinks{m_environ, m_gtex, m_helpGTex, m_events, services.host, m_wireTrace,
                           services.timers, services.clock, m_choices, services.facts});
}

indProgram::~indProgram() {
    // The controller is destroyed explicitly while the main store is still registered, and only
    // then is the pointer cleared.
    m_main.reset();
    SetMainGTex(nullptr);
}

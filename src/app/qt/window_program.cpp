#include "app/qt/window_program.h"

#include "app/program.h"
#include "app/qt/desktop_host.h"
#include "app/qt/main_window.h"
#include "app/radio_controller.h"
#include "app/simulated_radio.h"
#include "overlay/gtex.h"
#include "platform/child_process.h"
#include "platform/data_folder.h"
#include "platform/path_parts.h"
#include "platform/system_serial.h"

cuiQtWindowProgram::cuiQtWindowProgram(cmcSettingsStore& store, cmcInstanceLock& lock,
                                       cuiQtHost& host, cmcPortFacts* facts,
                                       const cmcRecoveryPlace* recovery)
    : m_serial(std::make_unique<cmcSystemSerialBackend>()),
      m_systemFacts(facts != nullptr ? nullptr : CreateSystemPortFacts()),
      m_host(host) {
    m_program = std::make_unique<indProgram>(
        datPlatformServices{store, lock, m_screen, host, *m_serial, m_timers, m_clock,
                            facts != nullptr ? *facts : *m_systemFacts});
    // Port > Keep Wire Log writes here.
    m_program->WireTrace().SetFile(WithTrailingSeparator(UserDataFolder()) + kWireLogFileName);
    m_processes = SystemProcessStarter();
    m_simulatedRadio =
        std::make_unique<indSimulatedRadio>(m_program->Main(), host, *m_processes, m_timers);
    if (recovery != nullptr) m_program->Main().KeepRecoveryCopies(*recovery);
}

cuiQtWindowProgram::~cuiQtWindowProgram() {
    // The window's menus and toolbar listen to the event manager, which goes with the program.
    m_host.SetMainWindow(nullptr);
    m_host.SetProgressCancel(nullptr);
    m_window.reset();
    // The simulator goes once the window is gone, before the settings are saved.
    m_simulatedRadio.reset();
    m_program.reset();
}

bool cuiQtWindowProgram::IsFirstInstance() const {
    return m_program->IsFirstInstance();
}

void cuiQtWindowProgram::Start(const std::vector<std::string>& arguments) {
    m_window = std::make_unique<cuiQtMainWindow>(*m_program, m_host, *m_simulatedRadio);
    m_host.SetMainWindow(m_window.get());
    m_host.SetProgressTexts(ProgressTextsOf(m_program->GTex()));
    // A write asks first; the reads stop at once.
    m_host.SetProgressCancel([this] { return m_program->Main().CancelClone(); });
    m_window->Start(arguments);
}

#include "app/qt/window_program.h"

#include "app/program.h"
#include "app/qt/desktop_host.h"
#include "app/qt/main_window.h"
#include "app/radio_controller.h"
#include "overlay/gtex.h"

#include "platform/system_serial.h"

cuiQtWindowProgram::cuiQtWindowProgram(cmcSettingsStore& store, cmcInstanceLock& lock,
                                       cuiQtHost& host)
    : m_serial(std::make_unique<cmcSystemSerialBackend>()), m_host(host) {
    m_program = std::make_unique<indProgram>(
        datPlatformServices{store, lock, m_screen, host, *m_serial, m_timers, m_clock});
}

cuiQtWindowProgram::~cuiQtWindowProgram() {
    // The window's menus and toolbar listen to the event manager, which goes with the program.
    m_host.SetMainWindow(nullptr);
    m_host.SetProgressCancel(nullptr);
    m_window.reset();
    m_program.reset();
}

bool cuiQtWindowProgram::IsFirstInstance() const {
    return m_program->IsFirstInstance();
}

void cuiQtWindowProgram::Start(const std::vector<std::string>& arguments) {
    m_window = std::make_unique<cuiQtMainWindow>(*m_program, m_host);
    m_host.SetMainWindow(m_window.get());
    m_host.SetProgressTexts(ProgressTextsOf(m_program->GTex()));
    // A write asks first; the reads stop at once.
    m_host.SetProgressCancel([this] { return m_program->Main().CancelClone(); });
    m_window->Start(arguments);
}

#include "app/qt/window_main.h"

#include <QApplication>

#include "app/qt/desktop_host.h"
#include "app/qt/main_window.h"
#include "app/qt/window_program.h"
#include "platform/qt/end_signals.h"
#include "platform/qt/file_instance_lock.h"
#include "platform/qt/qsettings_store.h"
#include "platform/recovery_place.h"

int RunWindowProgram(const std::vector<std::string>& arguments, const datWindowScript& script) {
    cmcQSettingsStore store;
    cmcFileInstanceLock lock;
    cuiQtHost host;
    cmcUserRecoveryPlace recovery;
    cuiQtWindowProgram program(store, lock, host, nullptr, &recovery);
    // A second instance ends silently; the first one is not told.
    if (!program.IsFirstInstance()) return 0;
    // A request to end (SIGTERM, a logout) closes the window as its close button does.
    const cmcQtEndSignals endSignals([&program] {
        if (cuiQtMainWindow* window = program.Window()) window->RequestClose();
    });
    if (script.beforeStart) script.beforeStart(program);
    program.Start(arguments);
    if (script.afterStart) script.afterStart(program);
    return QApplication::exec();
}

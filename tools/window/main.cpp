#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/qt/window_main.h"
#include "platform/qt/fatal_box.h"

// ktv818x: the windowed program.
namespace {

// Without a display Qt would abort with a message of its own: say what to use instead.
bool HasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "ktv818x: no display to open a window on; ktv818x-cli works without one "
                     "(ktv818x-cli --help)\n");
        return 1;
    }
    QApplication application(argc, argv);
    InstallFatalBox();
    return RunWindowProgram(std::vector<std::string>(argv, argv + argc));
}

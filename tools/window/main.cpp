#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/qt/window_main.h"
#include "platform/qt/fatal_box.h"
#include "platform/qt/qt_display.h"
#include "window_manual.h"

// ktv818x: the windowed program.
int main(int argc, char** argv) {
    // The build writes the manual page from this, without a display.
    if (argc == 2 && std::string(argv[1]) == "--manual-page") {
        const std::optional<std::string> page = WindowManualPage();
        if (!page) {
            std::fprintf(stderr, "ktv818x: a switch has no description for the manual page\n");
            return 1;
        }
        std::fputs(page->c_str(), stdout);
        return 0;
    }
    // Without a display Qt would abort with a message of its own: say what to use instead.
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "ktv818x: no display to open a window on; ktv818x-cli works without one "
                     "(ktv818x-cli --help)\n");
        return 1;
    }
    QApplication application(argc, argv);
    // Desktops find the menu entry, and with it the icon, of a window by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("ktv818x"));
    InstallFatalBox();
    return RunWindowProgram(std::vector<std::string>(argv, argv + argc));
}

#include "platform/qt/fatal_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>

#include "platform/fatal.h"
#include "platform/qt/end_signals.h"

void InstallFatalBox() {
    SetFatalPresenter([](const std::string& caption, const std::string& text) {
        // Also where a terminal or the session's log keeps it: a box is gone once answered, and
        // a program started without a screen to show it on would otherwise end without a word.
        ReleaseEndSignals();
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
        QMessageBox::critical(QApplication::activeWindow(), QString::fromLocal8Bit(caption),
                              QString::fromLatin1(text));
    });
}

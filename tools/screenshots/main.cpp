#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/program.h"
#include "app/qt/desktop_host.h"
#include "app/qt/main_window.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "platform/headless_services.h"
#include "platform/qt/fatal_box.h"
#include "scenes.h"

// ktv818x-screenshots FOLDER: starts the windowed program with default settings (the user's are
// never read or changed) and saves pictures of its windows: every page of the tree, the About box
// and the other windows, each group in its own file. tools/screenshots.sh runs it under Xvfb.

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Save(const datShotContext& context, QWidget& widget, const QString& name) {
    const QString path = context.folder + QLatin1Char('/') + name;
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

bool SaveScreen(const datShotContext& context, const QString& name, int margin) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return false;
    const QRect area =
        margin < 0 ? screen->geometry()
                   : context.window.frameGeometry().adjusted(-margin, -margin, margin, margin);
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = context.folder + QLatin1Char('/') + name;
    const bool saved = picture.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

bool ShowAndSave(const datShotContext& context, QWidget& widget, const QString& name) {
    widget.show();
    Wait(300);
    const bool saved = Save(context, widget, name);
    widget.hide();
    return saved;
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 64;
    }
    InstallFatalBox();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    cmcEmptySettingsStore store;
    cmcNoInstanceLock lock;
    cuiQtHost host;
    cuiQtWindowProgram program(store, lock, host);
    program.Start({argv[0]});
    cuiQtMainWindow& window = *program.Window();
    window.resize(960, 600);
    Wait(500);

    const datShotContext context{folder, window};
    // First: every start here is a first start, and the other pictures go without the hint.
    bool saved = ShootFirstRun(context);
    saved &= ShootPages(context);
    saved &= ShootAboutBox(context);
    saved &= ShootCloneWindows(context);
    saved &= ShootPrinting(context);
    saved &= ShootSafetyWindows(context);
    saved &= ShootConnectionCheck(context);
    saved &= ShootCellWindows(context);
    saved &= ShootIdentityWindows(context);
    saved &= ShootEditHistory(context, program.Program());
    saved &= ShootFleet(context);
    // The scenes' changes are nobody's: the window closes without asking to save them.
    program.Program().Main().MarkSaved();
    window.close();
    return saved ? 0 : 1;
}

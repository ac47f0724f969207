#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/program.h"
#include "app/qt/desktop_host.h"
#include "app/qt/main_window.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "base/event_manager.h"
#include "platform/headless_services.h"
#include "platform/qt/fatal_box.h"
#include "scenes.h"
#include "sheets/qt/sheet_page.h"

// ktv818x-screenshots FOLDER: starts the windowed program with default settings (the user's are
// never read or changed) and saves pictures of its windows: every page of the tree, the About box
// and the other windows, each group in its own file. tools/screenshots.sh runs it under Xvfb.

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

cuiSheetPage* OpenPage(cuiQtMainWindow& window, const std::string& sheet) {
    indMain& main = window.Program().Main();
    main.OpenSheet(sheet);
    // The tree follows, as when the user picks the page there.
    main.Events().SendText(cmcEvCode::SelectTreeSheet, 0, 0, sheet);
    Wait(300);
    return static_cast<cuiSheetPage*>(main.CurrentSheet());
}

void Press(QWidget& widget, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

void SaveNextModal(const datShotContext& context, const QString& name, bool& saved) {
    QTimer::singleShot(500, [&context, name, &saved] {
        QWidget* box = QApplication::activeModalWidget();
        saved = box != nullptr && Save(context, *box, name);
        if (box != nullptr) box->close();
    });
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
    saved &= ShootSheetCommands(context);
    // The scenes' changes are nobody's: the window closes without asking to save them.
    program.Program().Main().MarkSaved();
    window.close();
    return saved ? 0 : 1;
}

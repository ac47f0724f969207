// ktv818x-window-child: the windowed program (the same RunWindowProgram as ktv818x, over the
// user's settings, lock, desktop and data folder) with a scripted user, for tests that run the
// program as a process of its own and kill it.
//
//   ktv818x-window-child edit COMMENT   types COMMENT into channel 16's comment, prints "edited",
//                                       then waits (to be killed)
//   ktv818x-window-child restore FILE   answers the offer of a recovery copy with Restore, writes
//   ktv818x-window-child discard FILE   the document (path, modified, image) to FILE and ends;
//                                       discard answers Discard
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/restore_box.h"
#include "app/qt/window_main.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "overlay/cell_ids.h"
#include "platform/qt/fatal_box.h"
#include "sheets/qt/grid_editor.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"

namespace {

constexpr int kPollMs = 20;

void TypeComment(cuiQtWindowProgram& program, const QString& comment) {
    indMain& main = program.Program().Main();
    main.OpenSheet("GI_Sheet_IntCh");
    auto& page = *static_cast<cuiSheetPage*>(main.CurrentSheet());
    page.MoveCursorTo({CT_IntCh, CL_ChList_Comment, 48});
    QApplication::setActiveWindow(program.Window());
    page.FocusGrid();
    QTest::keyClick(&page.Grid(), static_cast<char>(comment[0].toLatin1()));
    QTest::keyClicks(page.Grid().Editor(), comment.mid(1));
    QTest::keyClick(page.Grid().Editor(), Qt::Key_Return);
    std::printf("edited\n");
    std::fflush(stdout);
}

void WriteDocument(indMain& main, const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    out << main.GetDocumentPath() << '\n' << (main.IsModified() ? 1 : 0) << '\n';
    const cmcEeprom& image = main.WorkingImage();
    out.write(reinterpret_cast<const char*>(image.Bytes()), image.GetSize());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 64;
    QApplication application(argc, argv);
    InstallFatalBox();
    const std::string mode = argv[1];
    const std::string argument = argv[2];
    QTimer poll;
    datWindowScript script;
    if (mode == "edit") {
        // Once a page is open, as the user would find it.
        script.afterStart = [&](cuiQtWindowProgram& program) {
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (program.Program().Main().CurrentSheet() == nullptr) return;
                poll.stop();
                TypeComment(program, QString::fromLatin1(argument.c_str()));
            });
            poll.start(kPollMs);
        };
    } else if (mode == "restore" || mode == "discard") {
        // The offer comes while the window starts.
        script.beforeStart = [&](cuiQtWindowProgram&) {
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* box = qobject_cast<cuiQtRestoreBox*>(QApplication::activeModalWidget());
                if (box == nullptr || !box->isVisible()) return;
                poll.stop();
                (mode == "restore" ? box->RestoreButton() : box->DiscardButton())->click();
            });
            poll.start(kPollMs);
        };
        script.afterStart = [&](cuiQtWindowProgram& program) {
            WriteDocument(program.Program().Main(), argument);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        };
    } else {
        return 64;
    }
    return RunWindowProgram({argv[0]}, script);
}

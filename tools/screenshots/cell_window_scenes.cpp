#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <string>

#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/popup_menu.h"
#include "app/radio_controller.h"
#include "dialogs/qt/cell_host.h"
#include "dialogs/qt/f_bits_r.h"
#include "dialogs/qt/f_lector.h"
#include "dialogs/qt/f_text_gps.h"
#include "help/qt/help_contents_window.h"
#include "help/qt/help_windows.h"
#include "model/cell_request.h"
#include "platform/qt/qt_text.h"
#include "scenes.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"

namespace {

// The cell under the column captioned column in the row whose first cell reads row.
bool SelectCell(cuiSheetPage& page, const std::string& column, const std::string& row) {
    cuiSheet& sheet = page.Sheet();
    for (int32_t c = 0; c < sheet.ColCount(); ++c) {
        if (sheet.CellText(c, 0) != column) continue;
        for (int32_t r = sheet.FixedRows(); r < sheet.RowCount(); ++r) {
            std::string first = sheet.CellText(0, r);
            first.erase(0, first.find_first_not_of(' '));
            first.erase(first.find_last_not_of(' ') + 1);
            if (first == row) return sheet.SelectCell(c, r);
        }
    }
    return false;
}

// A copy of the program's first initial file whose seventh line has lost a digit.
QString DamagedFile(const QTemporaryDir& folder) {
    QFile sound(QCoreApplication::applicationDirPath() + QStringLiteral("/initial/model_00.icf"));
    if (!sound.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = sound.readAll().split('\n');
    if (lines.size() > 7) lines[6].remove(10, 1);
    const QString path = folder.filePath(QStringLiteral("damaged.icf"));
    QFile damaged(path);
    if (!damaged.open(QIODevice::WriteOnly)) return {};
    damaged.write(lines.join('\n'));
    return path;
}

}  // namespace

bool ShootCellWindows(const datShotContext& context) {
    cuiQtMainWindow& window = context.window;
    bool saved = true;

    // A damaged clone file names its first damaged line.
    QTemporaryDir folder;
    bool boxSaved = false;
    SaveNextModal(context, QStringLiteral("damaged_file_message.png"), boxSaved);
    window.Program().Main().OpenPath(ToCorePath(DamagedFile(folder)));
    saved &= boxSaved;

    // The selection list on International channel 6's power, as Enter opens it.
    cuiSheetPage* page = OpenPage(window, "GI_Sheet_IntCh");
    if (page != nullptr && SelectCell(*page, "Power", "6")) {
        page->Grid().setFocus();
        Press(page->Grid(), Qt::Key_Return, QStringLiteral("\r"));
        Wait(300);
        if (auto* list = window.findChild<cuiFlector*>()) {
            saved &= SaveScreen(context, QStringLiteral("cell_selection_list.png"));
            Press(list->Grid(), Qt::Key_Escape);
        } else {
            saved = false;
        }
        Wait(200);

        // The bit-field dialog on the same cell's byte (maker tools open it).
        cmcCellCapsule owner;
        owner.sheet = &page->Sheet();
        owner.grid = &page->Grid();
        owner.cell = &page->Sheet().Cell(page->Grid().Col(), page->Grid().Row());
        const clsCellRect rect = page->Grid().CellRect(page->Grid().Col(), page->Grid().Row());
        owner.rectangle = &rect;
        cuiFBitsR* bits = cuiFBitsR::Open(
            owner, CellHostOf(owner), 0xA5u << 18, std::nullopt,
            {&window.Program().GTex(), &window.Program().Events(), nullptr, &EvaluateCell});
        Wait(300);
        if (bits != nullptr) {
            saved &= SaveScreen(context, QStringLiteral("cell_bit_field.png"));
            bits->reject();
        }
        Wait(200);
    }

    // The masked entry on waypoint 1's latitude, and the waypoints' popup menu.
    page = OpenPage(window, "GI_Sheet_Waypoint");
    if (page != nullptr && SelectCell(*page, "Latitude", "1")) {
        page->Grid().setFocus();
        Press(page->Grid(), Qt::Key_Return, QStringLiteral("\r"));
        Wait(300);
        if (auto* entry = window.findChild<cuiFTextGps*>()) {
            saved &= SaveScreen(context, QStringLiteral("cell_masked_entry.png"));
            entry->reject();
        } else {
            saved = false;
        }
        Wait(200);
        const clsCellRect cell = page->Grid().CellRect(page->Grid().Col(), page->Grid().Row());
        window.PagePopupMenu().Popup(
            page->Grid().viewport()->mapToGlobal(QPoint(cell.left + 20, cell.bottom)));
        Wait(300);
        saved &= SaveScreen(context, QStringLiteral("waypoint_popup_menu.png"));
        if (QMenu* menu = window.PagePopupMenu().Widget()) Press(*menu, Qt::Key_Escape);
        Wait(200);
    }

    // An MMSI typed into the first DSC individual ID: the type column shows "Individual" whole.
    page = OpenPage(window, "GI_Sheet_DscIndId");
    if (page != nullptr && SelectCell(*page, "MMSI", "1")) {
        page->Grid().setFocus();
        Press(page->Grid(), Qt::Key_2, QStringLiteral("2"));
        if (QWidget* editor = QApplication::focusWidget()) {
            for (const char digit : std::string("11234567"))
                Press(*editor, Qt::Key_0 + (digit - '0'), QString(QLatin1Char(digit)));
            Press(*editor, Qt::Key_Return, QStringLiteral("\r"));
        }
        Wait(300);
        saved &= Save(context, window, QStringLiteral("page_dsc_ids_after_mmsi.png"));
        // The document goes back to the template, without its changes, as at the start.
        QTimer::singleShot(500, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
        });
        window.Program().Main().NewDocument();
    }

    // View > Fit Window to Page on the DSC call categories, seen on the whole screen.
    const QRect before = window.geometry();
    OpenPage(window, "GI_Sheet_DscCall");
    for (QAction* menu : window.menuBar()->actions()) {
        if (menu->menu() == nullptr) continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == QStringLiteral("Fit &Window to Page")) item->trigger();
        }
    }
    Wait(500);
    saved &= SaveScreen(context, QStringLiteral("fit_window_dsc_call.png"), -1);
    window.setGeometry(before);
    Wait(300);

    // The help beside the main window.
    window.Help().ShowContents();
    Wait(500);
    saved &= SaveScreen(context, QStringLiteral("help_beside_main_window.png"), -1);
    if (cuiHelpContentsWindow* contents = window.Help().ContentsWindow()) contents->close();
    Wait(200);
    return saved;
}

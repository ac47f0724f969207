/*
 * Takes the pictures of the identity features: the File and Clone menus, the address-book import
 * preview in two modes, the identity check, a book page's status bar and tooltip, and a write
 * confirmation listing own-identity warnings. It first makes the working image model type 2 with
 * own and ATIS identities and a two-row book, so the previews meet existing rows. The imported
 * book is applied only after the previews, so the check and the book page show its entries.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolTip>

#include "app/book_import_list.h"
#include "app/identity_check_texts.h"
#include "app/image_identity.h"
#include "app/own_identity_change.h"
#include "app/program.h"
#include "app/qt/change_list_dialog.h"
#include "app/qt/frame_look.h"
#include "app/qt/main_window.h"
#include "app/qt/page_tree.h"
#include "app/radio_controller.h"
#include "identity/address_book.h"
#include "model/id_codec.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"
#include "scenes.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"

namespace {

// A book with a line of every verdict, and names the radio must change.
constexpr const char* kBook =
    "Name,MMSI,Type\n"
    "Harbour Master,002111240,\n"
    "Skipper Jensen,219012345,\n"
    "Fleet Bravo,021100000,Group\n"
    "Marina \xC3\x98resund,219987654,\n"
    "Jensen again,219012345,\n"
    "Typo,21901234,\n"
    "Rescue heli,111219001,\n";

// Writes the digits into a kIdBytes block at address and, in the byte right after it, the check
// byte computed from that block.
void SetOwnId(cmcEeprom& image, int32_t address, const std::string& digits, int32_t count) {
    uint8_t id[kIdBytes];
    WriteIdDigits(id, digits, count);
    image.WriteBlock(address, id, kIdBytes);
    image.SetByte(address + kIdBytes, IdCheckByte(id));
}

// Opens the first top-level menu whose text equals title, ampersand included, saves it and closes
// it; false when no such menu exists.
bool ShootMenu(const datShotContext& context, const QString& title, const QString& name) {
    cuiQtMainWindow& window = context.window;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() != title || action->menu() == nullptr) continue;
        action->menu()->popup(window.mapToGlobal(QPoint(20, 20)));
        Wait(300);
        const bool saved = Save(context, *action->menu(), name);
        action->menu()->hide();
        return saved;
    }
    return false;
}

}  // namespace

bool ShootIdentityWindows(const datShotContext& context) {
    cuiQtMainWindow& window = context.window;
    indMain& main = window.Program().Main();
    cmcGTex& gtex = window.Program().GTex();
    const QFont font = OverlayDialogFont(gtex, window.font());
    const cmcRect workArea{0, 0, 1280, 800};
    bool saved =
        ShootMenu(context, QStringLiteral("&File"), QStringLiteral("identity_file_menu.png"));
    saved &=
        ShootMenu(context, QStringLiteral("&Clone"), QStringLiteral("identity_clone_menu.png"));

    // A radio of model type 2 (with ATIS) whose book already holds two rows.
    main.ChangeModel(2, false);
    SetOwnId(main.WorkingImage(), kSelfIdAddress, "211234560", kSelfIdDigits);
    SetOwnId(main.WorkingImage(), kAtisIdAddress, "9244038075", kAtisIdDigits);
    datAddressBook existing;
    // Two rows, HOME PORT and DIVER, applied in kFillEmpty mode before any preview is built.
    ReadAddressBook("Name,MMSI,Type\nHOME PORT,002111240,Group\nDIVER,299123456,\n", existing);
    main.ApplyAddressBook(existing.entries, clsBookMode::kFillEmpty);

    datAddressBook book;
    // The imported book holds one MMSI twice, an eight-digit MMSI and a group row.
    ReadAddressBook(kBook, book);
    // Choices 0 and 1 go through BookModeOf; both previews are computed against the same working
    // image, since nothing is applied inside the loop.
    for (const int32_t choice : {0, 1}) {
        const clsBookMode mode = BookModeOf(choice);
        cuiQtChangeListDialog dialog(
            BookImportList(gtex, "harbour-contacts.csv", book,
                           main.PreviewAddressBook(book.entries, mode), mode),
            font, &window, workArea);
        saved &= ShowAndSave(context, dialog,
                             choice == 0 ? QStringLiteral("identity_import.png")
                                         : QStringLiteral("identity_import_replace.png"));
    }
    // Applying the book here, in kFillEmpty mode, lets the identity check below see its entries.
    main.ApplyAddressBook(book.entries, clsBookMode::kFillEmpty);

    cuiQtChangeListDialog check(
        IdentityCheckList(gtex, main.ChoiceLists(), main.CheckWorkingIdentities()), font, &window,
        workArea);
    saved &= ShowAndSave(context, check, QStringLiteral("identity_check.png"));

    // The book's page with the cursor on an MMSI: the status bar and the tooltip tell its kind.
    main.OpenSheet("GI_Sheet_DscIndId");
    Wait(300);
    if (main.CurrentSheet() != nullptr) {
        // Row 2 of the MMSI column is where the cursor stands for the status bar and tooltip
        // pictures.
        main.CurrentSheet()->MoveCursorTo({CT_DscIndId, CL_DscIndId_Id, 2});
        Wait(300);
        saved &= Save(context, window, QStringLiteral("identity_status.png"));
        if (auto* page = window.SheetPanel().findChild<cuiSheetPage*>()) {
            cuiQtGrid& grid = page->Grid();
            const clsCellRect cell = grid.CellRect(grid.Col(), grid.Row());
            // The tooltip is asked for at the cell's centre: a cell from 100 to 200 across and 40
            // to 60 down gives (150, 50).
            const QPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
            QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid.viewport(), &help);
            Wait(500);
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // QTipLabel is the class of Qt's tooltip window, so only a tooltip that is shown
                // gets saved.
                if (top->isVisible() && top->inherits("QTipLabel"))
                    saved &= Save(context, *top, QStringLiteral("identity_tooltip.png"));
            }
            QToolTip::hideText();
        }
    }

    // The write confirmation of a radio whose newest backup holds another MMSI.
    cmcEeprom radio;
    // The radio copy differs from the working image only in its own MMSI, 211000001.
    radio.Assign(main.WorkingImage());
    SetOwnId(radio, kSelfIdAddress, "211000001", kSelfIdDigits);
    std::string text;
    for (const std::string& warning :
         OwnIdentityWarnings(gtex, OwnIdentityChanges(radio, main.WorkingImage(), true),
                             "2026-12-11 14:23:05 UTC")) {
        // Each warning is followed by a blank line, and the ordinary write confirmation text ends
        // the message.
        text += warning + "\n\n";
    }
    text += GetMultiLineText(gtex, "GI_Mess_Confirm_CloneWrite");
    QMessageBox box(QMessageBox::Warning, FromCoreText(gtex.GetFirstLine("GI_Sys_AppTitle")),
                    FromCoreText(text), QMessageBox::Ok | QMessageBox::Cancel, &window);
    saved &= ShowAndSave(context, box, QStringLiteral("identity_write_confirmation.png"));
    return saved;
}

/*
 * Checks the modal sheet dialog end to end on a real owner window: the dialog shows the whole
 * sheet unscrolled, sits centred over its owner and disables it, and any way of closing it deletes
 * it and enables the owner again. The fixture loads an overlay into its own store, registers that
 * store as the main one for the test's lifetime, and shows the owner before any dialog opens.
 * `Open` gives each dialog the store, the event manager and `NamingEngine`, so cells show text
 * without a radio. `Gone` pumps events until the dialog object itself has been deleted.
 */
#include "dialogs/qt/sheet_dialog.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "base/event_manager.h"
#include "model/cell_call.h"
#include "overlay/gtex.h"
#include "sheets/qt/qt_grid.h"
#include "support/qt/qt_events.h"

namespace {

// Answers every cell with its label's name, as the clone information would show its values.
int32_t NamingEngine(indActiveCell&, cmcCellCapsule& capsule, bool) {
    // Only capsules that carry a cell get text; the engine always reports 0.
    if (capsule.cell != nullptr)
        capsule.displayText = "value " + std::to_string(capsule.cell->GetLabel());
    return 0;
}

class SheetDialogTest : public testing::Test {
protected:
    SheetDialogTest() {
        store.SetSourceFile(std::string(KTV_SOURCE_DIR) + "/data/KTV818X.OVL");
        // Registered before any dialog opens; the destructor resets it to null because `store` is
        // destroyed right after the destructor body runs.
        SetMainGTex(&store);
        owner.setGeometry(100, 100, 600, 400);
        // The owner must be exposed first so its frame geometry is real when the dialog centres
        // itself over it.
        owner.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    ~SheetDialogTest() override { SetMainGTex(nullptr); }

    cuiSheetDialog* Open() {
        cuiSheetDialog* dialog =
            cuiSheetDialog::Open(&owner, "Radio", "GI_Sheet_CloneInfo", clsRadioSheetState{},
                                 {&store, &events, nullptr, &NamingEngine});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return dialog;
    }
    // A `QPointer` turns null only when the dialog object is deleted, so a merely hidden dialog
    // does not count as gone.
    static bool Gone(const QPointer<cuiSheetDialog>& dialog) {
        return RunEventsUntil([&] { return dialog.isNull(); });
    }

    cmcGTex store;
    cmcEvMan events;
    QWidget owner;
};

TEST_F(SheetDialogTest, ShowsTheWholeSheetCentredOverTheDisabledOwner) {
    QPointer<cuiSheetDialog> dialog = Open();
    cuiQtGrid& grid = dialog->Grid();
    int32_t width = 0;
    for (int32_t col = 0; col < grid.ColCount(); ++col)
        width += grid.ColWidth(col);
    int32_t height = 0;
    for (int32_t row = 0; row < grid.RowCount(); ++row)
        height += grid.RowHeight(row);
    // The viewport must be exactly the summed column widths and row heights, so the whole sheet
    // shows with nothing cropped or padded.
    EXPECT_EQ(grid.viewport()->size(), QSize(width, height));
    // The first scrollable row is at the top: the sheet opens unscrolled.
    EXPECT_EQ(grid.TopRow(), grid.FixedRows());
    EXPECT_FALSE(owner.isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QString("Radio"));
    // Centred over the owner; the offscreen platform may shift a window by its 2-pixel frame.
    EXPECT_LE(std::abs(dialog->geometry().center().x() - owner.frameGeometry().center().x()), 3);
    EXPECT_LE(std::abs(dialog->geometry().center().y() - owner.frameGeometry().center().y()), 3);
    EXPECT_TRUE(dialog->Button()->hasFocus());
    EXPECT_EQ(dialog->Button()->text(), QString("OK"));
    // `QRect::right()` is left + width - 1, so a dialog 300 wide with the button's right at 294
    // gives 300 - 294 - 1 = 5 pixels of margin.
    EXPECT_EQ(dialog->width() - dialog->Button()->geometry().right() - 1, 5);
    dialog->close();
    EXPECT_TRUE(Gone(dialog));
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(SheetDialogTest, EnterEscapeAndTheButtonCloseItAndEnableTheOwner) {
    const std::function<void(cuiSheetDialog&)> ways[] = {
        [](cuiSheetDialog& d) { QTest::keyClick(d.Button(), Qt::Key_Return); },
        [](cuiSheetDialog& d) { QTest::keyClick(d.Button(), Qt::Key_Escape); },
        [](cuiSheetDialog& d) { QTest::mouseClick(d.Button(), Qt::LeftButton); },
    };
    for (const auto& close : ways) {
        // Each way needs a fresh dialog, since the previous one was deleted.
        QPointer<cuiSheetDialog> dialog = Open();
        close(*dialog);
        EXPECT_TRUE(Gone(dialog));
        EXPECT_TRUE(owner.isEnabled());
    }
}

}  // namespace

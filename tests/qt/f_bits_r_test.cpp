/*
 * Drives the bit dialog through real Qt input against the shipped overlay. Each test opens the
 * dialog on a byte shifted 18 bits up into the cell value, changes bits with keys or clicks, and
 * finishes it in one way. It then checks which texts reached RecordCommittedText and that the
 * dialog deleted itself. CommittedTexts is shared between tests, so the fixture clears it. The
 * main text store is installed for each test and removed again in the destructor.
 */
#include "dialogs/qt/f_bits_r.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "base/event_manager.h"
#include "dialogs/bits_sheet.h"
#include "model/cell_call.h"
#include "sheets/qt/qt_grid.h"
#include "support/committed_texts.h"
#include "support/qt/qt_events.h"

namespace {

constexpr int32_t kByteShift = 18;

// The text a commit of this byte should produce is the shifted value in decimal: 0x85 gives 0x85
// << 18 = 34865152, so "34865152".
std::string ByteText(uint32_t byte) {
    return std::to_string(byte << kByteShift);
}

class BitsDialogTest : public testing::Test {
protected:
    BitsDialogTest() {
        CommittedTexts().clear();
        store.SetSourceFile(std::string(KTV_SOURCE_DIR) + "/data/KTV818X.OVL");
        SetMainGTex(&store);
        owner.rectangle = &rect;
        // The dialog opens on the host, so the host must be shown and exposed before any test
        // opens one.
        host.setGeometry(100, 100, 400, 300);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Resetting the main store here keeps later tests from seeing a pointer to this fixture's
    // destroyed store.
    ~BitsDialogTest() override { SetMainGTex(nullptr); }

    // Opens on the host unless another parent widget is given. The byte is shifted into place, and
    // commits go to RecordCommittedText through the last callback slot.
    cuiFBitsR* Open(uint8_t byte, clsBitMark mark = clsBitMark::Letter, QWidget* on = nullptr) {
        cuiFBitsR* dialog =
            cuiFBitsR::Open(owner, on != nullptr ? on : &host, uint32_t{byte} << kByteShift,
                            std::nullopt, {&store, &events, nullptr, &RecordCommittedText}, mark);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return dialog;
    }
    // True once the QPointer turns null, meaning the dialog was destroyed and not merely hidden.
    // RunEventsUntil pumps the event loop so that deferred deletions can run.
    static bool Gone(const QPointer<cuiFBitsR>& dialog) {
        return RunEventsUntil([&] { return dialog.isNull(); });
    }

    cmcGTex store;
    cmcEvMan events;
    clsCellRect rect{40, 60, 140, 78};
    cmcCellCapsule owner;
    QWidget host;
};

TEST_F(BitsDialogTest, TogglingBitSevenOfTheByteAndOkCommitsTheNewValue) {
    // 0x05 has bits 2 and 0 set. Column 0 holds bit 7, as the check-mark test confirms, and row 1
    // is the row of bits.
    QPointer<cuiFBitsR> dialog = Open(0x05);
    cuiQtGrid& grid = dialog->Grid();
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 1);
    // The whole sheet shows, above the buttons.
    int32_t sheetWidth = 0;
    for (int32_t col = 0; col < grid.ColCount(); ++col)
        sheetWidth += grid.ColWidth(col);
    EXPECT_EQ(grid.viewport()->width(), sheetWidth);
    EXPECT_EQ(grid.viewport()->height(), grid.RowHeight(0) + grid.RowHeight(1));
    EXPECT_LT(grid.geometry().bottom(), dialog->OkButton()->geometry().top());
    // Space toggles the current cell's bit, so 0x05 | 0x80 = 0x85.
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(dialog->Sheet().Value(), 0x85u << kByteShift);
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    EXPECT_EQ(CommittedTexts(), std::vector<std::string>{ByteText(0x85)});
    EXPECT_TRUE(Gone(dialog));
}

TEST_F(BitsDialogTest, EnterCommitsAndEscapeOrCancelDoNot) {
    struct Case {
        const char* what;
        std::function<void(cuiFBitsR&)> finish;
        std::vector<std::string> committed;
    };
    // Enter and a plain close() both commit the edited value, while Escape and Cancel discard it.
    const Case cases[] = {
        {"Enter",
         [](cuiFBitsR& d) { QTest::keyClick(&d.Grid(), Qt::Key_Return); },
         {ByteText(0x04)}},
        {"Escape", [](cuiFBitsR& d) { QTest::keyClick(&d.Grid(), Qt::Key_Escape); }, {}},
        {"Cancel", [](cuiFBitsR& d) { QTest::mouseClick(d.CancelButton(), Qt::LeftButton); }, {}},
        {"closing", [](cuiFBitsR& d) { d.close(); }, {ByteText(0x04)}},
    };
    for (const Case& c : cases) {
        CommittedTexts().clear();
        QPointer<cuiFBitsR> dialog = Open(0x05);
        // Column 7 is bit 0. Space clears it, so 0x05 becomes 0x04, the value the committing cases
        // expect.
        dialog->Grid().MoveCurrent(7, 1, true);
        QTest::keyClick(&dialog->Grid(), Qt::Key_Space);  // bit 0 off
        c.finish(*dialog);
        EXPECT_EQ(CommittedTexts(), c.committed) << c.what;
        EXPECT_TRUE(Gone(dialog)) << c.what;
    }
}

TEST_F(BitsDialogTest, ClickingElsewhereCommitsOnce) {
    QPointer<cuiFBitsR> dialog = Open(0x01);
    // A click outside commits the unchanged value 0x01 exactly once.
    ASSERT_TRUE(ClickElsewhere(*dialog, host));
    EXPECT_TRUE(Gone(dialog));
    EXPECT_EQ(CommittedTexts(), std::vector<std::string>{ByteText(0x01)});
}

TEST_F(BitsDialogTest, TheHostGoingAwayClosesWithoutCommitting) {
    auto* child = new QWidget(&host);
    child->show();
    QPointer<cuiFBitsR> dialog = Open(0x01, clsBitMark::Letter, child);
    // Destroying the widget the dialog was opened on must close the dialog and drop the edit.
    delete child;
    EXPECT_TRUE(Gone(dialog));
    EXPECT_TRUE(CommittedTexts().empty());
}

TEST_F(BitsDialogTest, ACheckMarkIsDrawnInASetBitsCell) {
    // 0x80 sets only bit 7, so column 0 should show a mark and column 1 none.
    QPointer<cuiFBitsR> dialog = Open(0x80, clsBitMark::CheckMark);
    cuiQtGrid& grid = dialog->Grid();
    const QImage image = grid.viewport()->grab().toImage();
    auto darkPixels = [&](int32_t col) {
        const clsCellRect cell = grid.CellRect(col, 1);
        int dark = 0;
        // Counts pixels darker than gray 100 inside the cell, keeping one pixel in from each edge
        // so the grid lines are not counted.
        for (int y = cell.top + 1; y < cell.bottom - 1; ++y)
            for (int x = cell.left + 1; x < cell.right - 1; ++x)
                if (qGray(image.pixel(x, y)) < 100) ++dark;
        return dark;
    };
    EXPECT_GT(darkPixels(0), 5);  // bit 7 set: a tick
    EXPECT_EQ(darkPixels(1), 0);  // bit 6 clear: empty
    dialog->close();
}

}  // namespace

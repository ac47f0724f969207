// Pages of the shipped overlay on screen, offscreen: what the grid paints, checked by the pixels
// that matter, and the keys, the in-place editor and the mouse working through the sheet on the
// working image.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "app/environ.h"
#include "app/main_controller.h"
#include "model/channel_record.h"
#include "model/eeprom.h"
#include "model/id_codec.h"
#include "overlay/cell_ids.h"
#include "sheets/qt/grid_editor.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/title_panel.h"
#include "sheets/sheet_keys.h"
#include "support/qt/page_rig.h"

namespace {

// Column of the comment text on the International channels grid; the accessibility test below
// finds its description is "Comment".
constexpr int kIntChComment = 6;
constexpr int kIntChAttribute = 1;

QPoint Centre(const clsCellRect& rect) {
    // Integer midpoint, rounded down: left 10 and right 15 give x = 12.
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// How many pixels of the rectangle differ from colour: text and marks drawn on a background.
int PixelsOtherThan(const QImage& image, const clsCellRect& rect, const QColor& colour) {
    // The rectangle is taken as half-open, so {left 0, top 0, right 4, bottom 3} tests 12 pixels.
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (image.pixelColor(x, y) != colour) ++count;
        }
    }
    return count;
}

// The grid row of an International channel slot (the header is row 0); the slots run 0, 1000,
// 2000, 1, 1001, ...
int IntChRow(int slot) {
    // Slot 3 lands on grid row 4.
    return slot + 1;
}

// Clicks a cell of the page's grid.
void Click(cuiSheetPage& page, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    // Cell rectangles are in viewport coordinates, so the click goes to the viewport, not to the
    // grid widget.
    QTest::mouseClick(page.Grid().viewport(), button, Qt::NoModifier,
                      Centre(page.Grid().CellRect(col, row)));
}

class SheetPageTest : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test starts with a fresh rig, window and
    // working image.
    PageRig rig;
};

TEST_F(SheetPageTest, CurrentCellIsInTheHighlightWhileFocusedAndInTheTintWhenNot) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh");
    ASSERT_NE(page.TitlePanel(), nullptr);
    EXPECT_EQ(page.TitlePanel()->Text(), "International channels");
    ASSERT_TRUE(rig.FocusGrid());
    const clsCellRect current = page.Grid().CellRect(page.Grid().Col(), page.Grid().Row());
    const clsCellRect below = page.Grid().CellRect(page.Grid().Col(), page.Grid().Row() + 1);
    QImage image = rig.Render();
    // Sampled two pixels in from the corner to miss the grid lines; the focused current cell has
    // the highlight colour, the cell below the plain white window.
    EXPECT_EQ(image.pixelColor(current.left + 2, current.top + 2), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(below.left + 2, below.top + 2), QColor(255, 255, 255));

    auto* elsewhere = new QLineEdit(&rig.window);
    elsewhere->show();
    elsewhere->setFocus();
    // Focus-out reaches the grid only once events are processed, so `HasFocus` is checked after
    // this.
    QApplication::processEvents();
    ASSERT_FALSE(page.Grid().HasFocus());
    image = rig.Render();
    // (3 x window + window text + 2) / 4 per channel.
    EXPECT_EQ(image.pixelColor(current.left + 2, current.top + 2), QColor(191, 191, 191));
}

TEST_F(SheetPageTest, CurrentRowIsTintedOnColorSelectLinePages) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh");
    const QImage image = rig.Render();
    // `other` is in the current row but not the current column, so it shows only the row tint;
    // with a white window and black text the formula gives (7 x 255 + 0 + 4) / 8 = 1789 / 8 = 223.
    const clsCellRect other = page.Grid().CellRect(kIntChComment, page.Grid().Row());
    const clsCellRect rowBelow = page.Grid().CellRect(kIntChComment, page.Grid().Row() + 1);
    // (7 x window + window text + 4) / 8 per channel.
    EXPECT_EQ(image.pixelColor(other.right - 3, other.top + 2), QColor(223, 223, 223));
    EXPECT_EQ(image.pixelColor(rowBelow.right - 3, rowBelow.top + 2), QColor(255, 255, 255));
}

TEST_F(SheetPageTest, FixedRowAndColumnStayWhileTheRestScrolls) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh", 1280, 400);
    cuiQtGrid& grid = page.Grid();
    const QImage before = rig.Render();
    const clsCellRect header = grid.CellRect(kIntChComment, 0);
    const clsCellRect number = grid.CellRect(0, IntChRow(3));
    // One fixed row sits above the scrolled ones, so scroll value 100 puts row 100 + 1 = 101 at
    // the top.
    grid.verticalScrollBar()->setValue(100);
    ASSERT_EQ(grid.TopRow(), 101);
    const QImage after = rig.Render();
    EXPECT_EQ(grid.CellRect(kIntChComment, 0).top, 0);
    // The header row is painted as before; the numbers below it have moved on.
    EXPECT_EQ(before.copy(QRect(header.left, header.top, header.right - header.left,
                                header.bottom - header.top)),
              after.copy(QRect(header.left, header.top, header.right - header.left,
                               header.bottom - header.top)));
    const QRect numberArea(number.left, number.top, number.right - number.left,
                           number.bottom - number.top);
    EXPECT_NE(before.copy(numberArea), after.copy(numberArea));
    // Row 101 is now the first visible number; text on the fixed column's grey background shows it
    // was painted.
    EXPECT_GT(PixelsOtherThan(after, grid.CellRect(0, 101), QColor(240, 240, 240)), 0);
}

TEST_F(SheetPageTest, AContinuedGroupCellIsDrawnAcrossBothColumns) {
    cuiSheetPage& page = rig.Open("GI_Sheet_ComCom");
    cuiQtGrid& grid = page.Grid();
    const clsCellRect first = grid.CellRect(0, 0);
    const clsCellRect second = grid.CellRect(1, 0);
    const QImage image = rig.Render();
    // Taken near the bottom-left corner of the first cell, away from the caption.
    const QColor background = image.pixelColor(first.left + 1, first.bottom - 2);
    // One background over both, without the rule between them.
    EXPECT_EQ(image.pixelColor(first.right - 1, first.bottom - 3), background);
    EXPECT_EQ(image.pixelColor(second.right - 3, second.bottom - 3), background);
    EXPECT_GT(PixelsOtherThan(image, first, background), 0);  // the group's caption
}

TEST_F(SheetPageTest, ADuplicateIdShowsTheWarningMarkWhereTheSheetPlacesIt) {
    cuiImageList marks(12);
    QPixmap warning(12, 12);
    // A magenta fill can come from nowhere but the mark, so finding that colour locates the mark
    // exactly.
    warning.fill(QColor(255, 0, 255));
    marks.Set(cuiImageList::kWarningImage, warning);
    rig.images = &marks;
    cuiSheetPage& page = rig.Open("GI_Sheet_DscIndId");
    ASSERT_TRUE(rig.FocusGrid());
    for (int row : {1, 2}) {
        ASSERT_TRUE(page.Sheet().SelectCell(1, row));
        // The key that opens the editor becomes its first character, so both rows get the same ID
        // "2" + "11234567" = "211234567".
        QTest::keyClick(&page.Grid(), Qt::Key_2);
        ASSERT_TRUE(page.Grid().IsEditorShown());
        QTest::keyClicks(page.Grid().Editor(), "11234567");
        QTest::keyClick(page.Grid().Editor(), Qt::Key_Return);
    }
    // Moving off the edited rows and delivering the pending events lets the sheet settle before it
    // is painted.
    ASSERT_TRUE(page.Sheet().SelectCell(3, 4));
    rig.DeliverEvents();
    const clsCellPaint paint = page.Sheet().Paint(1, 2);
    ASSERT_EQ(paint.mark, clsCellPaint::Mark::Warning);
    const QImage image = rig.Render();
    const clsCellRect cell = page.Grid().CellRect(1, 2);
    // The mark is 12 pixels square, so + 6 samples its middle.
    EXPECT_EQ(image.pixelColor(paint.markX + 6, paint.markY + 6), QColor(255, 0, 255));
    EXPECT_EQ(paint.markSize, 12);
    EXPECT_EQ(paint.markY + 12, cell.bottom - 1);  // one pixel above the bottom
    // Only the mark is drawn from the image: the cell's other side shows none of it.
    const int markLeft = paint.markX - cell.left;
    // Picks a point on the side of the cell away from the mark: if the mark starts in the right
    // half, two pixels in from the left, otherwise three in from the right.
    const int otherX = markLeft > (cell.right - cell.left) / 2 ? cell.left + 2 : cell.right - 3;
    EXPECT_NE(image.pixelColor(otherX, paint.markY + 6), QColor(255, 0, 255));
    // Row 3 was never edited, so it holds no duplicate and gets no mark.
    EXPECT_EQ(page.Sheet().Paint(1, 3).mark, clsCellPaint::Mark::None);
}

TEST_F(SheetPageTest, TypingIntoACommentAndEnterChangesTheWorkingImage) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh");
    ASSERT_TRUE(rig.FocusGrid());
    ASSERT_TRUE(page.Sheet().SelectCell(kIntChComment, IntChRow(3)));
    cmcEeprom before;
    // A copy of the image before the edit, for `Differs` to compare against after the commit.
    before.Assign(rig.rig.Main().WorkingImage());
    // As with the IDs, "H" opens the editor and stays as its first letter, so "ARBOUR" completes
    // "HARBOUR".
    QTest::keyClick(&page.Grid(), Qt::Key_H);
    ASSERT_TRUE(page.Grid().IsEditorShown());
    cuiGridEditor* editor = page.Grid().Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->hasFocus());
    QTest::keyClicks(editor, "ARBOUR");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(page.Grid().IsEditorShown());
    // After Enter the focus goes back from the editor to the grid.
    EXPECT_TRUE(page.Grid().HasFocus());
    EXPECT_EQ(page.Sheet().CellText(kIntChComment, IntChRow(3)), "HARBOUR");
    EXPECT_TRUE(rig.rig.Main().WorkingImage().Differs(before));
}

TEST_F(SheetPageTest, EscapeDropsAnEditAndCharactersOutsideLatin1AreRefused) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh");
    ASSERT_TRUE(rig.FocusGrid());
    ASSERT_TRUE(page.Sheet().SelectCell(kIntChComment, IntChRow(3)));
    const std::string was = page.Sheet().CellText(kIntChComment, IntChRow(3));
    // Opening the editor with a key puts text in it; `typed` records that text, so only the
    // inserted part is compared.
    QTest::keyClick(&page.Grid(), Qt::Key_A);
    cuiGridEditor* editor = page.Grid().Editor();
    ASSERT_NE(editor, nullptr);
    const QString typed = editor->toPlainText();
    // The euro sign and the CJK character lie outside Latin-1 and are dropped, while é (U+00E9) is
    // inside it, so "B€中Cé" leaves "BCé".
    editor->insertPlainText(QString::fromUtf8("B\u20AC\u4E2DC\u00E9"));
    EXPECT_EQ(editor->toPlainText(), typed + QString::fromUtf8("BC\u00E9"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(page.Grid().IsEditorShown());
    // Escape throws the edit away, so the cell still holds the text it had before.
    EXPECT_EQ(page.Sheet().CellText(kIntChComment, IntChRow(3)), was);
}

TEST_F(SheetPageTest, UpInTheEditorCommitsAndMovesAndADoubleClickEditsTheCurrentCell) {
    cuiSheetPage& page = rig.Open("GI_Sheet_Waypoint");
    ASSERT_TRUE(rig.FocusGrid());
    ASSERT_TRUE(page.Sheet().SelectCell(1, 4));
    QTest::keyClick(&page.Grid(), Qt::Key_B);
    QTest::keyClicks(page.Grid().Editor(), "UOY");
    // Up both commits "BUOY" and moves the current cell from row 4 to row 3.
    QTest::keyClick(page.Grid().Editor(), Qt::Key_Up);
    EXPECT_FALSE(page.Grid().IsEditorShown());
    EXPECT_EQ(page.Sheet().CellText(1, 4), "BUOY");
    EXPECT_EQ(page.Grid().Row(), 3);

    const QPoint at = Centre(page.Grid().CellRect(1, 4));
    // The single click makes row 4 current again first, so the double-click edits the cell the
    // test just wrote.
    QTest::mouseClick(page.Grid().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(page.Grid().Row(), 4);
    QTest::mouseDClick(page.Grid().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(page.Grid().IsEditorShown());
    EXPECT_EQ(page.Grid().Editor()->toPlainText(), "BUOY");
    // Leaving the editor for another control commits it.
    auto* elsewhere = new QLineEdit(&rig.window);
    elsewhere->show();
    // Adds "S" so that the commit on focus loss changes the cell's text away from "BUOY".
    page.Grid().Editor()->insertPlainText("S");
    elsewhere->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(page.Grid().IsEditorShown());
    EXPECT_NE(page.Sheet().CellText(1, 4), "BUOY");
    // The grid lost the focus: its popup menu is gone.
    EXPECT_GT(rig.popups.removed, 0);
}

TEST_F(SheetPageTest, TheEditorTakesAtMost1024Characters) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh");
    ASSERT_TRUE(page.Sheet().SelectCell(kIntChComment, IntChRow(3)));
    QTest::keyClick(&page.Grid(), Qt::Key_A);
    cuiGridEditor* editor = page.Grid().Editor();
    ASSERT_NE(editor, nullptr);
    editor->insertPlainText(QString(2000, QLatin1Char('x')));
    // Inserting 2000 characters at once is cut to the limit, not refused.
    EXPECT_EQ(editor->toPlainText().size(), kEditorMaxLength);
}

TEST_F(SheetPageTest, ArrowsCrossTheHolesOfASettingsPage) {
    cuiSheetPage& page = rig.Open("GI_Sheet_ComCom");
    cuiQtGrid& grid = page.Grid();
    const int column = grid.Col();
    int previous = grid.Row();
    int moves = 0;
    // Down is pressed until the row stops changing, i.e. until the last selectable row is reached.
    for (;;) {
        QTest::keyClick(&grid, Qt::Key_Down);
        if (grid.Row() == previous) break;
        // Every stop is a selectable cell; the group rows between are passed over.
        EXPECT_GT(grid.Row(), previous);
        EXPECT_TRUE(page.Sheet().CanSelect(grid.Col(), grid.Row()));
        for (int r = previous + 1; r < grid.Row(); ++r)
            EXPECT_FALSE(page.Sheet().CanSelect(column, r)) << r;
        previous = grid.Row();
        ++moves;
    }
    // More than five stops shows the walk went past several holes, not just one.
    EXPECT_GT(moves, 5);
    EXPECT_EQ(grid.Col(), column);
    QTest::keyClick(&grid, Qt::Key_Home);
    // Home and then Ctrl+Up are expected to leave the row where the walk ended.
    QTest::keyClick(&grid, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), previous);
}

TEST_F(SheetPageTest, PageDownMovesTenRowsAndKeepsTheCurrentCellInView) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh", 1280, 300);
    cuiQtGrid& grid = page.Grid();
    const int start = grid.Row();
    QTest::keyClick(&grid, Qt::Key_PageDown);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    // Each PageDown moves ten rows: two of them give start + 20, and one PageUp brings it back to
    // start + 10.
    EXPECT_EQ(grid.Row(), start + 20);
    const clsCellRect rect = grid.CellRect(grid.Col(), grid.Row());
    EXPECT_GT(rect.bottom, rect.top);
    // The 300-pixel-high window forces scrolling; the new current cell must lie fully inside the
    // viewport.
    EXPECT_LE(rect.bottom, grid.viewport()->height());
    QTest::keyClick(&grid, Qt::Key_PageUp);
    EXPECT_EQ(grid.Row(), start + 10);
}

TEST_F(SheetPageTest, RightButtonMakesTheCellCurrentAndOpensItsPopupMenu) {
    cuiSheetPage& page = rig.Open("GI_Sheet_Waypoint");
    ASSERT_TRUE(rig.FocusGrid());
    // Column 1, row 5 was not current, so the right button must move the current cell there before
    // the menu opens.
    Click(page, 1, 5, Qt::RightButton);
    EXPECT_EQ(page.Grid().Row(), 5);
    EXPECT_EQ(page.Grid().Col(), 1);
    ASSERT_FALSE(rig.popups.built.empty());
    EXPECT_EQ(rig.popups.built.back(), "GI_PMenu_Waypoint");
    // Exactly one popup was shown for the click.
    EXPECT_EQ(rig.popupsShown.size(), 1u);
}

TEST_F(SheetPageTest, ShiftAndADragSelectWholeLinesOnALineSelectionPage) {
    cuiSheetPage& page = rig.Open("GI_Sheet_Waypoint");
    ASSERT_TRUE(rig.FocusGrid());
    ASSERT_TRUE(page.Sheet().SelectCell(1, 2));
    // Shift+Down from row 2 makes a range over rows 2 and 3.
    QTest::keyClick(&page.Grid(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(page.Sheet().IsRangeActive());
    QImage image = rig.Render();
    for (int row : {2, 3}) {
        const clsCellRect longitude = page.Grid().CellRect(3, row);
        // Column 3 was not the column started in, yet shows the highlight: the range covers whole
        // lines.
        EXPECT_EQ(image.pixelColor(longitude.right - 3, longitude.top + 2), QColor(0, 0, 200))
            << row;
    }
    // A drag from row 5 down to row 8 selects those rows instead.
    QWidget* viewport = page.Grid().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, Centre(page.Grid().CellRect(2, 5)));
    QTest::mouseMove(viewport, Centre(page.Grid().CellRect(2, 8)));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier,
                        Centre(page.Grid().CellRect(2, 8)));
    // Rows 1 to 9 are checked: only 5 to 8 stay selected, so the drag replaced the Shift range
    // over rows 2 and 3.
    for (int row = 1; row < 10; ++row)
        EXPECT_EQ(page.Sheet().IsSelected(3, row), row >= 5 && row <= 8) << row;
}

TEST_F(SheetPageTest, ClearFromThePopupMenuAsksAndClearsTheRow) {
    cuiSheetPage& page = rig.Open("GI_Sheet_Waypoint");
    ASSERT_TRUE(rig.FocusGrid());
    ASSERT_TRUE(page.Sheet().SelectCell(1, 3));
    QTest::keyClick(&page.Grid(), Qt::Key_M);
    ASSERT_TRUE(page.Grid().IsEditorShown());
    QTest::keyClicks(page.Grid().Editor(), "OORING");
    QTest::keyClick(page.Grid().Editor(), Qt::Key_Return);
    ASSERT_EQ(page.Sheet().CellText(1, 3), "MOORING");

    // The host answers the next question with Cancel, so the clear must ask and then leave
    // "MOORING" alone.
    rig.rig.host.answers = {cmcMessageAnswer::Cancel};
    page.Sheet().PopupCommand(CL_PMenu_Clear);
    ASSERT_EQ(rig.rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.rig.host.messages[0].text, rig.rig.MultiLine("GI_AppMess_Conv_Clear"));
    EXPECT_EQ(page.Sheet().CellText(1, 3), "MOORING");

    // Now answered Ok: a second question is asked and the row is cleared.
    rig.rig.host.answers = {cmcMessageAnswer::Ok};
    page.Sheet().PopupCommand(CL_PMenu_Clear);
    EXPECT_EQ(rig.rig.host.messages.size(), 2u);
    EXPECT_NE(page.Sheet().CellText(1, 3), "MOORING");
    // No question was asked beyond the scripted answers.
    EXPECT_EQ(rig.rig.host.unscripted, 0);
}

TEST_F(SheetPageTest, AColumnDraggedWiderIsStoredAndComesBackWithThePage) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh");
    QWidget* viewport = page.Grid().viewport();
    const clsCellRect header = page.Grid().CellRect(kIntChComment, 0);
    const int width = page.Grid().ColWidth(kIntChComment);
    // The press lands on the right edge of the comment column's header cell, the place where
    // dragging resizes the column.
    const QPoint edge(header.right, (header.top + header.bottom) / 2);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(viewport, edge + QPoint(80, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, edge + QPoint(80, 0));
    EXPECT_EQ(page.Grid().ColWidth(kIntChComment), width + 80);
    indEnviron& environ = rig.rig.Environ();
    // The width is written under the page's column-width key, with the column index as the value
    // name.
    EXPECT_EQ(
        environ.ReadRegistryInt(environ.ColumnWidthKey("IntCh"), std::to_string(kIntChComment)),
        width + 80);

    rig.Close();
    // Reopening the page reads the stored width back instead of the default.
    cuiSheetPage& again = rig.Open("GI_Sheet_IntCh");
    EXPECT_EQ(again.Grid().ColWidth(kIntChComment), width + 80);
}

TEST_F(SheetPageTest, TheWheelScrollsButNotWhileTheWindowIsDisabled) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh", 1280, 400);
    cuiQtGrid& grid = page.Grid();
    auto wheel = [&] {
        const QPoint at = Centre(grid.CellRect(2, 5));
        // An angle delta of -120 is one standard wheel step toward the end of the sheet.
        QWheelEvent event(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &event);
    };
    const int top = grid.TopRow();
    // While the window is disabled the wheel must not move the top row.
    rig.window.setEnabled(false);
    wheel();
    EXPECT_EQ(grid.TopRow(), top);
    rig.window.setEnabled(true);
    wheel();
    // Once enabled again, one step scrolls by `kWheelRows`.
    EXPECT_EQ(grid.TopRow(), top + cuiQtGrid::kWheelRows);
}

TEST_F(SheetPageTest, AHeldMouseBelowTheCellsMovesTheCurrentCellDownStepByStep) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh", 1280, 400);
    cuiQtGrid& grid = page.Grid();
    QWidget* viewport = grid.viewport();
    const QPoint start = Centre(grid.CellRect(2, IntChRow(2)));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    const int row = grid.Row();
    // Holding the button 20 pixels below the viewport starts timed scrolling.
    QTest::mouseMove(viewport, QPoint(start.x(), viewport->height() + 20));
    ASSERT_TRUE(grid.IsTimedScrolling());
    // The rig's scheduler stands in for real time: three intervals give three steps, so the row
    // moves from `row` to `row + 3`.
    rig.scheduler.Advance(cuiQtGrid::kTimedScrollMs * 3);
    EXPECT_EQ(grid.Row(), row + 3);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier,
                        QPoint(start.x(), viewport->height() + 20));
    // Releasing the button stops the timed scrolling.
    EXPECT_FALSE(grid.IsTimedScrolling());
}

TEST_F(SheetPageTest, ADarkPaletteGivesADarkReadablePage) {
    rig.window.setPalette(clsTestPalette::Dark());
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh");
    const clsCellRect cell = page.Grid().CellRect(kIntChComment, IntChRow(6));
    const QImage image = rig.Render();
    const QColor base(30, 30, 30);
    // Three pixels in from the right edge, clear of the text, the cell shows the dark palette's
    // base colour.
    EXPECT_EQ(image.pixelColor(cell.right - 3, cell.top + 2), base);
    int light = 0;
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            // Text pixels are counted by lightness above 150; more than 10 means light text is
            // drawn on the dark base.
            if (image.pixelColor(x, y).lightness() > 150) ++light;
        }
    }
    EXPECT_GT(light, 10);  // the comment's text
    // Switching the desktop's theme while the page shows repaints it.
    rig.window.setPalette(clsTestPalette::Light());
    // The palette is changed with the page already open; the next render must already show the
    // light base.
    EXPECT_EQ(rig.Render().pixelColor(cell.right - 3, cell.top + 2), QColor(255, 255, 255));
}

TEST_F(SheetPageTest, ATinyWindowPaintsAndTakesKeysWithoutHarm) {
    // A 3 by 3 window leaves almost no viewport; painting and moving must still work.
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh", 3, 3);
    rig.Render();
    QTest::keyClick(&page.Grid(), Qt::Key_PageDown);
    QTest::keyClick(&page.Grid(), Qt::Key_Right);
    rig.window.resize(1, 1);
    QApplication::processEvents();
    rig.Render();
    // Even this small, the grid must not scroll up into its fixed rows.
    EXPECT_GE(page.Grid().TopRow(), page.Grid().FixedRows());
}

TEST_F(SheetPageTest, AScreenReaderFindsATableWhoseCellsSayWhatTheyShow) {
    cuiSheetPage& page = rig.Open("GI_Sheet_IntCh");
    ASSERT_TRUE(rig.FocusGrid());
    ASSERT_TRUE(page.Sheet().SelectCell(kIntChComment, IntChRow(6)));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&page.Grid());
    ASSERT_NE(grid, nullptr);
    // The grid reports itself as a table, named after the page's title.
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "International channels");
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), page.Grid().RowCount());
    // Seven columns on this page, counting the numbered one at column 0.
    EXPECT_EQ(table->columnCount(), 7);
    QAccessibleInterface* focus = grid->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->text(QAccessible::Name).toStdString(),
              page.Sheet().CellText(kIntChComment, IntChRow(6)));
    EXPECT_EQ(focus->text(QAccessible::Description), "Comment");
    QAccessibleTableCellInterface* cell = focus->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), IntChRow(6));
    EXPECT_EQ(cell->columnIndex(), kIntChComment);
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    // The row header is the number cell in column 0 of the same row.
    EXPECT_EQ(cell->rowHeaderCells()[0]->text(QAccessible::Name).toStdString(),
              page.Sheet().CellText(0, IntChRow(6)));
    EXPECT_TRUE(focus->state().focused);
    // Children are counted row by row: row 7 x 7 columns + column 6 = 55.
    EXPECT_EQ(grid->indexOfChild(focus), IntChRow(6) * 7 + kIntChComment);
    QTest::keyClick(&page.Grid(), Qt::Key_Down);
    // The accessible focus follows the current cell down to the next row.
    EXPECT_EQ(grid->focusChild()->tableCellInterface()->rowIndex(), IntChRow(7));
}

TEST_F(SheetPageTest, AnIdCellsTooltipAndDescriptionTellItsKindAndCountry) {
    datCh record(&rig.rig.Main().WorkingImage());
    // Writes an in-use ID into slot 0 of the DSC individual IDs before the page opens, so row 1
    // shows it.
    record.LoadRecord(clsRecordGroup::DscIndId, 0);
    WriteIdDigits(record.id, "211234560", 9);
    record.recordFlags |= datCh::kInUse;
    record.StoreRecord();
    cuiSheetPage& page = rig.Open("GI_Sheet_DscIndId");
    // The text the tooltip and the accessible description are both expected to carry.
    const std::string note = rig.rig.Main().CellNote(CT_DscIndId, CL_DscIndId_Id, 0);
    ASSERT_FALSE(note.empty());
    // Row 1 is the first ID (row 0 the captions); column 1 the MMSI, column 3 the name.
    for (const int column : {1, 3}) {
        const QPoint at = Centre(page.Grid().CellRect(column, 1));
        QHelpEvent help(QEvent::ToolTip, at, page.Grid().viewport()->mapToGlobal(at));
        QApplication::sendEvent(page.Grid().viewport(), &help);
        if (column == 1) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text().toStdString(), note);
        } else {
            // A cell with nothing to tell leaves the event to the window: no tooltip.
            EXPECT_FALSE(help.isAccepted());
        }
    }
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&page.Grid());
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    // The cell's description ends with the same note that its tooltip shows.
    EXPECT_TRUE(table->cellAt(1, 1)
                    ->text(QAccessible::Description)
                    .endsWith(QString::fromLatin1(note.c_str())));
}

}  // namespace

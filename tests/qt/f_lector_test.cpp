/*
 * Tests the selection list popup over a text store built from the shipped overlay plus a 400-entry
 * test list. Each test opens a list for a key and a current value on a shown host, then drives it
 * with mouse, keys, wheel or events. It checks the commits CaptionEngine recorded and whether the
 * list deleted itself. CaptionEngine stands in for the engine: it supplies captions for painting
 * and, on a commit, records the owner cell's index. The fixture installs the store as the main
 * text store and removes it in its destructor.
 */
#include "dialogs/qt/f_lector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "base/event_manager.h"
#include "dialogs/qt/cell_host.h"
#include "model/cell_call.h"
#include "overlay/gtex.h"
#include "sheets/qt/qt_grid.h"
#include "support/qt/qt_events.h"

namespace {

// The indexes of the entries the list committed.
std::vector<int32_t> g_committedIndexes;

// Answers every cell with its caption and records what a list commits to its owner.
int32_t CaptionEngine(indActiveCell&, cmcCellCapsule& capsule, bool) {
    // A commit arrives as kCommitted with ownerCapsule set. The owner cell's index is the chosen
    // entry, so it is recorded instead of a caption being filled in.
    if (capsule.mode == clsMode::kCommitted && capsule.ownerCapsule != nullptr) {
        g_committedIndexes.push_back(capsule.ownerCapsule->cell->GetIndex());
        return 0;
    }
    // Every other call only paints, turning a cell's caption into its display text.
    if (capsule.cell != nullptr) capsule.displayText = capsule.cell->GetCaption();
    return 0;
}

// The shipped overlay with a list longer than any screen.
std::vector<std::string> OverlayWithLongList() {
    std::ifstream file(std::string(KTV_SOURCE_DIR) + "/data/KTV818X.OVL", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Stripping a trailing CR makes CRLF files parse the same as LF ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // A style with no fixed rows, a basic cell, and a cells section to be filled in below. Each
    // section ends with a line holding only #.
    const std::vector<std::string> longList = {
        "#GI_Sheet_Sel_TestLong_Style",     "(FixedRows=0)", "#",
        "#GI_Sheet_Sel_TestLong_BasicCell", "{($Choice)}",   "#",
        "#GI_Sheet_Sel_TestLong_Cells"};
    // The test sections go before all the shipped lines.
    lines.insert(lines.begin(), longList.begin(), longList.end());
    auto at = lines.begin() + static_cast<long>(longList.size());
    for (int i = 0; i < 400; ++i) {
        // insert returns the new line, and the +1 moves past it, so entries land in order 0..399.
        // Each is bound to Flex0[i] and captioned "Entry number i".
        at = lines.insert(at, "{(%Flex0[" + std::to_string(i) + "])}Entry number " +
                                  std::to_string(i) + "|") +
             1;
    }
    // Closes the cells section after the last entry.
    lines.insert(at, "#");
    return lines;
}

class SelectionListTest : public testing::Test {
protected:
    SelectionListTest() {
        g_committedIndexes.clear();
        store.SetSourceLines(lines);  // the store reads them where they are
        SetMainGTex(&store);
        owner.rectangle = &rect;
        host.setGeometry(100, 100, 400, 300);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    ~SelectionListTest() override { SetMainGTex(nullptr); }

    // Opens on the host for the given key, with value as the current Flex0 entry. CaptionEngine
    // answers the list's cells.
    cuiFlector* Open(const std::string& key, int32_t value) {
        cuiFlector* list = cuiFlector::Open(owner, &host, key, Flex0, value,
                                            {&store, &events, nullptr, &CaptionEngine});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        return list;
    }
    static bool Gone(const QPointer<cuiFlector>& list) {
        return RunEventsUntil([&] { return list.isNull(); });
    }
    // The viewport-relative centre of column 0 in the given row, which is where mouse events are
    // aimed.
    static QPoint CentreOf(cuiFlector* list, int32_t row) {
        const clsCellRect cell = list->Grid().CellRect(0, row);
        return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }

    // Declared before store, so the lines are built before the store that reads them in place and
    // destroyed after it.
    const std::vector<std::string> lines = OverlayWithLongList();
    cmcGTex store;
    cmcEvMan events;
    clsCellRect rect{40, 60, 140, 78};
    cmcCellCapsule owner;
    QWidget host;
};

constexpr const char* kOnOff = "GI_Sheet_Sel_Misc_OnOff";

TEST_F(SelectionListTest, OpensBelowTheCellSizedToItsSheetWithTheValueCurrent) {
    // Value 1 makes row 1 current. The two-entry on/off list fits on screen, so it has no scroll
    // bars.
    QPointer<cuiFlector> list = Open(kOnOff, 1);
    cuiQtGrid& grid = list->Grid();
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(grid.IsEnabled());
    EXPECT_FALSE(list->HasScrollBars());
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The whole sheet shows: the window is the two rows and the column plus its frame.
    EXPECT_EQ(list->height(), grid.RowHeight(0) + grid.RowHeight(1) + 6);
    EXPECT_EQ(list->width(), grid.ColWidth(0) + 6);
    EXPECT_EQ(grid.viewport()->height(), grid.RowHeight(0) + grid.RowHeight(1));
    // Below the cell, 8 pixels in; the offscreen platform may shift a window by its 2-pixel frame.
    const QPoint cell = host.mapToGlobal(QPoint(rect.left, rect.top));
    const QPoint offset = list->pos() - QPoint(cell.x() + 8, cell.y() + rect.bottom - rect.top);
    EXPECT_LE(std::abs(offset.x()), 2);
    EXPECT_LE(std::abs(offset.y()), 2);
    EXPECT_TRUE(grid.hasFocus());
    list->close();
}

TEST_F(SelectionListTest, HoverSelectsAndReleasingTheButtonCommitsAndCloses) {
    QPointer<cuiFlector> list = Open(kOnOff, 0);
    QWidget* viewport = list->Grid().viewport();
    // A move with no button pressed only changes the current row; nothing commits until a button
    // is released.
    QMouseEvent hover(QEvent::MouseMove, CentreOf(list, 1),
                      viewport->mapToGlobal(CentreOf(list, 1)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &hover);
    EXPECT_EQ(list->Grid().Row(), 1);
    EXPECT_TRUE(g_committedIndexes.empty());
    // Pressing and releasing over row 1 commits index 1 and closes the list.
    QTest::mousePress(viewport, Qt::LeftButton, {}, CentreOf(list, 1));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CentreOf(list, 1));
    EXPECT_EQ(g_committedIndexes, std::vector<int32_t>{1});
    EXPECT_TRUE(Gone(list));
}

TEST_F(SelectionListTest, KeysCommitOrCancel) {
    struct Case {
        Qt::Key key;
        std::vector<int32_t> committed;
    };
    // Each case opens at 1 and presses Up to make entry 0 current. Return and keypad Enter commit
    // 0; Escape commits nothing.
    for (const Case& c :
         {Case{Qt::Key_Return, {0}}, Case{Qt::Key_Enter, {0}}, Case{Qt::Key_Escape, {}}}) {
        g_committedIndexes.clear();
        QPointer<cuiFlector> list = Open(kOnOff, 1);
        QTest::keyClick(&list->Grid(), Qt::Key_Up);
        QTest::keyClick(&list->Grid(), c.key);
        EXPECT_EQ(g_committedIndexes, c.committed) << c.key;
        EXPECT_TRUE(Gone(list)) << c.key;
    }
}

TEST_F(SelectionListTest, DoubleClickCommitsTheEntry) {
    QPointer<cuiFlector> list = Open(kOnOff, 0);
    QWidget* viewport = list->Grid().viewport();
    // Only the first recorded commit is checked; it must be index 0.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, CentreOf(list, 0));
    ASSERT_FALSE(g_committedIndexes.empty());
    EXPECT_EQ(g_committedIndexes.front(), 0);
    EXPECT_TRUE(Gone(list));
}

TEST_F(SelectionListTest, AValueOutsideTheListStillOpensWithEveryEntry) {
    // 7 is not an entry of the on/off list. The list still opens with both rows, row 1 captioned
    // ON, and commits nothing.
    QPointer<cuiFlector> list = Open(kOnOff, 7);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->Grid().RowCount(), 2);
    EXPECT_EQ(list->Sheet().Paint(0, 1).lines.at(0).text, "ON");
    EXPECT_TRUE(g_committedIndexes.empty());
    list->close();
}

TEST_F(SelectionListTest, AListTallerThanTheWorkAreaScrollsInsideIt) {
    // 399 is the last of the 400 test entries, which no screen can show at once.
    QPointer<cuiFlector> list = Open("GI_Sheet_Sel_TestLong", 399);
    const QRect area = list->screen()->availableGeometry();
    EXPECT_TRUE(list->HasScrollBars());
    EXPECT_EQ(list->Grid().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_LE(list->height(), area.height());
    // The window stays inside the screen's available area, within the 2-pixel frame the offscreen
    // platform may add.
    EXPECT_TRUE(area.adjusted(-2, -2, 2, 2).contains(list->geometry()));
    // The last entry is current, and scrolled into view.
    EXPECT_EQ(list->Grid().Row(), 399);
    // A nonzero top row shows the grid scrolled down to bring row 399 into view.
    EXPECT_GT(list->Grid().TopRow(), 0);
    list->close();
}

TEST_F(SelectionListTest, TheWheelNeverReachesTheHost) {
    QPointer<cuiFlector> list = Open(kOnOff, 0);
    int hostWheels = 0;
    struct WheelCounter : QObject {
        int* count;
        explicit WheelCounter(int* c) : count(c) {}
        // Returning false lets every event through, so the filter only counts what reaches the
        // host.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Wheel) ++*count;
            return false;
        }
    } counter(&hostWheels);
    host.installEventFilter(&counter);
    const QPoint at = CentreOf(list, 0);
    // One notch down (-120) at row 0's centre, sent straight to the list's viewport.
    QWheelEvent wheel(at, list->Grid().viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->Grid().viewport(), &wheel);
    EXPECT_EQ(hostWheels, 0);
    EXPECT_TRUE(list->isVisible());
    host.removeEventFilter(&counter);
    list->close();
}

TEST_F(SelectionListTest, ClosesWithoutCommittingWhenTheHostGoesOrACommandRuns) {
    QPointer<cuiFlector> list = Open(kOnOff, 0);
    // EndEditing closes an open list without a commit.
    events.Send(cmcEvCode::EndEditing, 0, 0);
    EXPECT_TRUE(Gone(list));

    auto* child = new QWidget(&host);
    child->show();
    // Reopened on a child widget so the host can vanish by deleting that child.
    list = cuiFlector::Open(owner, child, kOnOff, Flex0, 0,
                            {&store, &events, nullptr, &CaptionEngine});
    delete child;
    EXPECT_TRUE(Gone(list));
    EXPECT_TRUE(g_committedIndexes.empty());
}

TEST_F(SelectionListTest, ClickingElsewhereClosesTheList) {
    QPointer<cuiFlector> list = Open(kOnOff, 0);
    ASSERT_TRUE(ClickElsewhere(*list, host));
    EXPECT_TRUE(Gone(list));
    EXPECT_TRUE(g_committedIndexes.empty());
}

TEST(CellHost, IsTheViewportOfTheAskingGridOnScreen) {
    cuiQtGrid grid(nullptr);
    cmcCellCapsule capsule;
    // With no grid in the capsule there is no host.
    EXPECT_EQ(CellHostOf(capsule), nullptr);
    capsule.grid = &grid;
    EXPECT_EQ(CellHostOf(capsule), grid.viewport());
}

}  // namespace

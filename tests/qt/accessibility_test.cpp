// The windowed program as a screen reader walks it: the application's accessible tree, with the
// windows that open next to a cell (a selection list, the masked entry dialog, the bit-field
// dialog) among its windows, each with its role, its name, its items and its focus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "dialogs/qt/cell_host.h"
#include "dialogs/qt/f_bits_r.h"
#include "dialogs/qt/f_lector.h"
#include "dialogs/qt/f_text_gps.h"
#include "model/cell_call.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"
#include "support/fake_instance_lock.h"
#include "support/memory_settings_store.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"

namespace {

std::string NameOf(QAccessibleInterface* item) {
    // A null item gives an empty name, so a test can compare the name of an item that is not there
    // without crashing.
    return item != nullptr ? ToCoreText(item->text(QAccessible::Name)) : std::string();
}

// The application's windows as a screen reader lists them.
std::vector<QAccessibleInterface*> Windows() {
    std::vector<QAccessibleInterface*> windows;
    // Only the application's direct children are listed: its top-level windows. There are none
    // when no interface is found.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; application != nullptr && i < application->childCount(); ++i)
        windows.push_back(application->child(i));
    return windows;
}

QAccessibleInterface* WindowNamed(const std::string& name) {
    for (QAccessibleInterface* window : Windows()) {
        // The first window with that name is returned, or null. The tests wait for null to see
        // that a window has closed.
        if (NameOf(window) == name) return window;
    }
    return nullptr;
}

// The first item under root, depth first, with the role.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role) {
    // The root is tested before its children, in preorder, so the shallowest first match on the
    // leftmost path wins.
    if (root == nullptr) return nullptr;
    if (root->role() == role) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = Find(root->child(i), role)) return found;
    }
    return nullptr;
}

// Where the keyboard is, as the application's focus chain tells a screen reader.
QAccessibleInterface* Focus() {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(qApp);
    while (item != nullptr) {
        QAccessibleInterface* next = item->focusChild();
        // The walk stops at an item with no focus child, or one that names itself, which would
        // otherwise loop forever.
        if (next == nullptr || next == item) return item;
        item = next;
    }
    return nullptr;
}

class AccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        // Each test starts a new program with in-memory settings, a fake instance lock and a
        // scripted host, so no state carries over between tests.
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host);
        m_program->Start({"ktv818x"});
    }
    // The program and its windows are destroyed here, before the store, lock and host they were
    // built with.
    void TearDown() override { m_program.reset(); }

    indMain& Main() { return m_program->Program().Main(); }
    cuiQtMainWindow& Window() { return *m_program->Window(); }

    // The page, open and with the keyboard on its grid.
    cuiSheetPage& OpenPage(const std::string& sheet) {
        Main().OpenSheet(sheet);
        // Opening a sheet is only seen after events run, so the test pumps them until the current
        // name matches.
        EXPECT_TRUE(RunEventsUntil([&] { return Main().CurrentSheetName() == sheet; }));
        // The cast relies on the open sheet being a cuiSheetPage.
        auto& page = *static_cast<cuiSheetPage*>(Main().CurrentSheet());
        // The main window must be active before the grid takes focus, so the key clicks that
        // follow reach the grid.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
        page.Grid().setFocus(Qt::OtherFocusReason);
        return page;
    }

    // The cell under the column captioned column in the row whose first cell reads row.
    static bool Locate(cuiSheetPage& page, const std::string& column, const std::string& row,
                       int32_t& col, int32_t& r) {
        cuiSheet& sheet = page.Sheet();
        // With no fixed rows the heading is -1 and no column matches. col then ends at ColCount,
        // and Locate fails even when the row is found.
        const int32_t heading = sheet.FixedRows() > 0 ? 0 : -1;
        for (col = 0; col < sheet.ColCount(); ++col) {
            if (heading >= 0 && sheet.CellText(col, heading) == column) break;
        }
        for (r = sheet.FixedRows(); r < sheet.RowCount(); ++r) {
            std::string first = sheet.CellText(0, r);
            // The row label is trimmed of spaces at both ends before the comparison.
            first.erase(0, first.find_first_not_of(' '));
            first.erase(first.find_last_not_of(' ') + 1);
            // Finding the row is not enough: the column must also have been found.
            if (first == row) return col < sheet.ColCount();
        }
        return false;
    }

    // Locate, then make that cell current.
    static bool SelectCell(cuiSheetPage& page, const std::string& column, const std::string& row,
                           int32_t& col, int32_t& r) {
        // The cell is selected only when both the column and the row were found.
        return Locate(page, column, row, col, r) && page.Sheet().SelectCell(col, r);
    }

    MemorySettingsStore m_store;
    std::set<std::string> m_heldNames;
    FakeInstanceLock m_lock{m_heldNames};
    ScriptedQtHost m_host;
    std::unique_ptr<cuiQtWindowProgram> m_program;
};

TEST_F(AccessibilityTest, ASelectionListIsAWindowWithItsEntriesAndTheKeyboardChoosesInIt) {
    cuiSheetPage& page = OpenPage("GI_Sheet_IntCh");
    int32_t col = 0;
    int32_t row = 0;
    ASSERT_TRUE(SelectCell(page, "Power", "6", col, row));
    const std::string before = page.Sheet().CellText(col, row);
    ASSERT_EQ(before, "Normal");
    // Return on the current cell opens its selection list.
    QTest::keyClick(&page.Grid(), Qt::Key_Return);
    // The list takes the keyboard as it opens.
    cuiFlector* flector = nullptr;
    ASSERT_TRUE(RunEventsUntil([&] {
        // The list counts as open only once it is the active window, that is, once it has the
        // keyboard.
        flector = qobject_cast<cuiFlector*>(QApplication::activeWindow());
        return flector != nullptr;
    }));

    // The window is named "column caption, row label".
    QAccessibleInterface* list = WindowNamed("Power, Channel 6");
    ASSERT_NE(list, nullptr) << "windows: " << Windows().size();
    EXPECT_EQ(list->role(), QAccessible::Dialog);
    QAccessibleInterface* entries = Find(list, QAccessible::List);
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(NameOf(entries), "Power, Channel 6");
    std::vector<std::string> names;
    for (int i = 0; i < entries->childCount(); ++i) {
        EXPECT_EQ(entries->child(i)->role(), QAccessible::ListItem) << i;
        names.push_back(NameOf(entries->child(i)));
    }
    // The entries are expected in order, as list items.
    EXPECT_EQ(names, (std::vector<std::string>{"Normal", "Low (1 W)"}));
    // The keyboard is on the entry of the cell's value: where a screen reader told of the focus
    // asks.
    QAccessibleInterface* focus = Focus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->role(), QAccessible::ListItem);
    EXPECT_EQ(NameOf(focus), "Normal");
    EXPECT_TRUE(focus->state().focused);
    // The focused item is a direct child of the list, not some other descendant.
    EXPECT_EQ(focus->parent(), entries);

    // Down moves to the other entry; Enter chooses it and the list goes.
    QWidget* keyboard = QApplication::focusWidget();
    // The keys go to the list's grid widget, which holds the keyboard inside the list window.
    ASSERT_EQ(keyboard, &flector->Grid());
    QTest::keyClick(keyboard, Qt::Key_Down);
    EXPECT_EQ(Focus()->parent(), entries);
    EXPECT_EQ(NameOf(Focus()), "Low (1 W)");
    QTest::keyClick(keyboard, Qt::Key_Return);
    EXPECT_TRUE(RunEventsUntil([&] { return WindowNamed("Power, Channel 6") == nullptr; }));
    // Choosing an entry writes it into the cell on the page.
    EXPECT_EQ(page.Sheet().CellText(col, row), "Low (1 W)");
    // Back on the page, the cell with its new value is what a screen reader hears.
    EXPECT_TRUE(RunEventsUntil([&] { return NameOf(Focus()) == "Low (1 W)"; }));
}

TEST_F(AccessibilityTest, AMaskedEntryIsAWindowNamedByItsCellWithTheEditFocused) {
    cuiSheetPage& page = OpenPage("GI_Sheet_Waypoint");
    int32_t col = 0;
    int32_t row = 0;
    ASSERT_TRUE(SelectCell(page, "Latitude", "1", col, row));
    QTest::keyClick(&page.Grid(), Qt::Key_Return);

    // The dialog takes the keyboard as it opens.
    ASSERT_TRUE(RunEventsUntil(
        [&] { return qobject_cast<cuiFTextGps*>(QApplication::activeWindow()) != nullptr; }));
    // This sheet's rows are labelled "No.", so the name uses that where the channel sheet says
    // "Channel".
    QAccessibleInterface* dialog = WindowNamed("Latitude, No. 1");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    QAccessibleInterface* edit = Find(dialog, QAccessible::EditableText);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(NameOf(edit), "Latitude, No. 1");
    // The edit shows the cell's current value, so its value text must not be empty.
    EXPECT_FALSE(ToCoreText(edit->text(QAccessible::Value)).empty());
    std::set<std::string> buttons;
    for (int i = 0; i < dialog->childCount(); ++i) {
        if (dialog->child(i)->role() == QAccessible::Button)
            buttons.insert(NameOf(dialog->child(i)));
    }
    cmcGTex& gtex = m_program->Program().GTex();
    // A set is used so the order of the OK and Cancel buttons does not matter.
    EXPECT_EQ(buttons, (std::set<std::string>{gtex.GetLine("GI_AppInd_Button_OkCancel", 0),
                                              gtex.GetLine("GI_AppInd_Button_OkCancel", 1)}));
    ASSERT_NE(Focus(), nullptr);
    EXPECT_EQ(Focus()->role(), QAccessible::EditableText);
    EXPECT_EQ(NameOf(Focus()), "Latitude, No. 1");
    // Escape closes the dialog without a change, and the wait sees its window leave the tree.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(RunEventsUntil([&] { return WindowNamed("Latitude, No. 1") == nullptr; }));
}

TEST_F(AccessibilityTest, ABitFieldDialogShowsEachBitAsACheckBoxByItsColumn) {
    cuiSheetPage& page = OpenPage("GI_Sheet_IntCh");
    int32_t col = 0;
    int32_t row = 0;
    ASSERT_TRUE(SelectCell(page, "Mode", "16", col, row));
    // The dialog as the engine opens it for a byte cell: the byte shifted by 18 bits.
    const clsCellRect rect = page.Grid().CellRect(col, row);
    cmcCellCapsule owner;
    owner.sheet = &page.Sheet();
    owner.grid = &page.Grid();
    owner.cell = &page.Sheet().Cell(col, row);
    owner.rectangle = &rect;
    QPointer<cuiFBitsR> bits = cuiFBitsR::Open(
        owner, CellHostOf(owner), 0xA5u << 18, std::nullopt,
        {&m_program->Program().GTex(), &m_program->Program().Events(), nullptr, &EvaluateCell});
    ASSERT_NE(bits, nullptr);

    // The dialog is tested only once it is the active window.
    ASSERT_TRUE(RunEventsUntil([&] { return QApplication::activeWindow() == bits; }));
    QAccessibleInterface* dialog = WindowNamed("Mode, Channel 16");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    QAccessibleInterface* table = Find(dialog, QAccessible::Table);
    ASSERT_NE(table, nullptr);
    std::string marks;
    // 0xA5 is 1010 0101 in binary, so bits 7, 5, 2 and 0 are checked, listed from 7 down.
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        // Children that are not bits are skipped.
        if (cell->role() != QAccessible::CheckBox) continue;
        EXPECT_TRUE(cell->state().checkable);
        marks += NameOf(cell) + (cell->state().checked ? "+" : "-");
    }
    EXPECT_EQ(marks, "7+6-5+4-3-2+1-0+");  // 0xA5
    ASSERT_NE(Focus(), nullptr);
    EXPECT_EQ(Focus()->role(), QAccessible::CheckBox);
    // The keyboard starts on bit 7, the first bit in the list.
    EXPECT_EQ(NameOf(Focus()), "7");
    // Rejecting closes the dialog before TearDown destroys the page it points into.
    bits->reject();
}

TEST_F(AccessibilityTest, CellsScrolledOutOfThePageAreOffscreen) {
    cuiSheetPage& page = OpenPage("GI_Sheet_IntCh");
    int32_t col = 0;
    int32_t near = 0;
    int32_t far = 0;
    // Locate finds the cells without selecting them, so the grid stays scrolled to the top.
    ASSERT_TRUE(Locate(page, "Power", "6", col, near));
    ASSERT_TRUE(Locate(page, "Power", "88", col, far));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&page.Grid());
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    // cellAt takes the row first and then the column. Row 6 shows on opening and row 88 does not.
    EXPECT_FALSE(table->cellAt(near, col)->state().offscreen);
    EXPECT_FALSE(table->cellAt(near, col)->state().invisible);
    EXPECT_TRUE(table->cellAt(far, col)->state().offscreen);
    // Scrolled down to it, the far cell shows and the near one has gone.
    page.Grid().MoveCurrent(col, far, true);
    // The offscreen state follows the scroll both ways: the far cell shows and the near one
    // leaves.
    EXPECT_FALSE(table->cellAt(far, col)->state().offscreen);
    EXPECT_TRUE(table->cellAt(near, col)->state().offscreen);
}

TEST_F(AccessibilityTest, TheAboutBoxIsNamedByItsCaptionAndReadsItsText) {
    cmcGTex& gtex = m_program->Program().GTex();
    Window().ShowAbout();
    // The caption is read from the overlay, so the test holds for whatever text it carries.
    const std::string caption = gtex.GetFirstLine("GI_App_About_Caption");
    QAccessibleInterface* box = nullptr;
    ASSERT_TRUE(RunEventsUntil([&] { return (box = WindowNamed(caption)) != nullptr; }));
    EXPECT_EQ(box->role(), QAccessible::Dialog);
    QAccessibleInterface* text = Find(box, QAccessible::StaticText);
    ASSERT_NE(text, nullptr);
    const std::string label = NameOf(text);
    // The label is the box's body, not its caption; it includes the registration line and is also
    // the box's description.
    EXPECT_NE(label, caption);
    EXPECT_NE(label.find(gtex.GetFirstLine("GI_App_About_Label_Reg")), std::string::npos);
    EXPECT_EQ(ToCoreText(box->text(QAccessible::Description)), label);
    QAccessibleInterface* button = Find(box, QAccessible::Button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(NameOf(button), gtex.GetFirstLine("GI_App_About_Button"));
}

}  // namespace

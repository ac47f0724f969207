// Undo and redo in the window: the Edit menu's first items and the toolbar's buttons name and turn
// the steps of edits made in a page, by menu, button and the three shortcuts, and the page and
// the title's modified mark follow.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <set>

#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/page_tree.h"
#include "app/qt/restore_box.h"
#include "app/qt/tool_bar_surface.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "overlay/cell_ids.h"
#include "platform/qt/qt_text.h"
#include "sheets/qt/grid_editor.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"
#include "support/fake_instance_lock.h"
#include "support/image_bytes.h"
#include "support/memory_settings_store.h"
#include "support/qt/menu_actions.h"
#include "support/qt/modal_answer.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"

namespace {

// The toolbar's buttons by line of its body.
constexpr int32_t kUndoButton = 4;
constexpr int32_t kRedoButton = 5;

// Starts the whole window program with in-memory settings, a fake instance lock and a scripted
// host, then drives undo and redo through the real menu, toolbar and keys.
class EditHistoryWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host);
        m_program->Start({"ktv818x"});
        // The first sheet only becomes current once the event loop has run, so every test starts
        // from an open page.
        ASSERT_TRUE(RunEventsUntil([&] { return Main().CurrentSheet() != nullptr; }));
    }
    void TearDown() override { m_program.reset(); }

    cuiQtMainWindow& Window() { return *m_program->Window(); }
    indMain& Main() { return m_program->Program().Main(); }
    // The cast is unchecked: this must only be called while the current sheet is a sheet page.
    cuiSheetPage& Page() { return *static_cast<cuiSheetPage*>(Main().CurrentSheet()); }
    QList<QAction*> EditItems() {
        // The Edit menu is found by its mnemonic text; a missing menu gives an empty list, so the
        // size checks fail instead of crashing.
        QAction* edit = MenuBarAction(*Window().menuBar(), {"&Edit"});
        return edit && edit->menu() ? edit->menu()->actions() : QList<QAction*>{};
    }
    QAction* Button(int32_t button) { return Window().ToolBarSurface().ActionOf(button); }

    // Types a comment on channel 16 of the International page, as a user does.
    void TypeComment(const QString& rest) {
        Main().OpenSheet("GI_Sheet_IntCh");
        Page().MoveCursorTo({CT_IntCh, CL_ChList_Comment, 48});
        // The grid only takes focus once the window is active, hence the wait that follows.
        QApplication::setActiveWindow(&Window());
        Page().FocusGrid();
        ASSERT_TRUE(RunEventsUntil([&] { return Page().Grid().hasFocus(); }));
        // A letter typed on the grid opens the cell's editor, which the next line asserts; Return
        // then commits the text as one edit step.
        QTest::keyClick(&Page().Grid(), Qt::Key_H);
        ASSERT_TRUE(Page().Grid().IsEditorShown());
        QTest::keyClicks(Page().Grid().Editor(), rest);
        QTest::keyClick(Page().Grid().Editor(), Qt::Key_Return);
    }
    // Keys go to the grid, so each shortcut is tried with the page focused.
    void Press(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&Page().Grid(), static_cast<Qt::Key>(key), modifiers);
    }

    MemorySettingsStore m_store;
    // The names the fake lock counts as held, shared with m_lock.
    std::set<std::string> m_heldNames;
    FakeInstanceLock m_lock{m_heldNames};
    ScriptedQtHost m_host;
    // Declared last, so the window program is destroyed before the store, lock and host it was
    // built with.
    std::unique_ptr<cuiQtWindowProgram> m_program;
};

TEST_F(EditHistoryWindowTest, TheEditMenuAndToolbarNameAndTurnTheStepsOfAPage) {
    QList<QAction*> items = EditItems();
    // At least Undo, Redo and a separator before anything a page adds.
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(Button(kUndoButton)->isEnabled());
    EXPECT_FALSE(items[0]->icon().isNull());
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    EXPECT_EQ(items[1]->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
    EXPECT_TRUE(items[2]->isSeparator());

    // Snapshots of the working image before and after the edit; every later step must match one of
    // them byte for byte.
    const std::vector<uint8_t> before = ImageBytes(Main().WorkingImage());
    TypeComment(QStringLiteral("ARBOUR"));
    const std::vector<uint8_t> after = ImageBytes(Main().WorkingImage());
    ASSERT_NE(after, before);
    EXPECT_TRUE(Window().isWindowModified());

    // Whatever the page's cell puts in the Edit menu comes after Undo and Redo.
    items = EditItems();
    ASSERT_GT(items.size(), 3);
    // The Undo label names the page, the channel and the column of the step.
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Undo International channel 16, Comment"));
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_TRUE(Button(kUndoButton)->isEnabled());
    EXPECT_FALSE(Button(kRedoButton)->isEnabled());

    // The shortcuts, from the page, back and forth; the cursor stays on the cell.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Held by reference, so the address comparison below tells which snapshot a case expects;
        // the modified mark must show exactly when the image is the edited one.
        const std::vector<uint8_t>& bytes;
    };
    // Undo, redo by Ctrl+Y, undo again, then redo by Ctrl+Shift+Z: all three shortcuts, each
    // ending in a known state.
    const Case cases[] = {
        {Qt::Key_Z, Qt::ControlModifier, before},
        {Qt::Key_Y, Qt::ControlModifier, after},
        {Qt::Key_Z, Qt::ControlModifier, before},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, after},
    };
    for (const Case& c : cases) {
        Press(c.key, c.modifiers);
        EXPECT_EQ(ImageBytes(Main().WorkingImage()), c.bytes);
        EXPECT_EQ(Window().isWindowModified(), &c.bytes == &after);
        EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_IntCh");
        const std::optional<datCellBinding> cursor = Page().CursorCell();
        ASSERT_TRUE(cursor.has_value());
        EXPECT_EQ(cursor->index, 48);
    }

    // The menu and the buttons.
    EditItems()[0]->trigger();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), before);
    items = EditItems();
    EXPECT_EQ(items[1]->text(), QStringLiteral("&Redo International channel 16, Comment"));
    EXPECT_TRUE(Button(kRedoButton)->isEnabled());
    Button(kRedoButton)->trigger();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), after);
    Button(kUndoButton)->trigger();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), before);
    // Undoing the only step leaves nothing to undo, and the button turns off again.
    EXPECT_FALSE(Button(kUndoButton)->isEnabled());
}

TEST_F(EditHistoryWindowTest, UndoGoesBackToThePageOfTheStep) {
    TypeComment(QStringLiteral("ARBOUR"));
    // Moving to another page first shows that undo returns to the page where the step was made.
    Main().OpenSheet("GI_Sheet_Waypoint");
    QApplication::setActiveWindow(&Window());
    Page().FocusGrid();
    ASSERT_TRUE(RunEventsUntil([&] { return Page().Grid().hasFocus(); }));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_IntCh");
    ASSERT_TRUE(Page().CursorCell().has_value());
    EXPECT_EQ(Page().CursorCell()->label, CL_ChList_Comment);
    EXPECT_EQ(Page().CursorCell()->index, 48);
    // The tree shows the page too.
    const cuiTree& tree = Window().PageTree()->Tree();
    // The page tree's selection follows that return as well.
    EXPECT_EQ(tree.SelectedNode(), tree.FindBySheet("GI_Sheet_IntCh"));
}

// Enter and Escape both restore; only the Discard button discards.
TEST(RestoreBox, RestoreIsTheDefaultAndEscapeRestores) {
    const datRestoreQuestion question{"KT-V818X", "The program ended without saving.", "Restore",
                                      "Discard"};
    struct Case {
        const char* what;
        std::function<void(cuiQtRestoreBox&)> answer;
        bool restores;
    };
    const Case cases[] = {
        {"Enter", [](cuiQtRestoreBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"Escape", [](cuiQtRestoreBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, true},
        {"Discard", [](cuiQtRestoreBox& box) { box.DiscardButton()->click(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new box for each case, so one answer cannot carry over to the next.
        cuiQtRestoreBox box(question, nullptr);
        EXPECT_EQ(box.RestoreButton()->text(), QStringLiteral("Restore"));
        EXPECT_EQ(box.DiscardButton()->text(), QStringLiteral("Discard"));
        EXPECT_EQ(box.defaultButton(), box.RestoreButton());
        // The answer must run exactly once while exec blocks on the modal box.
        ModalAnswer<cuiQtRestoreBox> answer(c.answer);
        box.exec();
        EXPECT_EQ(answer.Answered(), 1);
        EXPECT_EQ(box.Restores(), c.restores);
    }
}

}  // namespace

// The window's commands on many cells, by menu, keyboard and mouse: rows selected with Shift and
// Ctrl, Set for Selected Rows with its dialog, the find bar, and the system clipboard's text.
#include "app/qt/sheet_commands.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/program.h"
#include "app/qt/bulk_dialog.h"
#include "app/qt/find_bar.h"
#include "app/qt/main_window.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"
#include "support/fake_instance_lock.h"
#include "support/memory_settings_store.h"
#include "support/qt/menu_actions.h"
#include "support/qt/modal_answer.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"

namespace {

// The International channels page's columns.
constexpr int32_t kBankPower = 4;
constexpr int32_t kBankComment = 6;

class SheetCommandsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host);
        m_program->Start({"ktv818x"});
        Window().activateWindow();
    }
    void TearDown() override { m_program.reset(); }

    cuiQtMainWindow& Window() { return *m_program->Window(); }
    indMain& Main() { return m_program->Program().Main(); }
    QAction* EditItem(const QString& caption) {
        return MenuBarAction(*Window().menuBar(), {"&Edit", caption});
    }
    cuiSheetPage& Page() {
        auto* page = Window().SheetPanel().findChild<cuiSheetPage*>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // The channel page in view with the keyboard in its grid at (col, row).
    cuiSheetPage& OpenBank(int32_t col, int32_t row) {
        Main().OpenSheet("GI_Sheet_IntCh");
        cuiSheetPage& page = Page();
        page.FocusGrid();
        EXPECT_TRUE(RunEventsUntil([&] { return page.Grid().hasFocus(); }));
        page.ShowCell(col, row);
        return page;
    }
    std::string Text(int32_t col, int32_t row) { return Page().Sheet().CellText(col, row); }
    cuiQtFindBar& FindBar() { return Window().SheetCommands().FindBar(); }

    MemorySettingsStore m_store;
    std::set<std::string> m_heldNames;
    FakeInstanceLock m_lock{m_heldNames};
    ScriptedQtHost m_host;
    std::unique_ptr<cuiQtWindowProgram> m_program;
};

TEST_F(SheetCommandsWindowTest, RowsSelectedByKeyAndMouseAreSetThroughTheDialog) {
    // Row 52 first, so that the rows up to it are in view from row 46 on.
    cuiSheetPage& page = OpenBank(kBankPower, 52);
    page.ShowCell(kBankPower, 46);
    // Channels 15 to 16 by Shift and Down, then channel 17 by a Ctrl click.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&page.Grid(), Qt::Key_Down, Qt::ShiftModifier);
    const clsCellRect cell = page.Grid().CellRect(kBankPower, 52);
    QTest::mouseClick(page.Grid().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(cell.left + 2, cell.top + 2));
    EXPECT_EQ(page.Sheet().SelectedRows(), (std::vector<int32_t>{46, 47, 48, 49, 52}));

    QAction* set = EditItem("&Set for Selected Rows...");
    ASSERT_NE(set, nullptr);
    ModalAnswer<cuiQtBulkDialog> answer([](cuiQtBulkDialog& dialog) {
        ASSERT_NE(dialog.Choices(), nullptr);
        EXPECT_EQ(dialog.Prompt()->text(), QStringLiteral("Set Power of the 5 selected rows to:"));
        dialog.Choices()->setCurrentIndex(dialog.Choices()->findText("Low (1 W)"));
        QTest::keyClick(dialog.Choices(), Qt::Key_Return);
    });
    set->trigger();
    EXPECT_EQ(answer.Answered(), 1);
    for (const int32_t row : {46, 49, 52})
        EXPECT_EQ(Text(kBankPower, row), "Low (1 W)") << row;
    // Rows 47 and 48 are channel 15's suffixed variants, inhibited: the box names them.
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_NE(m_host.messages[0].text.find("1015 shows '---'\n2015 shows '---'"), std::string::npos)
        << m_host.messages[0].text;
    // The rows stay selected for the next command.
    EXPECT_EQ(page.Sheet().SelectedRows(), (std::vector<int32_t>{46, 47, 48, 49, 52}));
}

TEST_F(SheetCommandsWindowTest, TheFindBarListsHitsAndShowsThemByKeyboard) {
    OpenBank(kBankPower, 1);
    QAction* find = EditItem("&Find...");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->shortcut(), QKeySequence("Ctrl+F"));
    find->trigger();
    ASSERT_TRUE(FindBar().isVisible());
    EXPECT_TRUE(FindBar().Field()->hasFocus());
    QTest::keyClicks(FindBar().Field(), "distress");
    QTreeWidget& hits = *FindBar().HitList();
    ASSERT_TRUE(hits.isVisible());
    ASSERT_GE(hits.topLevelItemCount(), 4);
    EXPECT_EQ(hits.topLevelItem(0)->text(0), QStringLiteral("International channels"));
    EXPECT_EQ(hits.topLevelItem(0)->text(1), QStringLiteral("16"));
    EXPECT_EQ(hits.topLevelItem(0)->text(3), QStringLiteral("DISTRESS"));
    EXPECT_FALSE(FindBar().Count()->text().isEmpty());
    // A screen reader on the field hears the count too.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(FindBar().Field());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Description), FindBar().Count()->text());

    QTest::keyClick(FindBar().Field(), Qt::Key_Return);
    EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_IntCh");
    EXPECT_EQ(Page().Grid().Col(), kBankComment);
    EXPECT_EQ(Page().Grid().Row(), 49);
    EXPECT_TRUE(FindBar().Field()->hasFocus());
    // F3 goes on to the next page that shows it; Shift+F3 comes back. While the keyboard is in
    // the bar, the Edit menu holds the find items alone.
    ASSERT_TRUE(RunEventsUntil([&] { return EditItem("Find &Next") != nullptr; }));
    EXPECT_EQ(EditItem("Find &Next")->shortcut(), QKeySequence("F3"));
    EditItem("Find &Next")->trigger();
    EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_UsaCh");
    ASSERT_TRUE(RunEventsUntil([&] { return EditItem("Find Pre&vious") != nullptr; }));
    EditItem("Find Pre&vious")->trigger();
    EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_IntCh");

    // Down reaches the list; Enter on a hit shows it and gives the keyboard to the page.
    QTest::keyClick(FindBar().Field(), Qt::Key_Down);
    ASSERT_TRUE(hits.hasFocus());
    QTest::keyClick(&hits, Qt::Key_Down);
    QTest::keyClick(&hits, Qt::Key_Return);
    EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_UsaCh");
    EXPECT_TRUE(RunEventsUntil([&] { return Page().Grid().hasFocus(); }));

    // Blanks find nothing; Escape closes the bar.
    ASSERT_TRUE(RunEventsUntil([&] { return EditItem("&Find...") != nullptr; }));
    EditItem("&Find...")->trigger();
    FindBar().Field()->clear();
    QTest::keyClicks(FindBar().Field(), "   ");
    EXPECT_FALSE(hits.isVisible());
    const std::string sheet = Main().CurrentSheetName();
    QTest::keyClick(FindBar().Field(), Qt::Key_Return);
    EXPECT_EQ(Main().CurrentSheetName(), sheet);
    QTest::keyClick(FindBar().Field(), Qt::Key_Escape);
    EXPECT_FALSE(FindBar().isVisible());
}

TEST_F(SheetCommandsWindowTest, RowsCopiedAsTextPasteBackAndOtherClipboardsAreTold) {
    cuiSheetPage& page = OpenBank(kBankPower, 46);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&page.Grid(), Qt::Key_Down, Qt::ShiftModifier);
    std::vector<std::string> before;
    for (int32_t row = 46; row <= 52; ++row)
        for (int32_t col = 0; col < page.Sheet().ColCount(); ++col)
            before.push_back(Text(col, row));
    EditItem("&Copy")->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Channel\tP/C\tMode\t"))) << copied.toStdString();

    // Another name and power, then the copy pasted at the first row: as it was.
    page.ShowCell(kBankComment, 49);
    QGuiApplication::clipboard()->setText(QStringLiteral("MAYDAY"));
    EditItem("&Paste")->trigger();
    EXPECT_EQ(Text(kBankComment, 49), "MAYDAY");
    QGuiApplication::clipboard()->setText(copied);
    page.ShowCell(kBankPower, 46);
    EditItem("&Paste")->trigger();
    std::vector<std::string> after;
    for (int32_t row = 46; row <= 52; ++row)
        for (int32_t col = 0; col < page.Sheet().ColCount(); ++col)
            after.push_back(Text(col, row));
    EXPECT_EQ(after, before);

    // A picture is no text: nothing changes and the status bar says so.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(picture);
    EditItem("&Paste")->trigger();
    EXPECT_EQ(Main().MessageText(), m_program->Program().GTex().GetLine("GI_Paste_Result", 3));

    // Ten megabytes of text: the rows that fit are pasted, the rest counted in the box.
    QString huge;
    while (huge.size() < 10'000'000)
        huge += QStringLiteral("Low (1 W)\tON\tHUGE\n");
    QGuiApplication::clipboard()->setText(huge);
    m_host.messages.clear();
    page.ShowCell(kBankPower, 400);
    EditItem("&Paste")->trigger();
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_NE(m_host.messages[0].text.find("Rows from row 23 of the text on lie beyond the page"),
              std::string::npos)
        << m_host.messages[0].text.substr(0, 300);
}

}  // namespace

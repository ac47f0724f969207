// The windowed program over the real overlay and initial files, a settings store in memory and a
// scripted desktop: the frame it builds, the commands its menus reach, the document questions,
// the About box with the access word, the modes' status panels and the window's place.
#include "app/qt/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <csignal>
#include <fstream>
#include <map>
#include <set>

#include "app/edit_step.h"
#include "app/environ.h"
#include "app/image_identity.h"
#include "app/program.h"
#include "app/qt/about_box.h"
#include "app/qt/page_tree.h"
#include "app/qt/status_bar.h"
#include "app/qt/tool_bar_surface.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "base/event_manager.h"
#include "dialogs/qt/qt_rect.h"
#include "dialogs/sheet_size.h"
#include "help/qt/help_contents_window.h"
#include "help/qt/help_popup.h"
#include "help/qt/help_windows.h"
#include "model/eeprom.h"
#include "model/id_codec.h"
#include "overlay/gtex.h"
#include "platform/qt/end_signals.h"
#include "platform/qt/qt_text.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"
#include "support/fake_instance_lock.h"
#include "support/memory_settings_store.h"
#include "support/qt/menu_actions.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"
#include "support/test_paths.h"

namespace {

// Each test gets a full windowed program over an in-memory settings store, a fake instance lock
// and a scripted host that records questions and file dialogs and plays back queued answers.
// m_program is declared last, so it is destroyed before the store, lock and host it was built
// over. TearDown resets it explicitly so the window goes before the fixture does.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { m_program.reset(); }

    // Tests that restart call m_program.reset() first. Otherwise the new program would be built
    // while the old one and its window still exist, because the old pointer is only released on
    // assignment.
    void Start(std::vector<std::string> arguments = {"ktv818x"}) {
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host);
        m_program->Start(arguments);
    }
    // This dereferences the program's window with no check, so it is only valid between Start and
    // a reset.
    cuiQtMainWindow& Window() { return *m_program->Window(); }
    indMain& Main() { return m_program->Program().Main(); }
    datSettings& Settings() { return m_program->Program().Environ().Settings(); }
    // Gives the overlay's first line for a key. Expected captions are built from this rather than
    // written out, so the tests follow the overlay file.
    std::string Line(const std::string& key) {
        return m_program->Program().GTex().GetFirstLine(key);
    }

    // The menu bar's action reached by the captions on the way, "&" included.
    QAction* Action(const std::vector<QString>& path) {
        // Captions must match exactly, mnemonic included. A caption holding a literal "&" is
        // written "&&", as the recent-file entry is. A path that is not found gives nullptr, which
        // is why many tests check with ASSERT_NE before triggering.
        return MenuBarAction(*Window().menuBar(), path);
    }
    // Pages open through the event loop, not at once, so tests wait here before touching
    // CurrentSheet. On timeout, the message names the page that is in view instead.
    void WaitForPage(const std::string& sheet) {
        EXPECT_TRUE(RunEventsUntil([&] { return Main().CurrentSheetName() == sheet; }))
            << "page in view: " << Main().CurrentSheetName();
    }
    cuiTree& Tree() { return Window().PageTree()->Tree(); }

    MemorySettingsStore m_store;
    // This is declared before m_lock because m_lock is initialised from it, and members are
    // initialised in declaration order.
    std::set<std::string> m_heldNames;
    FakeInstanceLock m_lock{m_heldNames};
    ScriptedQtHost m_host;
    std::unique_ptr<cuiQtWindowProgram> m_program;
};

TEST_F(MainWindowTest, TheFrameComesFromTheOverlayAndTheFirstPageOpens) {
    EXPECT_TRUE(Window().isVisible());
    // The "[*]" is the placeholder Qt uses for the window-modified mark. An unsaved start shows
    // Untitled.
    EXPECT_EQ(ToCoreText(Window().windowTitle()), "Untitled[*] - " + Line("GI_Sys_AppTitle"));
    QStringList menus;
    for (QAction* action : Window().menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus,
              (QStringList{"&File", "&Edit", "&View", "&Port", "&Clone", "&Model", "&Help"}));
    QAction* newItem = Action({"&File", "&New"});
    ASSERT_NE(newItem, nullptr);
    EXPECT_EQ(newItem->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_FALSE(newItem->icon().isNull());

    // The toolbar has a single row. Its action at index 7 is the COM1 port button.
    ASSERT_EQ(Window().ToolBarSurface().Rows().size(), 1u);
    EXPECT_EQ(Window().ToolBarSurface().ActionOf(0)->toolTip(), QStringLiteral("New document"));
    EXPECT_TRUE(Window().ToolBarSurface().ActionOf(7)->isChecked());  // COM1 by default

    // The first node names the model; the maker pages are not there.
    EXPECT_EQ(Tree().TextOf(Tree().Nodes()[0]),
              "KT-V818X " + m_program->Program().GTex().GetLine("GI_AppInd_Model", 0));
    // FindBySheet answers -1 when no node shows the page. Maker pages only appear after the access
    // word, as the About box test shows.
    EXPECT_EQ(Tree().FindBySheet("GI_Sheet_MakerAdj"), -1);
    // A normal start has two status panels. Maker mode brings this to three, and convert mode
    // brings it to four.
    EXPECT_EQ(Window().StatusBar().Panels().Panels().size(), 2u);
    WaitForPage("GI_Sheet_ComCom");
    EXPECT_GE(Window().minimumWidth(), kMainWindowMinWidth);
}

TEST_F(MainWindowTest, TheStatusBarTellsTheIdentityOfTheCurrentIdCell) {
    // The radio's own MMSI on the DSC settings page.
    uint8_t id[kIdBytes];
    // The nine digits are packed into a kIdBytes buffer. They are written into the working image
    // before the page opens, so the cell's note is computed from this identity.
    WriteIdDigits(id, "211234560", 9);
    Main().WorkingImage().WriteBlock(kSelfIdAddress, id, kIdBytes);
    WaitForPage("GI_Sheet_ComCom");
    Main().OpenSheet("GI_Sheet_DscSet");
    ASSERT_NE(Main().CurrentSheet(), nullptr);
    Main().CurrentSheet()->MoveCursorTo({CT_Null, CL_ComDsc_SelfId, 0});
    // The expected note comes from the program itself. The status message catches up through
    // events, hence the wait.
    const std::string note = Main().CellNote(CT_Null, CL_ComDsc_SelfId, 0);
    ASSERT_FALSE(note.empty());
    EXPECT_TRUE(RunEventsUntil([&] { return Main().MessageText() == note; }))
        << Main().MessageText();
    // A screen reader finds it as the status bar's name.
    EXPECT_EQ(ToCoreText(Window().StatusBar().accessibleName()), note);
    // The identity and address book commands are in the menus.
    for (const std::vector<QString>& path :
         std::vector<std::vector<QString>>{{"&File", "&Import Address Book..."},
                                           {"&File", "&Export Address Book..."},
                                           {"&Clone", "&Check Identities..."}}) {
        EXPECT_NE(Action(path), nullptr) << path.back().toStdString();
    }
}

// A second click on the same node, and Space on it, must not reopen the page. The test waits out
// the tree's change timer plus 100 ms so any delayed change would have fired, then compares the
// sheet view pointer.
TEST_F(MainWindowTest, ClickingANodeOpensItsPageAndClickingItAgainKeepsIt) {
    WaitForPage("GI_Sheet_ComCom");
    cuiQtTreeView& view = Window().PageTree()->View();
    QTreeWidgetItem* item = view.ItemOf(Tree().FindBySheet("GI_Sheet_Waypoint"));
    ASSERT_NE(item, nullptr);
    const QRect place = view.visualItemRect(item);
    // The click goes to the viewport at the centre of the item's visual rectangle, which is in
    // viewport coordinates.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place.center());
    WaitForPage("GI_Sheet_Waypoint");
    auto* sheet = Window().SheetPanel().findChild<cuiSheetPage*>();
    ASSERT_NE(sheet, nullptr);
    auto* page = sheet->findChild<QLabel*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), QStringLiteral("Waypoints"));

    const cuiSheetView* open = Main().CurrentSheet();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place.center());
    QTest::keyClick(&view, Qt::Key_Space);
    QTest::qWait(view.ChangeTimer().interval() + 100);
    EXPECT_EQ(Main().CurrentSheet(), open);
}

TEST_F(MainWindowTest, TheTreeIsReachedByTabAndTheMenusByAlt) {
    Window().activateWindow();
    // The tree's focus is cleared first, so the check proves that Tab moved focus there.
    Window().PageTree()->View().clearFocus();
    QTest::keyClick(&Window(), Qt::Key_Tab);
    EXPECT_TRUE(RunEventsUntil([&] { return Window().PageTree()->View().hasFocus(); }));
    // Every top-level caption must carry a mnemonic, so each menu can be reached with Alt.
    for (QAction* action : Window().menuBar()->actions()) {
        EXPECT_TRUE(action->text().contains(QLatin1Char('&'))) << action->text().toStdString();
    }
}

TEST_F(MainWindowTest, ViewToolbarHidesTheToolbarAndStoresIt) {
    QAction* toolbar = Action({"&View", "&Toolbar"});
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isChecked());
    toolbar->trigger();
    EXPECT_FALSE(Window().ToolBarSurface().isVisible());
    // Hiding the toolbar is written to the settings at once, as 0, not only when the window
    // closes.
    EXPECT_EQ(Settings().toolbarVisible, 0);
    EXPECT_FALSE(toolbar->isChecked());
    toolbar->trigger();
    EXPECT_TRUE(Window().ToolBarSurface().isVisible());
}

TEST_F(MainWindowTest, HelpContentsOpensTheContentsWindow) {
    ASSERT_EQ(Window().Help().ContentsWindow(), nullptr);
    Action({"&Help", "&Contents"})->trigger();
    ASSERT_NE(Window().Help().ContentsWindow(), nullptr);
    EXPECT_TRUE(Window().Help().ContentsWindow()->isVisible());
}

// F1 depends on where the focus is. In the grid it opens the cell's popup and not the contents
// window; in the tree it opens the contents window.
TEST_F(MainWindowTest, F1OnACellShowsItsHelpAndInTheTreeTheContents) {
    WaitForPage("GI_Sheet_ComCom");
    auto* page = static_cast<cuiSheetPage*>(Main().CurrentSheet());
    Window().activateWindow();
    // The window is made active so that keyboard focus given to the grid actually takes hold
    // before the key is sent.
    QApplication::setActiveWindow(&Window());
    page->FocusGrid();
    ASSERT_TRUE(RunEventsUntil([&] { return page->Grid().hasFocus(); }));
    QTest::keyClick(&page->Grid(), Qt::Key_F1);
    ASSERT_NE(Window().Help().Popup(), nullptr);
    EXPECT_TRUE(Window().Help().Popup()->isVisible());
    EXPECT_EQ(Window().Help().ContentsWindow(), nullptr);

    Window().PageTree()->View().setFocus();
    ASSERT_TRUE(RunEventsUntil([&] { return Window().PageTree()->View().hasFocus(); }));
    QTest::keyClick(&Window().PageTree()->View(), Qt::Key_F1);
    ASSERT_NE(Window().Help().ContentsWindow(), nullptr);
    EXPECT_TRUE(Window().Help().ContentsWindow()->isVisible());
}

// Cancel must leave the edited byte and the modified state alone. No must start a new document,
// dropping the edit.
TEST_F(MainWindowTest, NewAsksAboutChangesAndCancelKeepsThem) {
    {
        // The braces end the edit step before the modified check, so the change is complete when
        // the window is asked.
        indEditStep edit(Main(), "comment");
        Main().WorkingImage().SetByte(0x0EEB, 'Z');
    }
    EXPECT_TRUE(Window().isWindowModified());

    // Each queued answer serves one question. The count of recorded messages shows whether a
    // question was asked at all.
    m_host.answers = {cmcMessageAnswer::Cancel};
    Action({"&File", "&New"})->trigger();
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].buttons, cmcMessageButtons::YesNoCancel);
    EXPECT_EQ(m_host.messages[0].caption, Line("GI_Sys_AppTitle"));
    EXPECT_EQ(Main().WorkingImage().GetByte(0x0EEB), 'Z');

    m_host.answers = {cmcMessageAnswer::No};
    Action({"&File", "&New"})->trigger();
    EXPECT_NE(Main().WorkingImage().GetByte(0x0EEB), 'Z');
    EXPECT_FALSE(Window().isWindowModified());
    // rfind with position 0 is a prefix test: the title starts with "Untitled".
    EXPECT_EQ(ToCoreText(Window().windowTitle()).rfind("Untitled", 0), 0u);
}

// SIGTERM, SIGHUP and SIGINT each give one close request through the callback, and the test waits
// on the event loop for each count. A modal dialog holds a request back without asking, so
// messages stays at 1 while requests reaches 2. Answering No to the third request closes the
// window.
TEST_F(MainWindowTest, AnEndSignalClosesTheWindowAsItsCloseButtonDoes) {
    int requests = 0;
    const cmcQtEndSignals endSignals([&] {
        ++requests;
        Window().RequestClose();
    });
    // The byte is changed directly, with no edit step, and the close request still asks about
    // changes.
    Main().WorkingImage().SetByte(0x0EEB, 'Z');
    // A changed document: the request asks about the changes, and Cancel keeps the window.
    m_host.answers = {cmcMessageAnswer::Cancel};
    raise(SIGTERM);
    ASSERT_TRUE(RunEventsUntil([&] { return requests == 1; }));
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].buttons, cmcMessageButtons::YesNoCancel);
    EXPECT_TRUE(Window().isVisible());
    // A dialog open over the window holds a request back, without a question.
    {
        QDialog dialog(&Window());
        dialog.setModal(true);
        dialog.show();
        raise(SIGHUP);
        ASSERT_TRUE(RunEventsUntil([&] { return requests == 2; }));
        EXPECT_EQ(m_host.messages.size(), 1u);
        EXPECT_TRUE(Window().isVisible());
    }
    m_host.answers = {cmcMessageAnswer::No};
    raise(SIGINT);
    ASSERT_TRUE(RunEventsUntil([&] { return requests == 3; }));
    EXPECT_EQ(m_host.messages.size(), 2u);
    EXPECT_FALSE(Window().isVisible());
}

// The "&" in the file name shows as written in the title. In the recent menu it is doubled to
// "&&", after the "&1 " numbering.
TEST_F(MainWindowTest, SaveAsThenOpenShowTheFileInTheTitleAndTheRecentList) {
    const std::string path = (m_host.documents.path() / "Sea & Sky.icf").string();
    m_host.savePaths = {path};
    Action({"&File", "Save &As..."})->trigger();
    ASSERT_EQ(m_host.saveDialogs.size(), 1u);
    EXPECT_EQ(m_host.saveDialogs[0].defaultExtension, "icf");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(ToCoreText(Window().windowTitle()), "Sea & Sky.icf[*] - " + Line("GI_Sys_AppTitle"));

    // After the save the document is unmodified, so New asks nothing. The empty messages list at
    // the end shows that no question was asked throughout.
    Action({"&File", "&New"})->trigger();
    m_host.openPaths = {path};
    Action({"&File", "&Open..."})->trigger();
    EXPECT_EQ(Main().GetDocumentPath(), path);
    QAction* recent = Action({"&File", "&1 Sea && Sky.icf"});
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isEnabled());
    EXPECT_TRUE(m_host.messages.empty());
}

// A file with the right extension but text content: the drag is accepted, and the drop gives a
// warning. The document stays untitled and all kImageSize bytes of the image match the copy taken
// before.
TEST_F(MainWindowTest, ADroppedFileThatIsNoCloneFileChangesNothing) {
    const std::filesystem::path junk = m_host.documents / "notes.icf";
    std::ofstream(junk) << "shopping list\n";
    std::vector<uint8_t> before(kImageSize);
    Main().WorkingImage().ReadBlock(0, before.data(), kImageSize);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(FromCorePath(junk.string()))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Window(), &drop);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_host.messages.empty(); }));
    EXPECT_EQ(m_host.messages.front().icon, cmcMessageIcon::Warning);
    EXPECT_TRUE(Main().IsUntitled());
    std::vector<uint8_t> after(kImageSize);
    Main().WorkingImage().ReadBlock(0, after.data(), kImageSize);
    EXPECT_EQ(after, before);
}

// The document is saved, then the program is restarted with the path as its argument. The file
// must open and appear first in the recent list.
TEST_F(MainWindowTest, AFileOnTheCommandLineIsOpened) {
    const std::string path = (m_host.documents.path() / "boat.icf").string();
    m_host.savePaths = {path};
    Main().SaveAsDocument();
    m_program.reset();
    Start({"ktv818x", path});
    EXPECT_EQ(Main().GetDocumentPath(), path);
    EXPECT_NE(Action({"&File", "&1 boat.icf"}), nullptr);
}

// The About box is laid out in multiples of the icon size s. The icon sits at (s/2, s/2) and the
// label at x = s/2 + 3s/2 = 2s. The button is 5s/2 wide and starts 2s past the label's right edge.
// The box ends s/4 past the button. With s = 32, for example, the label starts at x 64 and the
// button is 80 wide.
TEST_F(MainWindowTest, TheAboutBoxLaysOutFromItsIconAndTheAccessWordEntersMakerMode) {
    Action({"&Help", "&About KT-V818X Programmer..."})->trigger();
    cuiQtAboutBox* box = nullptr;
    ASSERT_TRUE(RunEventsUntil([&] {
        box = Window().findChild<cuiQtAboutBox*>();
        return box != nullptr && box->isVisible();
    }));
    EXPECT_EQ(ToCoreText(box->windowTitle()), Line("GI_App_About_Caption"));
    EXPECT_EQ(box->IconLabel()->geometry().topLeft(),
              QPoint(kAboutIconSize / 2, kAboutIconSize / 2));
    EXPECT_EQ(box->Label()->x(), kAboutIconSize / 2 + kAboutIconSize * 3 / 2);
    EXPECT_EQ(box->Button()->width(), kAboutIconSize * 5 / 2);
    EXPECT_EQ(box->Button()->x(), box->Label()->geometry().right() + 1 + 2 * kAboutIconSize);
    EXPECT_EQ(box->width(), box->Button()->geometry().right() + 1 + kAboutIconSize / 4);

    // Typing the access word into the box enters maker mode and shows one message, answered Ok
    // here. Maker pages then appear in the tree and a third status panel shows.
    m_host.answers = {cmcMessageAnswer::Ok};
    QTest::keyClicks(box, QStringLiteral("oldTAMBLOR"));
    EXPECT_TRUE(Main().IsMakerMode());
    EXPECT_EQ(m_host.messages.size(), 1u);
    EXPECT_GE(Tree().FindBySheet("GI_Sheet_MakerAdj"), 0);
    EXPECT_EQ(Window().StatusBar().Panels().Panels().size(), 3u);
    box->Button()->click();
    // After the button is clicked, findChild turning up nothing shows the box was destroyed, not
    // just hidden.
    EXPECT_TRUE(RunEventsUntil([&] { return Window().findChild<cuiQtAboutBox*>() == nullptr; }));

    Main().EnterConvertMode();
    cuiQtStatusBar& bar = Window().StatusBar();
    ASSERT_EQ(bar.Panels().Panels().size(), 4u);
    const QImage image = bar.grab().toImage();
    const QRect mode = bar.PanelRect(bar.Panels().DrawnModePanel());
    // The sample is taken 2 and 3 pixels inside each panel so it avoids the panel's border. Only
    // the drawn mode panel has the mode colour.
    EXPECT_EQ(image.pixelColor(mode.left() + 2, mode.top() + 3), QColor(kModePanelColour));
    const QRect older = bar.PanelRect(1);
    EXPECT_NE(image.pixelColor(older.left() + 2, older.top() + 3), QColor(kModePanelColour));
}

TEST_F(MainWindowTest, MakerPagesStayAwayWithoutMakerModeAfterAModelChange) {
    // The model change asks one question, answered Ok. Afterwards the model type is 1 and its menu
    // item is checked, while the maker pages stay absent because maker mode was never entered.
    m_host.answers = {cmcMessageAnswer::Ok};
    Action({"&Model", "Europe, Fixed Mount"})->trigger();
    EXPECT_EQ(Main().ModelType(), 1);
    EXPECT_EQ(Tree().FindBySheet("GI_Sheet_MakerAdj"), -1);
    EXPECT_TRUE(Action({"&Model", "Europe, Fixed Mount"})->isChecked());
}

TEST_F(MainWindowTest, FitWindowToPageShowsThePageWholeWithinTheWorkAreaAndTheSizeIsStored) {
    QAction* fit = Action({"&View", "Fit &Window to Page"});
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    struct Case {
        cmcRect workArea;
        const char* sheet;
    };
    const Case cases[] = {
        {{0, 0, 1280, 900}, "GI_Sheet_DscAlarm"}, {{0, 0, 1280, 900}, "GI_Sheet_DscCall"},
        {{0, 0, 1024, 600}, "GI_Sheet_DscAlarm"}, {{0, 0, 1024, 600}, "GI_Sheet_IntCh"},
        {{0, 0, 1024, 600}, "GI_Sheet_DscIndId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        m_host.workArea = c.workArea;
        // Each case starts from the same 800 by 600 window, so the fit is measured from a known
        // size and not from the previous case.
        Window().setGeometry(200, 100, 800, 600);
        Main().OpenSheet(c.sheet);
        WaitForPage(c.sheet);
        fit->trigger();
        const QRect area = QRectOf(c.workArea);
        RunEventsUntil([&] { return !Window().frameGeometry().intersects(QRect()); });
        QApplication::processEvents();
        const QRect frame = Window().frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // In each direction the page shows whole, or the window fills the work area there.
        cuiQtGrid& grid = static_cast<cuiSheetPage*>(Main().CurrentSheet())->Grid();
        // A scroll bar maximum of 0 means that direction needs no scrolling. Otherwise the frame
        // must fill the work area in that direction.
        EXPECT_TRUE(grid.horizontalScrollBar()->maximum() == 0 || frame.width() == area.width())
            << frame.width();
        EXPECT_TRUE(grid.verticalScrollBar()->maximum() == 0 || frame.height() == area.height())
            << frame.height();
        // Nothing to spare either: the page's cells fill the room beside the tree.
        EXPECT_LE(grid.viewport()->width() - FullSheetSize(grid).width, 1);
    }
    // The size is the user's from now on, as one set by dragging the window's edges.
    const QRect fitted = Window().geometry();
    // Closing stores the geometry. The stored width and height must be the fitted size, not the
    // 800 by 600 set before.
    ASSERT_TRUE(Window().close());
    EXPECT_EQ(Settings().width, fitted.width());
    EXPECT_EQ(Settings().height, fitted.height());
}

TEST_F(MainWindowTest, TheWaypointsPopupMenuMovesRowsAndEscapeClosesIt) {
    // Waypoint 1 is named "A"; its row is the page's second.
    uint8_t name[10];
    std::fill(std::begin(name), std::end(name), 0xFF);
    name[0] = 'A';
    // Ten bytes of 0xFF with 'A' first make the name "A", as the comment above says. The write
    // happens before the page opens, so the grid shows it.
    Main().WorkingImage().WriteBlock(0x4160, name, sizeof name);
    Main().OpenSheet("GI_Sheet_Waypoint");
    WaitForPage("GI_Sheet_Waypoint");
    auto* page = static_cast<cuiSheetPage*>(Main().CurrentSheet());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    page->Grid().setFocus();
    ASSERT_TRUE(page->Sheet().SelectCell(1, 1));
    ASSERT_EQ(page->Sheet().CellText(1, 1).substr(0, 1), "A");

    Window().PagePopupMenu().Popup(page->Grid().mapToGlobal(QPoint(50, 50)));
    QMenu* menu = Window().PagePopupMenu().Widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // Actions are keyed by caption with mnemonics, so the table below names them the same way.
    std::map<QString, QAction*> items;
    for (QAction* action : menu->actions())
        items[action->text()] = action;
    struct Item {
        QString text;
        QKeySequence shortcut;
        bool enabled;  // nothing is above the first waypoint
    };
    const Item rows[] = {{"Move &Up", QKeySequence(Qt::CTRL | Qt::Key_Up), false},
                         {"Move Do&wn", QKeySequence(Qt::CTRL | Qt::Key_Down), true},
                         {"&Insert Row", QKeySequence(Qt::Key_Insert), true},
                         {"&Delete Row", QKeySequence(Qt::CTRL | Qt::Key_Delete), true}};
    for (const Item& row : rows) {
        ASSERT_TRUE(items.count(row.text)) << row.text.toStdString();
        EXPECT_EQ(items[row.text]->isEnabled(), row.enabled) << row.text.toStdString();
        EXPECT_EQ(items[row.text]->shortcut(), row.shortcut) << row.text.toStdString();
    }
    // Escape closes the menu and leaves the page, and its menu, as they were.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(RunEventsUntil([&] { return !menu->isVisible(); }));
    // The same menu widget is still returned, so the actions in the map stay valid for the trigger
    // below.
    EXPECT_EQ(Window().PagePopupMenu().Widget(), menu);

    items["Move Do&wn"]->trigger();
    EXPECT_TRUE(RunEventsUntil([&] { return page->Sheet().CellText(1, 2).substr(0, 1) == "A"; }));
    // After Move Down the name is in the next row, and the cursor row follows it to 2.
    EXPECT_EQ(page->Grid().Row(), 2) << "the cursor goes with the row";
}

TEST_F(MainWindowTest, GeometryIsStoredAtCloseAndRestoredAtTheNextStart) {
    Window().setGeometry(130, 90, 720, 480);
    Window().Splitter().setSizes({240, 480});
    // The width is read back rather than assumed to be 240, because the splitter may adjust the
    // sizes it is given.
    const int treeWidth = Window().Splitter().sizes().front();
    ASSERT_TRUE(Window().close());
    EXPECT_EQ(Settings().width, 720);
    EXPECT_EQ(Settings().splitterV, treeWidth);
    // The old program is gone before Start, so the new one reads only what the close stored.
    m_program.reset();

    Start();
    EXPECT_EQ(Window().geometry(), QRect(130, 90, 720, 480));
    EXPECT_EQ(Window().Splitter().sizes().front(), treeWidth);
}

// A first start has no tree width of the user's: the panel is as wide as the longest page name
// needs (the first node's model name is the longest), and two fifths of the window at most.
TEST_F(MainWindowTest, AFirstStartShowsEveryPageNameWhole) {
    // The in-memory store is empty at the start of each test, so this start must come from
    // defaults.
    ASSERT_TRUE(m_program->Program().Environ().StartedFromDefaults());
    QTreeWidget& view = Window().PageTree()->View();
    ASSERT_TRUE(RunEventsUntil([&] { return view.isVisible(); }));
    const int treeWidth = Window().Splitter().sizes().front();
    // The default tree width is too narrow for the first node's text, so the width chosen must
    // exceed it. It is still capped at two fifths of the window.
    EXPECT_GT(treeWidth, Settings().splitterV) << "the default is too narrow for this font";
    EXPECT_LE(treeWidth, Window().width() * 2 / 5);
    EXPECT_TRUE(RunEventsUntil([&] { return !view.horizontalScrollBar()->isVisible(); }));
    for (QTreeWidgetItemIterator item(&view); *item; ++item) {
        const QRect place = view.visualItemRect(*item);
        // An item's text ends at its left edge plus its size-hint width. Every item must end
        // inside the viewport.
        const int textRight =
            place.left() + view.sizeHintForIndex(view.indexFromItem(*item)).width();
        EXPECT_LE(textRight, view.viewport()->width()) << (*item)->text(0).toStdString();
    }
}

TEST_F(MainWindowTest, AWindowStoredFarOffTheScreenComesBack) {
    ASSERT_TRUE(Window().close());
    m_program.reset();
    // The stored position is set after the close and reset, so the closing window cannot overwrite
    // it before the next start reads it.
    m_store.Put(std::string(indEnviron::kRegistryRoot) + "\\Window Position", "Left", 9000);
    m_store.Put(std::string(indEnviron::kRegistryRoot) + "\\Window Position", "Top", -4000);
    Start();
    const cmcRect area = m_host.WorkArea();
    // The window must come back so that at least 16 pixels of it lie inside the work area's right
    // edge, and its top is not above the area.
    EXPECT_LE(Window().geometry().left(), area.right - 16);
    EXPECT_GE(Window().geometry().top(), area.top);
}

// This runs the built program as two real processes, offscreen and with a temporary home, config
// and runtime folder. The first is given 1500 ms to take the lock. The second must then exit
// normally with code 0, print nothing to standard error and create no settings file.
TEST(SecondInstanceTest, EndsAtOnceWithoutAWindowAndLeavesTheSettingsAlone) {
    TempFolder home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), FromCorePath(home.path().string()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FromCorePath((home / "config").string()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FromCorePath(home.path().string()));
    const QString program = FromCorePath(BinPath("ktv818x").string());

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    const std::filesystem::path settings = home / "config" / "Orva" / "KT-V818X.conf";
    // The first instance holds the lock once it runs its event loop.
    QTest::qWait(1500);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {QStringLiteral("--tamblor")});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(settings));

    // The first instance is ended only after the checks, so it holds the lock while the second one
    // runs.
    first.terminate();
    first.waitForFinished(5000);
}

}  // namespace

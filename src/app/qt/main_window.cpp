/*
 * The program's main window and the Qt side of its controller (m_main). It holds the menu, the
 * toolbar, an optional start hint, a splitter with the tree and page panels, and the status bar.
 * The controller calls back into it to make the tree and pages, set the caption, run window
 * commands and show dialogs. The constructor builds and places the window; Start then shows it,
 * runs the controller's Setup, fits the tree panel and opens the first document. Closing goes
 * through closeEvent, where the controller may refuse.
 */
#include "app/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include "app/backup_list.h"
#include "app/command_line.h"
#include "app/environ.h"
#include "app/initial_window.h"
#include "app/program.h"
#include "app/qt/about_box.h"
#include "app/qt/backups_dialog.h"
#include "app/qt/change_list_dialog.h"
#include "app/qt/connection_dialog.h"
#include "app/qt/frame_look.h"
#include "app/qt/menu_surface.h"
#include "app/qt/page_tree.h"
#include "app/qt/restore_box.h"
#include "app/qt/sheet_commands.h"
#include "app/qt/simulated_radio_dialog.h"
#include "app/qt/start_hint_bar.h"
#include "app/qt/status_bar.h"
#include "app/qt/tool_bar_surface.h"
#include "app/radio_controller.h"
#include "app/simulated_radio.h"
#include "app/simulated_radio_choice.h"
#include "app/start_hint.h"
#include "app/window_fit.h"
#include "clone/qt/port_dialog.h"
#include "dialogs/qt/cell_host.h"
#include "dialogs/qt/f_lector.h"
#include "dialogs/qt/f_text_gps.h"
#include "dialogs/qt/qt_rect.h"
#include "dialogs/qt/sheet_dialog.h"
#include "dialogs/qt/work_area.h"
#include "dialogs/sheet_size.h"
#include "fleet/qt/fleet_dialog.h"
#include "help/qt/help_windows.h"
#include "model/cell_call.h"
#include "overlay/cell_ids.h"
#include "overlay/cell_obj.h"
#include "overlay/gtex.h"
#include "platform/path_parts.h"
#include "platform/qt/qt_text.h"
#include "print/print_job_sheets.h"
#include "print/qt/window_printing.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"
#include "sheets/radio_sheet.h"
#include "sheets/sheet_services.h"

namespace {

// Entries of the store: the menu, the toolbar, the title and the window's basic cell.
constexpr const char* kMenuKey = "GI_Menu_Main";
constexpr const char* kToolBarKey = "GI_ToolBar_Main";
constexpr const char* kAppTitleKey = "GI_Sys_AppTitle";
constexpr const char* kFormCellKey = "GI_Form_Main_BasicCell";
// The splitter between the tree and the page.
constexpr int kSplitterWidth = 3;
// Also the least width SetTreePanelWidth leaves the page panel.
constexpr int kMinPanelWidth = 8;
// The panels' sunken edge.
constexpr int kPanelBevel = 2;

// A sunken panel with a margin-free layout, so the tree or page put in it fills it up to the
// bevel.
QFrame* MakePanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setLineWidth(kPanelBevel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return panel;
}

}  // namespace

// m_images is read from the folder of the executable; the program's store, the host and the
// simulated radio are held by reference.
cuiQtMainWindow::cuiQtMainWindow(indProgram& program, cmcHost& host,
                                 indSimulatedRadio& simulatedRadio)
    : m_program(program),
      m_main(program.Main()),
      m_store(program.GTex()),
      m_host(host),
      m_simulatedRadio(simulatedRadio),
      m_images(FromCorePath(FolderOf(host.ExecutablePath()))) {
    const QString title = FromCoreText(m_store.GetFirstLine(kAppTitleKey));
    setWindowTitle(title);
    setWindowIcon(m_images.ApplicationIcon());
    // The window takes the form cell's font only where the cell has one; its child widgets inherit
    // it.
    clsSheetVariables variables{};
    cmcCellObj look;
    look.ParseCell(m_store.GetFirstLine(kFormCellKey), &variables, nullptr);
    if (look.GetFont()) setFont(FromCoreFont(*look.GetFont(), font()));
    setMinimumSize(kMainWindowMinWidth, kMainWindowMinHeight);
    setAcceptDrops(true);

    // The page popup's items, and the same items in the Edit menu, are the page's commands, but
    // for those on many cells and finding, which the window carries out.
    m_pagePopup =
        std::make_unique<cuiQtPopupMenu>(m_store, program.Events(), this, [this](int32_t label) {
            // The window's sheet commands get a label first. One they do not run goes to the page
            // in view, and with no page it is dropped.
            if (m_sheetCommands && m_sheetCommands->Run(label)) return;
            if (cuiSheetPage* page = CurrentPage()) page->Sheet().PopupCommand(label);
        });
    m_help = std::make_unique<cuiHelpWindows>(host, m_store, program.HelpGTex(), this,
                                              &program.Environ());
    // Printing reaches the tree's sheets and the toolbar images through callbacks into this
    // window.
    m_printing = std::make_unique<cuiQtPrinting>(
        datPrintingWindow{*this, [this] { return TreeSheets(); },
                          [this](int index) { return m_images.ToolBarImage(index); }},
        program, host);
    // PlaceWindow sizes the splitter, so it follows BuildPanels. The menu's click handler uses the
    // status bar, which exists before any click can arrive.
    BuildMenu();
    BuildPanels();
    PlaceWindow();
}

cuiQtMainWindow::~cuiQtMainWindow() {
    // The page is the controller's, and its sheet removes its items from the popup menu: it goes
    // while the popup menu and the panel that shows it are still here.
    m_main.CloseSheet();
}

void cuiQtMainWindow::BuildMenu() {
    m_menuSurface = std::make_unique<cuiQtMenuSurface>(menuBar(), &m_images, [this](int32_t item) {
        m_menu->Click(item);
        // The speed entries change the port settings without telling anyone.
        m_statusBar->ShowPort();
    });
    m_menu = std::make_unique<cuiMenu>(m_store, m_program.Events(), kMenuKey, *m_menuSurface);
    // The Edit menu's items of the page in view are the page's popup commands.
    m_menu->SetHandler(kMenuHandlerSheet,
                       [this](const cmcCellObj& cell) { m_pagePopup->Command(cell.GetLabel()); });
    m_menu->Build();
}

void cuiQtMainWindow::BuildToolBar() {
    // The surface is made without a parent; BuildPanels puts it into the central widget.
    m_toolBarSurface =
        new cuiQtToolBarSurface(m_images, [this](int32_t button) { m_toolBar->Click(button); });
    m_toolBar =
        std::make_unique<cuiToolBar>(m_store, m_program.Events(), kToolBarKey, *m_toolBarSurface);
    m_toolBar->Build();
    // Its visibility starts from the saved toolbarVisible setting.
    m_toolBarSurface->setVisible(m_program.Environ().Settings().toolbarVisible != 0);
}

// The central widget stacks, from the top: the toolbar, the start hint when shown, the splitter,
// which takes all spare height, and the status bar.
void cuiQtMainWindow::BuildPanels() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolBar();
    m_toolBarSurface->setParent(central);
    layout->addWidget(m_toolBarSurface);
    if (m_program.Environ().ShowsStartHint()) BuildStartHint(central);

    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setHandleWidth(kSplitterWidth);
    // Neither panel can be dragged shut; each keeps at least kMinPanelWidth.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setOpaqueResize(true);
    m_treePanel = MakePanel(m_splitter);
    m_treePanel->setMinimumWidth(kMinPanelWidth);
    m_sheetPanel = MakePanel(m_splitter);
    m_sheetPanel->setMinimumWidth(kMinPanelWidth);
    m_splitter->addWidget(m_treePanel);
    m_splitter->addWidget(m_sheetPanel);
    // The sheet commands get the page in view through a callback rather than a fixed page.
    m_sheetCommands = std::make_unique<cuiQtSheetCommands>(
        m_main, m_store, m_host, m_sheetPanel, [this] { return CurrentPage(); }, this);
    // When the window widens or narrows, the page panel takes the change and the tree panel keeps
    // its width.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    layout->addWidget(m_splitter, 1);

    m_statusBar = new cuiQtStatusBar(
        m_main, m_store, [this] { return m_main.ModeText(); }, central);
    layout->addWidget(m_statusBar);
    setCentralWidget(central);
}

void cuiQtMainWindow::BuildStartHint(QWidget* central) {
    // The hint's text is composed from the store and m_portSource through this callback, whenever
    // the bar asks for it.
    m_startHint = new cuiQtStartHintBar([this] { return ComposeStartHint(m_store, m_portSource); },
                                        [this] { ShowSimulatedRadioDialog(); },
                                        [this] { DismissStartHint(); }, central);
    static_cast<QVBoxLayout*>(central->layout())->addWidget(m_startHint);
}

void cuiQtMainWindow::DismissStartHint() {
    // Whether the keyboard was in the bar is read before hiding it, because hiding moves the focus
    // away.
    const bool hadFocus = m_startHint->isAncestorOf(QApplication::focusWidget());
    m_program.Environ().DismissStartHint();
    m_startHint->hide();
    // deleteLater lets a handler of the bar that is still running finish before the bar goes.
    // m_startHint is set to null so that Start no longer touches it.
    m_startHint->deleteLater();
    m_startHint = nullptr;
    // The keyboard stays in the window: on the page tree.
    if (hadFocus && m_main.Tree() != nullptr) m_main.Tree()->Focus();
}

void cuiQtMainWindow::PlaceWindow() {
    const cmcRect rect = m_main.InitialWindowRect();
    // The controller's rectangle gives the place; a width or height below the minimum is raised to
    // it.
    const int width = std::max(rect.right - rect.left, kMainWindowMinWidth);
    const int height = std::max(rect.bottom - rect.top, kMainWindowMinHeight);
    setGeometry(rect.left, rect.top, width, height);
    // At first the tree panel's width comes from the saved splitterV alone, with no names to fit.
    SetTreePanelWidth(
        InitialTreePanelWidth(m_program.Environ().Settings().splitterV, false, 0, width));
}

void cuiQtMainWindow::SetTreePanelWidth(int treeWidth) {
    // The page panel gets the rest, never less than kMinPanelWidth: in a window 800 wide, a tree
    // of 200 gives {200, 600} and a tree of 900 gives {900, 8}.
    m_splitter->setSizes({treeWidth, std::max(width() - treeWidth, kMinPanelWidth)});
}

void cuiQtMainWindow::FitTreePanelToNames() {
    cuiQtPageTree* tree = PageTree();
    // Only a window started from default settings is fitted to the names.
    if (tree == nullptr || !m_program.Environ().StartedFromDefaults()) return;
    QTreeWidget& view = tree->View();
    // Each name stands indented by its depth (one step more where the top nodes have branches).
    int namesWidth = 0;
    for (QTreeWidgetItemIterator item(&view); *item; ++item) {
        // For example, a child of a top node with the top nodes decorated stands 2 indentation
        // steps in.
        int depth = view.rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* parent = (*item)->parent(); parent; parent = parent->parent())
            ++depth;
        const int name = view.sizeHintForIndex(view.indexFromItem(*item)).width();
        namesWidth = std::max(namesWidth, depth * view.indentation() + name);
    }
    // Besides the names the panel holds its bevel, the view's frame and any vertical scroll bar:
    // all that the viewport does not have.
    namesWidth += m_treePanel->width() - view.viewport()->width();
    SetTreePanelWidth(
        InitialTreePanelWidth(m_program.Environ().Settings().splitterV, true, namesWidth, width()));
}

void cuiQtMainWindow::Start(const std::vector<std::string>& arguments) {
    const datWindowCommandLine line = ParseWindowCommandLine(arguments);
    show();
    m_main.Setup(this, line.setupArguments);
    // The keyboard starts on the page tree, as it does without the hint, whose buttons follow the
    // tree in the tab order (and have access keys).
    if (m_startHint != nullptr && PageTree() != nullptr) {
        QWidget::setTabOrder(&PageTree()->View(), m_startHint->TryButton());
        QWidget::setTabOrder(m_startHint->TryButton(), m_startHint->DismissButton());
        m_main.Tree()->Focus();
    }
    FitTreePanelToNames();
    // A file named on the command line is opened, otherwise the last document is reopened; the
    // menu is refreshed only when that succeeds.
    if (!line.file.empty() ? m_main.OpenPath(line.file) : m_main.ReopenLastDocument())
        m_menu->Refresh();
    // The simulated radio starts only when the command line asks for it.
    if (line.simulatedRadio) m_simulatedRadio.Start();
}

std::unique_ptr<cuiPageTree> cuiQtMainWindow::CreateTree() {
    // The tree lives in the tree panel and gets the current sheet's name through the callback.
    auto tree = std::make_unique<cuiQtPageTree>(m_store, m_program.Events(), m_images, m_treePanel,
                                                [this] { return m_main.CurrentSheetName(); });
    return tree;
}

std::vector<std::string> cuiQtMainWindow::TreeSheets() {
    std::vector<const cmcCellObj*> nodes;
    if (cuiQtPageTree* tree = PageTree()) {
        // Each tree node's cell, in the tree's order, goes to SheetsToPrint; without a tree it
        // gets an empty list.
        for (const int32_t node : tree->Tree().Nodes())
            nodes.push_back(tree->Tree().CellOf(node));
    }
    return SheetsToPrint(nodes);
}

cuiQtPageTree* cuiQtMainWindow::PageTree() {
    // Every tree the controller holds was made by CreateTree.
    return static_cast<cuiQtPageTree*>(m_main.Tree());
}

std::unique_ptr<cuiSheetView> cuiQtMainWindow::CreateSheet(const datSheetOpening& opening) {
    // The page reaches the program's events, settings, column widths, timers, popup menu and cell
    // notes through these pointers.
    clsSheetServices services;
    services.events = &m_program.Events();
    services.settings = &m_program.Environ().Settings();
    services.columnWidths = &m_program.Environ();
    services.timers = &m_program.Timers();
    services.popupMenus = m_pagePopup.get();
    services.cellNotes = &m_main;
    datSheetPageSetup setup{m_store,
                            services,
                            RadioSheetState(m_main),
                            nullptr,
                            [this](const QPoint& at) { m_pagePopup->Popup(at); },
                            false};
    std::unique_ptr<cuiSheetView> page = CreateSheetPage(m_sheetPanel, opening, setup);
    // The page is made in the sheet panel and added to its layout.
    m_sheetPanel->layout()->addWidget(static_cast<cuiSheetPage*>(page.get()));
    return page;
}

cuiSheetPage* cuiQtMainWindow::CurrentPage() {
    // Every page the controller holds was made by CreateSheet.
    return static_cast<cuiSheetPage*>(m_main.CurrentSheet());
}

QWidget& cuiQtMainWindow::SheetPanel() {
    return *m_sheetPanel;
}

int32_t cuiQtMainWindow::TreePanelWidth() {
    return m_treePanel->width();
}

void cuiQtMainWindow::SetCaption(const std::string& caption) {
    // The caption names the file first; the desktop's mark of unsaved changes goes after it.
    QString text = FromCoreText(caption);
    // "[*]" is where Qt shows the window's modified mark. "Name - Title" becomes "Name[*] -
    // Title", and a caption without " - " gets the mark at its end.
    const qsizetype separator = text.indexOf(QStringLiteral(" - "));
    text.insert(separator < 0 ? text.size() : separator, QStringLiteral("[*]"));
    setWindowTitle(text);
    setWindowModified(m_main.IsModified());
}

void cuiQtMainWindow::RepaintStatusBar() {
    // The status bar's accessible name carries the controller's message, so a screen reader can
    // tell it; update repaints the bar.
    m_statusBar->setAccessibleName(FromCoreText(m_main.MessageText()));
    m_statusBar->update();
}

void cuiQtMainWindow::AddModePanel(const std::string& modeText) {
    m_statusBar->AddModePanel(modeText);
}

void cuiQtMainWindow::EditHistoryChanged() {
    // Only the two items: a whole refresh would also put the Edit menu back to its fallback.
    m_menu->RefreshLabel(CL_Menu_Edit_Undo);
    m_menu->RefreshLabel(CL_Menu_Edit_Redo);
    m_toolBar->Refresh();
}

void cuiQtMainWindow::ShowAbout() {
    // The about box is shown with show, not exec, and is parented to this window; each key it
    // passes goes to the controller's OnAboutKey.
    auto* box = new cuiQtAboutBox(m_store, m_images.ApplicationIcon(), this, m_host,
                                  [this](char c) { m_main.OnAboutKey(c); });
    box->show();
}

bool cuiQtMainWindow::AskRestore(const datRestoreQuestion& question) {
    // The answer comes from the box's Restores, whatever exec returns.
    cuiQtRestoreBox box(question, this);
    box.exec();
    return box.Restores();
}

void cuiQtMainWindow::ShowSheetDialog(const std::string& sheetKey, const std::string& caption) {
    cuiSheetDialog::Open(this, caption, sheetKey, RadioSheetState(m_main),
                         {&m_store, &m_program.Events(), &m_program.Timers()});
}

void cuiQtMainWindow::OpenSelectionList(const clsCellCall& call, const std::string& sheetKey,
                                        int32_t label, int32_t value) {
    // Without a capsule there is nothing to open the list for.
    if (call.capsule == nullptr) return;
    cuiFlector::Open(*call.capsule, CellHostOf(*call.capsule), sheetKey, label, value,
                     {&m_store, &m_program.Events(), &m_program.Timers()});
}

void cuiQtMainWindow::OpenEntryDialog(const clsCellCall& call, const std::string& text,
                                      int32_t mode) {
    if (call.capsule == nullptr) return;
    cuiFTextGps::Open(*call.capsule, text, mode, CellHostOf(*call.capsule),
                      {&m_store, &m_program.Events()});
}

bool cuiQtMainWindow::ShowChangeList(const datChangeList& list) {
    cuiQtChangeListDialog dialog(list, OverlayDialogFont(m_store, font()), this, m_host.WorkArea());
    // Accepting the dialog returns true.
    return dialog.exec() == QDialog::Accepted;
}

int32_t cuiQtMainWindow::ShowChoiceList(const datChangeList& list,
                                        const std::function<datChangeList(int32_t)>& rechoose) {
    cuiQtChangeListDialog dialog(list, OverlayDialogFont(m_store, font()), this, m_host.WorkArea(),
                                 rechoose);
    // A cancelled choice returns -1.
    return dialog.exec() == QDialog::Accepted ? dialog.Choice() : -1;
}

void cuiQtMainWindow::ShowBackups() {
    // Each backup's time is shown with the local offset at its own moment, so times on either side
    // of a daylight-saving change are both right. For example, the offset is 3600 where local time
    // is an hour ahead of UTC.
    const auto utcOffsetAt = [](int64_t seconds) -> int64_t {
        return QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc();
    };
    cuiQtBackupsDialog dialog(ComposeBackupList(m_store, m_main.Backups(), utcOffsetAt),
                              OverlayDialogFont(m_store, font()), this, m_host.WorkArea(),
                              [this](const std::string& path) {
                                  const bool opened = m_main.OpenAsUntitled(path);
                                  // The menu is refreshed only when the backup opened.
                                  if (opened) m_menu->Refresh();
                                  return opened;
                              });
    dialog.exec();
}

void cuiQtMainWindow::ShowSimulatedRadioDialog() {
    // 0 stands for no simulated radio running.
    const int32_t running = m_simulatedRadio.IsRunning() ? m_simulatedRadio.Port() : 0;
    cuiQtSimulatedRadioDialog dialog(
        ComposeSimulatedRadioChoice(m_store, m_main.ModelType(), m_main.Settings().comPort,
                                    running),
        OverlayDialogFont(m_store, font()), this,
        [this] { return m_host.AskOpenPath(m_main.CloneFileDialog()); });
    // Cancel changes nothing; otherwise the radio stops, or starts on the chosen memory file.
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.StopChosen()) {
        m_simulatedRadio.Stop();
    } else {
        m_simulatedRadio.Start(dialog.MemoryFile());
    }
}

void cuiQtMainWindow::ShowConnectionCheck() {
    // The wire log's file is named only while the wireLog setting is on; otherwise the dialog gets
    // an empty name.
    const std::string wireLog =
        m_main.Settings().wireLog != 0 ? m_program.WireTrace().File() : std::string();
    cuiQtConnectionDialog dialog(
        m_store, m_main.ConnectionCheck(),
        [this](cmcConnectionCheck::StepDone stepDone, cmcConnectionCheck::Completion done) {
            return m_main.StartConnectionCheck(ClonePort(m_main.Settings()), "",
                                               std::move(stepDone), std::move(done));
        },
        wireLog, OverlayDialogFont(m_store, font()), this, m_host.WorkArea());
    // The check starts before the dialog's modal loop runs.
    dialog.Run();
    dialog.exec();
}

// The fit is computed from the frame, the grid's room without scroll bars, the page's full size,
// the scroll bar's width, the minimum size and the work area.
void cuiQtMainWindow::FitWindowToPage() {
    cuiSheetPage* page = CurrentPage();
    if (page == nullptr) return;
    // A maximised or full-screen window goes back to normal first, so the geometry set below is
    // that of a normal window.
    if (isMaximized() || isFullScreen()) showNormal();
    cuiQtGrid& grid = page->Grid();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QSize room = grid.RoomWithoutScrollBars();
    const clsSheetSize full = FullSheetSize(grid);
    datWindowFit fit;
    fit.frame = CoreRectOf(frame);
    fit.roomWidth = room.width();
    fit.roomHeight = room.height();
    fit.pageWidth = full.width;
    fit.pageHeight = full.height;
    fit.scrollBar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    // Minimum sizes become frame sizes by adding the desktop's border: a minimum width of 400,
    // with a frame 416 wide around a client 400 wide, gives 416.
    fit.minimumWidth = minimumWidth() + frame.width() - inner.width();
    fit.minimumHeight = minimumHeight() + frame.height() - inner.height();
    fit.workArea = m_host.WorkArea();
    // The desktop's frame around the window keeps its size.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    // ::FitWindowToPage is the free function that computes the frame; removing the margins turns
    // that frame into the client geometry that setGeometry takes.
    setGeometry(QRectOf(::FitWindowToPage(fit)).marginsRemoved(margins));
}

void cuiQtMainWindow::ShowFleetDialog() {
    cuiQtFleetDialog dialog(
        {m_main, m_store, m_host, m_program.Timers(), m_program.WireTrace(), m_portSource},
        OverlayDialogFont(m_store, font()), this, m_host.WorkArea());
    dialog.exec();
}

void cuiQtMainWindow::RunWindowCommand(clsHostCommand command, int32_t argument,
                                       const std::string&) {
    // Commands not listed are ignored, as is the text argument.
    switch (command) {
        case clsHostCommand::Exit:
            // The window closes once the menu click that asked for it is over.
            QTimer::singleShot(0, this, &QWidget::close);
            break;
        case clsHostCommand::ShowToolbar:
            m_toolBarSurface->setVisible(argument != 0);
            break;
        case clsHostCommand::HelpContents:
            m_help->ShowContents();
            break;
        case clsHostCommand::ContextHelp:
            m_help->ShowContextHelp(argument);
            break;
        case clsHostCommand::ShowBackups:
            ShowBackups();
            break;
        case clsHostCommand::SimulatedRadio:
            ShowSimulatedRadioDialog();
            break;
        case clsHostCommand::Find:
            m_sheetCommands->Find(argument);
            break;
        case clsHostCommand::CheckConnection:
            ShowConnectionCheck();
            break;
        case clsHostCommand::FitWindow:
            FitWindowToPage();
            break;
        case clsHostCommand::FleetProgramming:
            ShowFleetDialog();
            break;
        case clsHostCommand::PortDialog:
            // The event goes out only when the dialog returns true.
            if (ShowPortDialog(this, argument, m_store, m_main.Settings(), m_portSource)) {
                // The status bar, the port menu and the toolbar follow the new port.
                m_program.Events().Send(cmcEvCode::SettingsChanged, 0, 0);
            }
            break;
        case clsHostCommand::PrintCurrentSheet:
        case clsHostCommand::PrintAllSheets:
            // Every sheet prints only for PrintAllSheets.
            m_printing->PrintSheets(command == clsHostCommand::PrintAllSheets);
            break;
        default:
            break;
    }
}

void cuiQtMainWindow::RequestClose() {
    // While a modal dialog is open, the request is ignored.
    if (QApplication::activeModalWidget() != nullptr) return;
    close();
}

void cuiQtMainWindow::closeEvent(QCloseEvent* event) {
    // Once a close has been accepted, a later close passes without asking the controller again,
    // and OnClose runs only once.
    if (m_closed) {
        event->accept();
        return;
    }
    // A refusal ignores the event, and the window stays open.
    if (!m_main.QueryClose()) {
        event->ignore();
        return;
    }
    m_main.OnClose();
    m_closed = true;
    event->accept();
}

void cuiQtMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a single local file is accepted; anything else is left unaccepted, so it cannot be
    // dropped.
    if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void cuiQtMainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    // The path takes native separators, as the file dialogs give them.
    const std::string path = ToCorePath(QDir::toNativeSeparators(urls.front().toLocalFile()));
    // The open asks its questions in boxes of its own: it runs once the drop is over.
    QTimer::singleShot(0, this, [this, path] {
        if (m_main.OpenPath(path)) m_menu->Refresh();
    });
}

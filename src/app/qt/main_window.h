#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/menu.h"
#include "app/qt/frame_images.h"
#include "app/qt/popup_menu.h"
#include "app/tool_bar.h"
#include "platform/qt/qt_port_info_source.h"

class QFrame;
class QSplitter;
class cmcGTex;
class cmcHost;
class cuiQtMenuSurface;
class cuiQtPageTree;
class cuiQtPrinting;
class cuiQtSheetCommands;
class cuiQtStartHintBar;
class cuiQtStatusBar;
class cuiQtToolBarSurface;
class cuiSheetPage;
class cuiHelpWindows;
class indMain;
class indProgram;
class indSimulatedRadio;

// The main window: the menu bar, the toolbar, the page tree and the sheet panel beside it
// behind a splitter, and the status bar, all filled from the overlay. It only shows and
// forwards: menus, toolbar and tree are the core builders over Qt views, and every decision is
// the controller's (Setup, the close question, the document commands).
class cuiQtMainWindow : public QMainWindow, public cuiFrame {
    Q_OBJECT
public:
    // host: the desktop the controller was made with (its boxes get this window as owner when it
    // is the Qt host); simulatedRadio: the demo's, which Help starts.
    cuiQtMainWindow(indProgram& program, cmcHost& host, indSimulatedRadio& simulatedRadio);
    ~cuiQtMainWindow() override;

    // Runs the controller's Setup with the command line and opens the file it names, if any, or
    // else the last document when the settings say so; then starts the simulated radio that the
    // command line asks for. The window is shown first, as the maker caution of a switch needs
    // it.
    void Start(const std::vector<std::string>& arguments);
    // A request to end from outside the window (a signal): handled as the close button, which a
    // dialog or question open over the window holds back.
    void RequestClose();

    // cuiFrame
    std::unique_ptr<cuiPageTree> CreateTree() override;
    std::unique_ptr<cuiSheetView> CreateSheet(const datSheetOpening& opening) override;
    bool IsVisible() override { return isVisible(); }
    int32_t TreePanelWidth() override;
    void SetCaption(const std::string& caption) override;
    void RepaintStatusBar() override;
    void AddModePanel(const std::string& modeText) override;
    void EditHistoryChanged() override;
    void ShowAbout() override;
    bool AskRestore(const datRestoreQuestion& question) override;
    void ShowSheetDialog(const std::string& sheetKey, const std::string& caption) override;
    void OpenSelectionList(const clsCellCall& call, const std::string& sheetKey, int32_t label,
                           int32_t value) override;
    void OpenEntryDialog(const clsCellCall& call, const std::string& text, int32_t mode) override;
    bool ShowChangeList(const datChangeList& list) override;
    int32_t ShowChoiceList(const datChangeList& list,
                           const std::function<datChangeList(int32_t)>& rechoose) override;
    void RunWindowCommand(clsHostCommand command, int32_t argument,
                          const std::string& text) override;

    // The parts, for the pages and the tests.
    indProgram& Program() { return m_program; }
    cmcHost& Host() { return m_host; }
    cuiMenu& MainMenu() { return *m_menu; }
    cuiQtMenuSurface& MenuSurface() { return *m_menuSurface; }
    cuiToolBar& ToolBar() { return *m_toolBar; }
    cuiQtToolBarSurface& ToolBarSurface() { return *m_toolBarSurface; }
    cuiQtStatusBar& StatusBar() { return *m_statusBar; }
    QSplitter& Splitter() { return *m_splitter; }
    QWidget& SheetPanel();
    // The tree the controller holds now; none before Setup.
    cuiQtPageTree* PageTree();
    // The popup menu of the page in view: the page builds its items and sets its command.
    cuiQtPopupMenu& PagePopupMenu() { return *m_pagePopup; }
    const cuiQtFrameImages& Images() const { return m_images; }
    cuiHelpWindows& Help() { return *m_help; }
    cuiQtPrinting& Printing() { return *m_printing; }
    cuiQtSheetCommands& SheetCommands() { return *m_sheetCommands; }
    // The first start's hint; none when it is not shown (any more).
    cuiQtStartHintBar* StartHintBar() { return m_startHint; }
    indSimulatedRadio& SimulatedRadio() { return m_simulatedRadio; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenu();
    void BuildToolBar();
    void BuildPanels();
    void PlaceWindow();
    // On a start from default settings the tree panel widens to show its page names whole.
    void FitTreePanelToNames();
    void SetTreePanelWidth(int treeWidth);
    // File > Backups: the list of automatic backups, modal over the window.
    void ShowBackups();
    // Help > Try with a Simulated Radio: the choice of its memory, then the radio started.
    void ShowSimulatedRadioDialog();
    // The hint bar of a first start, above the page.
    void BuildStartHint(QWidget* central);
    void DismissStartHint();
    // Port > Check Connection: the connection check of the port, modal over the window.
    void ShowConnectionCheck();
    // View > Fit Window to Page: the window's size that shows the page in view whole.
    void FitWindowToPage();
    // The sheets of the page tree's nodes, in tree order: what Print All prints.
    std::vector<std::string> TreeSheets();
    // File > Fleet Programming: many radios from one template, modal over the window.
    void ShowFleetDialog();
    // The page in view; none while no page is open.
    cuiSheetPage* CurrentPage();

    indProgram& m_program;
    indMain& m_main;
    cmcGTex& m_store;
    cmcHost& m_host;
    indSimulatedRadio& m_simulatedRadio;
    cuiQtFrameImages m_images;
    std::unique_ptr<cuiQtMenuSurface> m_menuSurface;
    std::unique_ptr<cuiMenu> m_menu;
    cuiQtToolBarSurface* m_toolBarSurface = nullptr;
    std::unique_ptr<cuiToolBar> m_toolBar;
    QSplitter* m_splitter = nullptr;
    QFrame* m_treePanel = nullptr;
    QFrame* m_sheetPanel = nullptr;
    cuiQtStatusBar* m_statusBar = nullptr;
    cuiQtStartHintBar* m_startHint = nullptr;
    std::unique_ptr<cuiQtPopupMenu> m_pagePopup;
    // The page commands on many cells, and finding, with the find bar over the page.
    std::unique_ptr<cuiQtSheetCommands> m_sheetCommands;
    std::unique_ptr<cuiHelpWindows> m_help;
    cmcQtPortInfoSource m_portSource;
    std::unique_ptr<cuiQtPrinting> m_printing;
    bool m_closed = false;
};

// The smallest size the main window can be given.
constexpr int kMainWindowMinWidth = 400;
constexpr int kMainWindowMinHeight = 200;

#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/finder.h"
#include "app/sheet_edits.h"

class QWidget;
class cmcGTex;
class cmcHost;
class cuiMain;
class cuiQtFindBar;
class cuiSheetPage;

// The commands of a page's popup menu (and of the Edit menu, which shows the same items) that
// the window carries out itself rather than the sheet: setting a column for the selected rows
// with its dialog, selecting every row, copying cells to the system clipboard as text and
// pasting its text, and finding. The record copy of the waypoints copies the rows as text too.
// Everything but asking the user and reaching the clipboard is the controller side's.
class cuiQtSheetCommands {
public:
    // The find bar goes on top of pagePanel's layout; page: the page in view, none while none is.
    cuiQtSheetCommands(cuiMain& main, cmcGTex& store, cmcHost& host, QWidget* pagePanel,
                       std::function<cuiSheetPage*()> page, QWidget* window);
    ~cuiQtSheetCommands();

    // Runs the command of a popup item label when it is one of these: true; false for the
    // sheet's own commands, and while no page is in view.
    bool Run(int32_t label);
    // Edit > Find (step 0), Find Next (1) and Find Previous (-1).
    void Find(int32_t step);
    cuiQtFindBar& FindBar() { return *m_findBar; }

private:
    void SetForRows(cuiSheetPage& page);
    void CopyText(cuiSheetPage& page, bool wholeRows);
    void PasteText(cuiSheetPage& page);

    indSheetEdits m_edits;
    indFinder m_finder;
    cmcGTex& m_store;
    std::function<cuiSheetPage*()> m_page;
    QPointer<QWidget> m_window;
    QPointer<cuiQtFindBar> m_findBar;  // in the page panel
};

// The page in view as the commands hand it on.
datPageSpot SpotOf(cuiSheetPage& page);

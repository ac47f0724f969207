#pragma once

#include <QString>
#include <string>

class QWidget;
class cuiQtMainWindow;
class indProgram;
class cuiSheetPage;

// What every group of pictures shares: the folder, the main window, and the two helpers.
struct datShotContext {
    QString folder;
    cuiQtMainWindow& window;
};

// Lets the event loop run for ms milliseconds, so that timers fire and windows paint.
void Wait(int ms);
// Saves a picture of widget as name (a .png name) in the folder; false when it could not.
bool Save(const datShotContext& context, QWidget& widget, const QString& name);
// Saves what the screen shows around the main window (margin pixels more on each side), so that
// a window's place over it can be judged; with margin -1, the whole screen.
bool SaveScreen(const datShotContext& context, const QString& name, int margin = 20);
// Shows widget, saves its picture and hides it again.
bool ShowAndSave(const datShotContext& context, QWidget& widget, const QString& name);
// Saves the modal window the next call shows, then closes it.
void SaveNextModal(const datShotContext& context, const QString& name, bool& saved);
// Opens a page as the tree does (its node selected) and gives it time to paint.
cuiSheetPage* OpenPage(cuiQtMainWindow& window, const std::string& sheet);
// A key pressed and released on widget, as the keyboard sends it.
void Press(QWidget& widget, int key, const QString& text = QString(),
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// One function per group of windows, each in a file of its own; each answers whether every
// picture was saved.
// The first start's hint bar (then dismissed), the simulated radio's dialog and status bar.
bool ShootFirstRun(const datShotContext& context);
bool ShootPages(const datShotContext& context);
bool ShootAboutBox(const datShotContext& context);
bool ShootCloneWindows(const datShotContext& context);
// The print preview, its Setting dialog and the printing window.
bool ShootPrinting(const datShotContext& context);
bool ShootSafetyWindows(const datShotContext& context);
// Port > Check Connection: a radio that answers (also while the check runs), a cable alone, a
// port whose adapter is not plugged in.
bool ShootConnectionCheck(const datShotContext& context);
// The windows next to a cell, the widening of a column, the waypoints' popup menu, the help beside
// the main window, Fit Window to Page and the damaged file's message.
bool ShootCellWindows(const datShotContext& context);
// The address book's import and the identity check, the identity in the status bar and a
// tooltip, and the write confirmation that warns of a new MMSI.
bool ShootIdentityWindows(const datShotContext& context);
// The Edit menu with a step to undo (alone, and over the window with its toolbar) and the offer of
// a copy of unsaved changes.
bool ShootEditHistory(const datShotContext& context, indProgram& program);
// File > Fleet Programming: a table with problems, the job ready, running and ended, with four
// simulated radios of which one holds another MMSI and one does not store what is written.
bool ShootFleet(const datShotContext& context);
// Rows selected and the dialog of Set for Selected Rows, the find bar with its hits, and a page
// of DSC individual IDs with all its rows and with those in use only.
bool ShootSheetCommands(const datShotContext& context);

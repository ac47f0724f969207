#pragma once

#include <QFrame>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QPushButton;

// The clone progress window "Cloning": a tool window over the main window with a sunken panel in
// which 32 segments fill as data moves, and a Cancel button. The close box does nothing; Cancel
// (or Escape) asks the clone to stop, and the clone manager closes the window when the read or
// write has ended. The manager repaints it every 30 ms through the host.

// The drawing surface: segments in the highlight colour up to the filled count, the rest and the
// one-pixel gaps after each in the window colour. To a screen reader it is a progress bar whose
// value is the share done, in per cent.
class cuiProgressBox : public QProgressBar {
public:
    explicit cuiProgressBox(QWidget* parent);
    void SetFilledSegments(int32_t filled);
    int32_t FilledSegments() const { return m_filled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t m_filled = 0;
};

class cmcGTex;

// The overlay texts of the window: its caption, the button's caption and the bar's accessible
// name ("{percent}" stands for the share done).
struct datProgressTexts {
    std::string caption;
    std::string cancel;
    std::string progressName;
};
// The texts as the overlay holds them.
datProgressTexts ProgressTextsOf(cmcGTex& gtex);

class cuiProgressWindow : public QWidget {
public:
    cuiProgressWindow(QWidget* mainWindow, const datProgressTexts& texts,
                      std::function<bool()> onCancel);

    // Centred over the main window (inside the work area), shown, and given the focus, which
    // starts on Cancel.
    void ShowOverOwner();
    void SetFilledSegments(int32_t filled);
    // Enabled again after its owner was disabled, which took the keyboard from Cancel.
    void EnableAgain();
    cuiProgressBox* Box() const { return m_box; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    // The close box and Alt+F4 do nothing: only Cancel stops a clone, and only where the clone
    // manager can end it cleanly.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RequestCancel();

    QFrame* m_panel;
    cuiProgressBox* m_box;
    QPushButton* m_cancel;
    QString m_progressName;
    std::function<bool()> m_onCancel;
};

// The host's one progress window, as cmcHost shows, paints and closes it. The window is a child of
// the main window (so it stays above it); when the main window goes first the reference clears
// itself. The desktop host holds one and forwards to it.
class cuiCloneProgress {
public:
    cuiCloneProgress() = default;
    ~cuiCloneProgress() { Close(); }
    cuiCloneProgress(const cuiCloneProgress&) = delete;
    cuiCloneProgress& operator=(const cuiCloneProgress&) = delete;

    // onCancel runs on Cancel and Escape and answers whether the clone stops; the window stays
    // until Close.
    void Show(QWidget* mainWindow, const datProgressTexts& texts, std::function<bool()> onCancel);
    void Paint(int32_t filledSegments);
    // The main window was disabled: its child window takes input all the same, so that Cancel
    // can be reached.
    void KeepEnabled();
    // Hides and destroys the window.
    void Close();
    cuiProgressWindow* Window() const { return m_window; }

private:
    QPointer<cuiProgressWindow> m_window;
};

#pragma once

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "print/preview_rules.h"
#include "print/preview_texts.h"

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;
class cuiPreviewPageView;
class cuiPreviewPages;
class cuiPrintSettingDialog;

// The images of the main window's toolbar, by their index in its image list: the page buttons
// show the same arrows as the toolbar.
using clsToolBarImages = std::function<QIcon(int index)>;

// What the preview's buttons ask of the printing that opened it.
struct datPreviewActions {
    // Save PDF: writes the pages into a PDF the user picks.
    std::function<void()> savePdf;
    // Setting, OK: the print font size chosen; the pages are laid out again before it returns.
    std::function<void(int32_t fontPoints)> fontSizeChosen;
};

// The print preview: a toolbar (Print, Save PDF, Setting, the page buttons with the page field
// and the page total, Zoom), the page on a dark grey ground, and a status bar with the page
// number. Print accepts the window (the answer "print"); closing it any other way answers no.
// Every rule (which page, which buttons, which keys, what the field takes, how the page fits)
// is the core's; this window shows the pages the preview pages give and forwards.
class cuiPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // canPrint: whether a printer is there to print on (without one, Print stays disabled and
    // Save PDF is the way to paper).
    cuiPreviewWindow(QWidget* owner, cuiPreviewPages& pages, const datPreviewTexts& texts,
                     const clsToolBarImages& images, bool canPrint, datPreviewActions actions);
    ~cuiPreviewWindow() override;

    // Sized for the page bitmap and centred in the work area.
    void PlaceOnDesktop();
    // The pages were laid out again: the page total and the page in view follow.
    void PagesChanged();
    void GoToPage(int32_t page);  // 0-based, clamped
    // The second status panel's text until the page changes.
    void ShowStatusMessage(const std::string& text);
    // Opens the Setting dialog over the preview (not waiting for it).
    void OpenSetting();

    // The parts, for the printing and the tests.
    const clsPreviewNavigation& Navigation() const { return m_navigation; }
    QAction* Button(clsPreviewButton button) const;
    QToolBar* ToolBar() const { return m_toolBar; }
    QLineEdit* PageField() const { return m_pageField; }
    QLabel* TotalLabel() const { return m_total; }
    QLabel* PagePanel() const { return m_pagePanel; }
    QLabel* MessagePanel() const { return m_messagePanel; }
    cuiPreviewPageView* View() const { return m_view; }
    // The Setting dialog while it is open.
    cuiPrintSettingDialog* SettingDialog() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The page field has the focus when the preview opens.
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolBar(const clsToolBarImages& images);
    QAction* AddButton(clsPreviewButton button, const QString& text, const QIcon& icon);
    void ShowPage();
    void EnterPageField();
    // A key the preview acts on before the control with the focus; true when it did.
    bool PreviewKey(int key);

    cuiPreviewPages& m_pages;
    datPreviewTexts m_texts;
    bool m_canPrint;
    datPreviewActions m_actions;
    clsPreviewNavigation m_navigation;
    QAction* m_buttons[kPreviewButtonCount] = {};
    QToolBar* m_toolBar = nullptr;
    QLineEdit* m_pageField = nullptr;
    QLabel* m_total = nullptr;
    cuiPreviewPageView* m_view = nullptr;
    QLabel* m_pagePanel = nullptr;
    QLabel* m_messagePanel = nullptr;
    QPointer<cuiPrintSettingDialog> m_setting;
};

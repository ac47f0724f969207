#pragma once

#include <QDialog>

#include "app/write_safety.h"

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

// The review before a clone write, and the verify's report, as the core composed them: a red
// banner with the warnings (another model type, another radio), the headline with its icon and
// the count, the changes page by page in a list with four columns (row, column, before, after)
// that scrolls when they are many, and the buttons. The dialog is as large as its list needs, up
// to two thirds of the work area, centred over the main window.
//
// The list has the focus first, so that the arrow keys read the changes; Enter chooses the
// default button (the review's Cancel) and Escape rejects.
class cuiQtChangeListDialog : public QDialog {
public:
    cuiQtChangeListDialog(const datChangeList& list, const QFont& font, QWidget* mainWindow,
                          const cmcRect& workArea);

    QFrame* Banner() const { return m_banner; }  // none without warnings
    QLabel* Headline() const { return m_headline; }
    QTreeWidget* List() const { return m_list; }
    QPushButton* AcceptButton() const { return m_accept; }
    QPushButton* RejectButton() const { return m_reject; }  // none in a report

private:
    void FillList(const datChangeList& list);
    void FitAndPlace(QWidget* mainWindow, const cmcRect& workArea);

    QFrame* m_banner = nullptr;
    QLabel* m_headline = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_reject = nullptr;
};

// The banner's colours: white on a dark red, readable in every desktop theme.
constexpr unsigned kBannerBackground = 0xB71C1C;
constexpr unsigned kBannerText = 0xFFFFFF;

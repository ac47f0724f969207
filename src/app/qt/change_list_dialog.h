#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "app/write_safety.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The review before a clone write, and the verify's report, as the core composed them: a red
// banner with the warnings (another model type, another radio), the headline with its icon and
// the count, the changes page by page in a list with four columns (row, column, before, after)
// that scrolls when they are many, and the buttons. The dialog is as large as its list needs, up
// to two thirds of the work area, centred over the main window.
//
// The list has the focus first, so that the arrow keys read the changes; Enter chooses the
// default button (the review's Cancel) and Escape rejects.
//
// A list with alternatives (an import's modes) shows them as radio buttons above the list;
// choosing another fills the dialog with the list rechoose gives for it.
class cuiQtChangeListDialog : public QDialog {
public:
    using Rechoose = std::function<datChangeList(int32_t choice)>;

    cuiQtChangeListDialog(const datChangeList& list, const QFont& font, QWidget* mainWindow,
                          const cmcRect& workArea, Rechoose rechoose = nullptr);

    // The alternative chosen now.
    int32_t Choice() const { return m_choice; }
    const QList<QRadioButton*>& ChoiceButtons() const { return m_choiceButtons; }
    QLabel* CountLabel() const { return m_count; }

    QFrame* Banner() const { return m_banner; }  // none without warnings
    QLabel* Headline() const { return m_headline; }
    QTreeWidget* List() const { return m_list; }
    QPushButton* AcceptButton() const { return m_accept; }
    QPushButton* RejectButton() const { return m_reject; }  // none in a report

private:
    void FillList(const datChangeList& list);
    void FitAndPlace(QWidget* mainWindow, const cmcRect& workArea);
    void Choose(int32_t choice);
    // The parts that change with the alternative: the icon, the headline, the count, the list.
    void Show(const datChangeList& list);

    Rechoose m_rechoose;
    int32_t m_choice = 0;
    QList<QRadioButton*> m_choiceButtons;
    QFrame* m_banner = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_headline = nullptr;
    QLabel* m_count = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_reject = nullptr;
};

// The banner's colours: white on a dark red, readable in every desktop theme.
constexpr unsigned kBannerBackground = 0xB71C1C;
constexpr unsigned kBannerText = 0xFFFFFF;

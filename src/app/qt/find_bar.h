#pragma once

#include <QFrame>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class cmcGTex;
class indFinder;

// Edit > Find: a bar over the page area with the text to find, the hits of every page listed by
// page and row below it, Next and Previous, and a close button. Typing finds at once and lists
// the hits; Enter (Shift+Enter) shows the next (previous) one, as F3 (Shift+F3) do from anywhere;
// Enter or a click on a hit shows it; Escape closes the bar and gives the keyboard back to the
// page. Blanks alone find nothing. The finding and the showing are the finder's.
class cuiQtFindBar : public QFrame {
    Q_OBJECT
public:
    // leave: gives the keyboard back to the page in view.
    cuiQtFindBar(cmcGTex& store, indFinder& finder, std::function<void()> leave, QWidget* parent);

    // Ctrl+F: the bar shows with its text selected and the keyboard in it; the text is found
    // again, as the document may have changed.
    void Open();
    // F3 and Shift+F3: the next or previous hit; the bar opens first when nothing was found yet.
    void Step(int step);
    void Close();

    QLineEdit* Field() const { return m_field; }
    QTreeWidget* HitList() const { return m_hits; }
    QLabel* Count() const { return m_count; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* PreviousButton() const { return m_previous; }
    QToolButton* CloseButton() const { return m_close; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindTyped();
    void ShowHit(int hit);
    // The list and the count follow the finder's hits and the one in view.
    void FillList();
    void MarkCurrent();

    indFinder& m_finder;
    std::function<void()> m_leave;
    QLineEdit* m_field;
    QPushButton* m_next;
    QPushButton* m_previous;
    QLabel* m_count;
    QToolButton* m_close;
    QTreeWidget* m_hits;
};

// The most hits the list shows without scrolling.
constexpr int kFindBarVisibleHits = 8;

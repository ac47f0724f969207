#pragma once

#include <QFrame>
#include <functional>

#include "app/start_hint.h"

class QLabel;
class QPushButton;

// The first start's hint, a bar above the page (never a box that stops the user): the hint's
// text, a button that starts a simulated radio, and one that dismisses the bar for good. Both
// buttons have access keys, so the bar is used by keyboard alone; it composes its text again
// whenever the window becomes active, as an adapter may have been plugged in meanwhile.
class cuiQtStartHintBar : public QFrame {
    Q_OBJECT
public:
    cuiQtStartHintBar(std::function<datStartHint()> compose, std::function<void()> onTry,
                      std::function<void()> onDismiss, QWidget* parent);

    QLabel* Text() const { return m_text; }
    QPushButton* TryButton() const { return m_try; }
    QPushButton* DismissButton() const { return m_dismiss; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowHint();

    std::function<datStartHint()> m_compose;
    QLabel* m_text;
    QPushButton* m_try;
    QPushButton* m_dismiss;
};

// How much of the palette's highlight colour tints the bar's background, in percent.
constexpr int kStartHintTintPercent = 18;

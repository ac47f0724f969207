/*
 * Draws the first start's hint bar, a tinted strip with an information icon, the hint's text and
 * two buttons. m_compose supplies every text; ShowHint applies them at construction and again each
 * time the window becomes active. The try and dismiss callbacks are moved into the click handlers,
 * so the bar keeps no other copy of them.
 */
#include "app/qt/start_hint_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "platform/qt/qt_text.h"

namespace {

// Moves each channel kStartHintTintPercent of the way from base to tint: with 18, a base of 255
// and a tint of 0 give 255 + (-255 * 18 / 100) = 255 - 45 = 210.
QColor Tinted(const QColor& base, const QColor& tint) {
    const auto mix = [](int from, int to) {
        return from + (to - from) * kStartHintTintPercent / 100;
    };
    return QColor(mix(base.red(), tint.red()), mix(base.green(), tint.green()),
                  mix(base.blue(), tint.blue()));
}

}  // namespace

cuiQtStartHintBar::cuiQtStartHintBar(std::function<datStartHint()> compose,
                                     std::function<void()> onTry, std::function<void()> onDismiss,
                                     QWidget* parent)
    : QFrame(parent),
      m_compose(std::move(compose)),
      m_text(new QLabel(this)),
      m_try(new QPushButton(this)),
      m_dismiss(new QPushButton(this)) {
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize));
    // Top-aligned, so the icon stays beside the first line when the text wraps to several.
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_try, 0, Qt::AlignVCenter);
    layout->addWidget(m_dismiss, 0, Qt::AlignVCenter);
    // Not auto-default, so neither button becomes the default when it gets focus.
    for (QPushButton* button : {m_try, m_dismiss})
        button->setAutoDefault(false);
    connect(m_try, &QPushButton::clicked, this, [onTry = std::move(onTry)] { onTry(); });
    connect(m_dismiss, &QPushButton::clicked, this,
            [onDismiss = std::move(onDismiss)] { onDismiss(); });
    // The bar takes the full width but keeps its preferred height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ShowHint();
}

void cuiQtStartHintBar::ShowHint() {
    const datStartHint hint = m_compose();
    m_text->setText(FromCoreText(hint.text));
    m_try->setText(FromCoreText(hint.tryButton));
    m_dismiss->setText(FromCoreText(hint.dismissButton));
    // A screen reader names the bar and reads its text as the description of each button.
    setAccessibleName(FromCoreText(hint.name));
    setAccessibleDescription(m_text->text());
    for (QPushButton* button : {m_try, m_dismiss})
        button->setAccessibleDescription(m_text->text());
}

void cuiQtStartHintBar::changeEvent(QEvent* event) {
    // Recomposes only when the window becomes active, not when it loses focus. The event then goes
    // on to QFrame.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowHint();
    QFrame::changeEvent(event);
}

void cuiQtStartHintBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor highlight = palette().color(QPalette::Highlight);
    // The background is drawn here instead of by the style; the child widgets paint over it.
    painter.fillRect(rect(), Tinted(palette().color(QPalette::Window), highlight));
    painter.setPen(highlight);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

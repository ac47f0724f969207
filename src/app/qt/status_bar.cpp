/*
 * Draws the status bar itself from m_panels, which holds each panel's kind and width and computes
 * their positions. The message and mode panels are painted in paintEvent. The port panel is a
 * child label placed over its own panel's rectangle. Each width change goes in the same order: set
 * the width in m_panels, call Resize with the bar's width, then call PlacePortPanel and update.
 * Settings events, activation and enabling all lead to ShowPort.
 */
#include "app/qt/status_bar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "app/main_controller.h"
#include "app/port_status.h"
#include "app/qt/frame_look.h"
#include "base/event_manager.h"
#include "base/settings.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"

namespace {
// Text inside a panel keeps this distance from its edges.
constexpr int kTextMargin = 4;
// The margin sample: a mode or port panel is this much wider than its text.
constexpr const char* kMarginSample = "XX";
}  // namespace

cuiQtPortPanel::cuiQtPortPanel(std::function<void()> onDoubleClick, QWidget* parent)
    : QLabel(parent), m_onDoubleClick(std::move(onDoubleClick)) {
    // Plain text, so the port status is never read as markup.
    setTextFormat(Qt::PlainText);
}

void cuiQtPortPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The text keeps kTextMargin from both sides and is cut short with an ellipsis to that width.
    const QRect area = rect().adjusted(kTextMargin, 0, -kTextMargin, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

void cuiQtPortPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Accepted, so the double-click is not passed on to the bar.
    event->accept();
    if (m_onDoubleClick) m_onDoubleClick();
}

cuiQtStatusBar::cuiQtStatusBar(cuiMain& main, cmcGTex& store, std::function<std::string()> modeText,
                               QWidget* parent)
    : QWidget(parent),
      m_main(main),
      m_store(store),
      m_modeText(std::move(modeText)),
      m_portPanel(new cuiQtPortPanel(
          [this] { m_main.RunCommand(clsHostCommand::PortDialog, kPortPanelDialogMode, ""); },
          this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Registered with this as the context; the destructor removes the same pair, so no event
    // reaches a destroyed bar.
    m_main.Events().AddListener(&cuiQtStatusBar::OnEvent, this);
    ShowPort();
}

cuiQtStatusBar::~cuiQtStatusBar() {
    m_main.Events().RemoveListener(&cuiQtStatusBar::OnEvent, this);
}

void cuiQtStatusBar::OnEvent(void* context, const cmcEvent& event) {
    // The static callback gets the bar back from the context and reacts only to settings changes.
    if (event.code == cmcEvCode::SettingsChanged) static_cast<cuiQtStatusBar*>(context)->ShowPort();
}

QSize cuiQtStatusBar::sizeHint() const {
    // The height is one line of text plus the margin above and below: a font height of 16 gives
    // 24. The width of 200 is only a nominal value, since the size policy stretches the bar.
    return {200, fontMetrics().height() + 2 * kTextMargin};
}

void cuiQtStatusBar::AddModePanel(const std::string& modeText) {
    const QFontMetrics metrics = fontMetrics();
    // Text width plus the width of the "XX" sample as its margin.
    m_panels.AddModePanel(metrics.horizontalAdvance(FromCoreText(modeText)) +
                          metrics.horizontalAdvance(FromCoreText(kMarginSample)));
    // Widths shift the panels' positions, so the port label must be moved after Resize.
    m_panels.Resize(width());
    PlacePortPanel();
    update();
}

void cuiQtStatusBar::ShowPort() {
    const datSettings& settings = m_main.Settings();
    const QString hint = FromCoreText(CurrentPortHint(m_store, settings));
    // The tooltip and description are refreshed even when the status text has not changed.
    m_portPanel->setToolTip(hint);
    m_portPanel->setAccessibleDescription(hint);
    const QString text = FromCoreText(CurrentPortStatus(m_store, settings));
    // Same text: the width and the layout stay as they are.
    if (text == m_portPanel->text()) return;
    m_portPanel->setText(text);
    const QFontMetrics metrics = fontMetrics();
    m_panels.SetPortWidth(metrics.horizontalAdvance(text) +
                          metrics.horizontalAdvance(FromCoreText(kMarginSample)));
    m_panels.Resize(width());
    PlacePortPanel();
    update();
}

void cuiQtStatusBar::PlacePortPanel() {
    // Below the line on the bar's top edge.
    m_portPanel->setGeometry(PanelRect(m_panels.PortPanel()).adjusted(0, 1, 0, 0));
}

QRect cuiQtStatusBar::PanelRect(int index) const {
    const auto& panels = m_panels.Panels();
    // An index outside the panels gives an empty rectangle.
    if (index < 0 || index >= static_cast<int>(panels.size())) return {};
    // The panel's left edge comes from m_panels, and it spans the bar's full height.
    return {m_panels.LeftOf(index), 0, panels[static_cast<size_t>(index)].width, height()};
}

void cuiQtStatusBar::resizeEvent(QResizeEvent* event) {
    // Uses the new width from the event, before the base class handles it.
    m_panels.Resize(event->size().width());
    PlacePortPanel();
    QWidget::resizeEvent(event);
}

void cuiQtStatusBar::changeEvent(QEvent* event) {
    // A cable plugged in or a simulator started while the user was elsewhere, or during a clone.
    if ((event->type() == QEvent::ActivationChange && isActiveWindow()) ||
        (event->type() == QEvent::EnabledChange && isEnabled())) {
        ShowPort();
    }
    QWidget::changeEvent(event);
}

void cuiQtStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    // The line along the top edge; each panel starts one pixel below it.
    painter.drawLine(0, 0, width(), 0);
    const auto& panels = m_panels.Panels();
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
        const QRect area = PanelRect(i).adjusted(0, 1, 0, 0);
        const QRect text = area.adjusted(kTextMargin, 0, -kTextMargin, 0);
        // Message panels use the controller's colours, with the text inset by kTextMargin.
        if (panels[static_cast<size_t>(i)].kind == cuiStatusPanels::clsKind::Message) {
            painter.fillRect(area, FromCoreColour(m_main.MessageBackgroundColour()));
            painter.setPen(FromCoreColour(m_main.MessageTextColour()));
            painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                             FromCoreText(m_main.MessageText()));
        } else if (i == m_panels.DrawnModePanel()) {
            painter.fillRect(area, QColor(kModePanelColour));
            painter.setPen(Qt::white);
            painter.drawText(area, Qt::AlignCenter, FromCoreText(m_modeText()));
        }
        // A separator between neighbouring panels, 2 pixels short of the top and bottom, and none
        // after the last.
        if (i + 1 < static_cast<int>(panels.size())) {
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawLine(area.right(), area.top() + 2, area.right(), area.bottom() - 2);
        }
    }
}

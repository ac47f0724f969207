/*
 * Lays the toolbar's buttons out in stacked QToolBar rows inside a vertical layout, starting a new
 * row after each row break. Buttons are QActions kept in m_actions by their button id, so
 * SetButtonState can reach them later. A click reports the id through onClick. The surface paints
 * only its top border line.
 */
#include "app/qt/tool_bar_surface.h"

#include <QAction>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/qt/frame_images.h"
#include "platform/qt/qt_text.h"

namespace {
// The toolbar's buttons draw their images at this size in device-independent pixels.
constexpr int kToolImageSize = 24;
// The rows' left indent in pixels.
constexpr int kIndent = 4;
}  // namespace

cuiQtToolBarSurface::cuiQtToolBarSurface(const cuiQtFrameImages& images,
                                         std::function<void(int32_t)> onClick, QWidget* parent)
    : QWidget(parent), m_images(images), m_onClick(std::move(onClick)) {
    m_layout = new QVBoxLayout(this);
    // One pixel at the top keeps the rows below the line that paintEvent draws at y 0.
    m_layout->setContentsMargins(kIndent, 1, 0, 0);
    m_layout->setSpacing(0);
}

QToolBar* cuiQtToolBarSurface::CurrentRow() {
    // A row is made only when an item needs one, so a break at the end leaves no empty row.
    if (m_rows.empty() || m_breakPending) {
        auto* row = new QToolBar(this);
        row->setMovable(false);
        row->setFloatable(false);
        row->setIconSize(QSize(kToolImageSize, kToolImageSize));
        row->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // The toolbar breaks its rows itself; a row that does not fit scrolls, it never wraps.
        row->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
        m_layout->addWidget(row);
        m_rows.push_back(row);
        m_breakPending = false;
    }
    return m_rows.back();
}

void cuiQtToolBarSurface::AddButton(int32_t button, int32_t imageIndex, const std::string& hint) {
    QAction* action =
        CurrentRow()->addAction(m_images.ToolBarImage(imageIndex), FromCoreText(hint));
    action->setToolTip(FromCoreText(hint));
    connect(action, &QAction::triggered, this, [this, button] {
        if (m_onClick) m_onClick(button);
    });
    // A second button with the same id replaces the first in the map.
    m_actions[button] = action;
}

void cuiQtToolBarSurface::AddSeparator(int32_t width) {
    // A fixed-width empty widget sets the gap before the separator line. After the first call,
    // CurrentRow returns the same row.
    auto* gap = new QWidget(CurrentRow());
    gap->setFixedWidth(width);
    CurrentRow()->addWidget(gap);
    CurrentRow()->addSeparator();
}

void cuiQtToolBarSurface::AddRowBreak() {
    // Ensures a row exists, so the first items go in their own row before the break takes effect.
    CurrentRow();
    m_breakPending = true;
}

void cuiQtToolBarSurface::SetButtonState(int32_t button, bool checked, bool enabled,
                                         int32_t imageIndex) {
    QAction* action = ActionOf(button);
    // An id that was never added is ignored.
    if (action == nullptr) return;
    // Checkable follows checked, so an unchecked button is also not checkable.
    action->setCheckable(checked);
    action->setChecked(checked);
    action->setEnabled(enabled);
    action->setIcon(m_images.ToolBarImage(imageIndex));
}

QAction* cuiQtToolBarSurface::ActionOf(int32_t button) const {
    auto found = m_actions.find(button);
    return found == m_actions.end() ? nullptr : found->second;
}

void cuiQtToolBarSurface::paintEvent(QPaintEvent*) {
    // The border line on the top edge only, between the menu bar and the buttons.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
}

/*
 * Shows one page bitmap in a scroll area, switching between a fitted view without scroll bars and
 * a zoomed view at the image's own size. Each change of image, zoom or viewport size recomputes
 * the scroll ranges through UpdateScrollBars. PageRect places the page from the zoom mode and the
 * current scroll values, and paintEvent draws the image into that rectangle.
 */
#include "print/qt/preview_page_view.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "print/preview_rules.h"

namespace {

constexpr int kLineStep = 20;  // pixels one arrow key scrolls

}  // namespace

cuiPreviewPageView::cuiPreviewPageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // The paint event fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(kLineStep);
    verticalScrollBar()->setSingleStep(kLineStep);
    UpdateScrollBars();
}

void cuiPreviewPageView::SetImage(const QImage& image) {
    m_image = image;
    UpdateScrollBars();
    viewport()->update();
}

void cuiPreviewPageView::SetZoom(bool zoom) {
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    UpdateScrollBars();
    viewport()->update();
}

QRect cuiPreviewPageView::PageRect() const {
    const QSize view = viewport()->size();
    // With no image there is no page, only an empty rectangle.
    if (m_image.isNull()) return {};
    if (!m_zoom) {
        const clsCellRect fit =
            FitPageImage(m_image.width(), m_image.height(), view.width(), view.height());
        return {fit.left, fit.top, fit.right - fit.left, fit.bottom - fit.top};
    }
    // A zoomed image narrower than the view is centred, and a wider one is shifted by the scroll
    // position. Example: an 800-wide image scrolled to 150 starts at x = -150 in a 600-wide view,
    // but at 100 in a 1000-wide view.
    const int left = m_image.width() < view.width() ? (view.width() - m_image.width()) / 2
                                                    : -horizontalScrollBar()->value();
    const int top = m_image.height() < view.height() ? (view.height() - m_image.height()) / 2
                                                     : -verticalScrollBar()->value();
    return {left, top, m_image.width(), m_image.height()};
}

void cuiPreviewPageView::ScrollLine(int dx, int dy) {
    if (dx != 0)
        horizontalScrollBar()->triggerAction(dx < 0 ? QAbstractSlider::SliderSingleStepSub
                                                    : QAbstractSlider::SliderSingleStepAdd);
    if (dy != 0)
        verticalScrollBar()->triggerAction(dy < 0 ? QAbstractSlider::SliderSingleStepSub
                                                  : QAbstractSlider::SliderSingleStepAdd);
}

void cuiPreviewPageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor::fromRgb(kPreviewGround));
    if (m_image.isNull()) return;
    const QRect page = PageRect();
    // At its own size, as when zoomed, the image is drawn without scaling.
    if (page.size() == m_image.size()) {
        painter.drawImage(page.topLeft(), m_image);
        return;
    }
    // A shrunk page stays readable with smooth scaling.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(page, m_image);
}

void cuiPreviewPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// PageRect reads the scroll values itself, so scrolling only needs a repaint instead of a shift of
// the viewport's contents.
void cuiPreviewPageView::scrollContentsBy(int, int) {
    viewport()->update();
}

void cuiPreviewPageView::UpdateScrollBars() {
    const Qt::ScrollBarPolicy policy = m_zoom ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    const QSize view = viewport()->size();
    // Unzoomed, the content counts as size 0, so both ranges collapse to 0. Zoomed, an 800 by 1100
    // image in a 600 by 700 view gives ranges of 0 to 200 and 0 to 400.
    const int width = m_zoom ? m_image.width() : 0;
    const int height = m_zoom ? m_image.height() : 0;
    horizontalScrollBar()->setRange(0, std::max(width - view.width(), 0));
    verticalScrollBar()->setRange(0, std::max(height - view.height(), 0));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

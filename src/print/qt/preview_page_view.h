#pragma once

#include <QAbstractScrollArea>
#include <QImage>

// The preview's view of one page bitmap on a dark grey ground. Zoom off, the page fills the view,
// centred and shrunk in proportion (never enlarged); zoom on, it shows at its own size and
// scrolls, centred while it is smaller than the view.
class cuiPreviewPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit cuiPreviewPageView(QWidget* parent);

    void SetImage(const QImage& image);
    const QImage& Image() const { return m_image; }
    void SetZoom(bool zoom);
    bool Zoom() const { return m_zoom; }
    // Where the page shows in the viewport.
    QRect PageRect() const;
    // One line of scrolling (zoom on).
    void ScrollLine(int dx, int dy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();

    QImage m_image;
    bool m_zoom = false;
};

// The ground around the page: RGB 85, 85, 85.
inline constexpr QRgb kPreviewGround = 0xFF555555;

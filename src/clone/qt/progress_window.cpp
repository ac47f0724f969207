#include "clone/qt/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "clone/clone_progress.h"
#include "dialogs/progress_window_layout.h"
#include "dialogs/qt/qt_rect.h"
#include "dialogs/qt/work_area.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"

namespace {

// The share done that a screen reader announces, from the filled segments (the count runs to 33
// when every byte has moved).
int PercentDone(int32_t filled) {
    return std::clamp(filled * 100 / kProgressSegmentCount, 0, 100);
}

}  // namespace

cuiProgressBox::cuiProgressBox(QWidget* parent) : QProgressBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void cuiProgressBox::SetFilledSegments(int32_t filled) {
    if (filled == m_filled) return;
    m_filled = filled;
    // The value tells a screen reader of the change; the segments are drawn below.
    setValue(PercentDone(filled));
    update();
}

void cuiProgressBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Base);
    const QColor highlight = palette().color(QPalette::Highlight);
    // The gaps and whatever lies right of the last segment stay in the window colour.
    painter.fillRect(rect(), window);
    for (int32_t i = 0; i < kProgressSegmentCount; ++i) {
        const datProgressSegment segment = ProgressSegmentColumns(width(), i);
        painter.fillRect(QRect(segment.first, 0, segment.last - segment.first + 1, height()),
                         i < m_filled ? highlight : window);
    }
}

cuiProgressWindow::cuiProgressWindow(QWidget* mainWindow, const datProgressTexts& texts,
                                     std::function<bool()> onCancel)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_panel(new QFrame(this)),
      m_box(new cuiProgressBox(m_panel)),
      m_cancel(new QPushButton(FromCoreText(texts.cancel), this)),
      m_progressName(FromCoreText(texts.progressName)),
      m_onCancel(std::move(onCancel)) {
    setWindowTitle(FromCoreText(texts.caption));
    setAccessibleName(windowTitle());
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel->setLineWidth(kProgressBevelWidth);
    m_box->setFocusPolicy(Qt::NoFocus);
    m_cancel->setAutoDefault(true);
    m_cancel->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, [this] { RequestCancel(); });

    const QSize button = m_cancel->sizeHint();
    const clsProgressWindowLayout layout = LayOutProgressWindow(button.width(), button.height());
    m_panel->setGeometry(QRectOf(layout.panel));
    m_box->setGeometry(m_panel->contentsRect());
    m_cancel->setGeometry(QRectOf(layout.cancel));
    setFixedSize(layout.width, layout.height);
    SetFilledSegments(0);
}

void cuiProgressWindow::SetFilledSegments(int32_t filled) {
    m_box->SetFilledSegments(filled);
    QString name = m_progressName;
    name.replace(QStringLiteral("{percent}"), QString::number(PercentDone(filled)));
    if (m_box->accessibleName() != name) m_box->setAccessibleName(name);
}

void cuiProgressWindow::ShowOverOwner() {
    MoveCentredOverOwner(*this, parentWidget());
    show();
    activateWindow();
    m_cancel->setFocus(Qt::OtherFocusReason);
}

void cuiProgressWindow::EnableAgain() {
    setEnabled(true);
    // A Cancel already pressed stays off; otherwise the keyboard goes back to it.
    if (m_cancel->isEnabled() && focusWidget() == nullptr) m_cancel->setFocus(Qt::OtherFocusReason);
}

void cuiProgressWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void cuiProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        RequestCancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void cuiProgressWindow::RequestCancel() {
    if (!m_cancel->isEnabled() || !m_onCancel) return;
    m_cancel->setEnabled(false);
    // The question whether to stop a write is modal while the clone goes on, and the clone may end
    // and close this window meanwhile: it is asked once the click is over, from no handler of the
    // window's own.
    QTimer::singleShot(0, qApp, [onCancel = m_onCancel, window = QPointer(this)] {
        const bool stopping = onCancel();
        // Stopping takes until the next frame boundary; a refused question gives the button back.
        if (window && !stopping) {
            window->m_cancel->setEnabled(true);
            window->m_cancel->setFocus(Qt::OtherFocusReason);
        }
    });
}

void cuiCloneProgress::Show(QWidget* mainWindow, const datProgressTexts& texts,
                            std::function<bool()> onCancel) {
    Close();
    m_window = new cuiProgressWindow(mainWindow, texts, std::move(onCancel));
    m_window->ShowOverOwner();
}

void cuiCloneProgress::Paint(int32_t filledSegments) {
    if (m_window) m_window->SetFilledSegments(filledSegments);
}

void cuiCloneProgress::KeepEnabled() {
    if (m_window) m_window->EnableAgain();
}

void cuiCloneProgress::Close() {
    if (!m_window) return;
    m_window->hide();
    delete m_window.data();
}

datProgressTexts ProgressTextsOf(cmcGTex& gtex) {
    constexpr const char* kCaptionKey = "GI_Clone_ProgressCaption";
    constexpr const char* kCancelKey = "GI_Clone_ProgressCancel";  // the button, the bar's name
    return {gtex.GetFirstLine(kCaptionKey), gtex.GetLine(kCancelKey, 0),
            gtex.GetLine(kCancelKey, 1)};
}

/*
 * Shows a fixed-size notice while pages print, with one Cancel button. Escape and the button both
 * go through the overridden reject, which calls the stop callback once and never closes the
 * dialog. Closing through the window system is refused, so the window stays until its owner
 * deletes it.
 */
#include "print/qt/printing_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "dialogs/qt/dialog_font.h"
#include "dialogs/qt/qt_rect.h"
#include "dialogs/qt/work_area.h"
#include "platform/qt/qt_text.h"
#include "print/printing_window_layout.h"

cuiPrintingWindow::cuiPrintingWindow(QWidget* parent, const datPreviewTexts& texts,
                                     std::function<void()> onCancel)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      m_label(new QLabel(this)),
      m_cancel(new QPushButton(this)),
      m_onCancel(std::move(onCancel)) {
    setFont(QtFontOf(texts.font));
    setWindowTitle(FromCoreText(texts.printingCaption));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(FromCoreText(texts.printingText));
    m_cancel->setText(FromCoreText(texts.printingCancel));
    m_cancel->setAccessibleName(WithoutAccessKeys(m_cancel->text()));
    m_cancel->setDefault(true);
    const QSize label = m_label->sizeHint();
    const clsPrintingWindowLayout layout =
        LayOutPrintingWindow(label.width(), label.height(), m_cancel->sizeHint().height());
    m_label->setGeometry(QRectOf(layout.label));
    m_cancel->setGeometry(QRectOf(layout.button));
    setFixedSize(layout.width, layout.height);
    // Connected to the overridden reject, so the button behaves like Escape and does not close the
    // window.
    connect(m_cancel, &QPushButton::clicked, this, &cuiPrintingWindow::reject);
    m_cancel->setFocus();
}

void cuiPrintingWindow::ShowOverOwner(QWidget* owner) {
    MoveCentredOverOwner(*this, owner);
    show();
    raise();
    activateWindow();
}

void cuiPrintingWindow::reject() {
    // A disabled button means the stop was already asked for; a second Escape or click then does
    // nothing.
    if (!m_cancel->isEnabled()) return;
    // One click is enough: the button shows that the printing is stopping.
    m_cancel->setEnabled(false);
    if (m_onCancel) m_onCancel();
}

void cuiPrintingWindow::closeEvent(QCloseEvent* event) {
    // Ignoring every close request keeps the window open until whoever created it deletes it.
    event->ignore();
}

/*
 * Builds the font size dialog: it fills the drop-down with numbered items, selects the item
 * matching the current point size, and measures the label, the list sample and the button sample
 * with the dialog font. A core layout function turns those measures into the geometry of every
 * control and the fixed dialog size. OK and Cancel only accept or reject; the caller reads
 * FontPoints after the dialog has finished.
 */
#include "print/qt/print_setting_dialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "dialogs/qt/dialog_font.h"
#include "dialogs/qt/qt_rect.h"
#include "platform/qt/qt_text.h"
#include "print/print_font_size.h"
#include "print/setting_dialog_layout.h"

namespace {

// The list is twice as wide as this sample.
constexpr const char* kListSample = "WWW";

}  // namespace

cuiPrintSettingDialog::cuiPrintSettingDialog(QWidget* owner, const datPreviewTexts& texts,
                                             int32_t fontPoints)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_label(new QLabel(this)),
      m_list(new QComboBox(this)),
      m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this)) {
    setFont(QtFontOf(texts.font));
    setWindowTitle(FromCoreText(texts.settingCaption));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(FromCoreText(texts.fontSizeLabel));
    m_label->setBuddy(m_list);
    // Item i is labelled i+1; PrintFontSizeOfItem and PrintFontSizeItem convert between item index
    // and point size.
    for (int32_t item = 0; item < kPrintFontSizeItems; ++item)
        m_list->addItem(QString::number(item + 1));
    m_list->setCurrentIndex(PrintFontSizeItem(fontPoints));
    m_list->setAccessibleName(FromCoreText(texts.fontSizeLabel).trimmed());
    m_ok->setText(FromCoreText(texts.ok));
    m_cancel->setText(FromCoreText(texts.cancel));
    // OK is the default, so Enter accepts; Cancel is not auto-default, so focusing it does not
    // make Enter cancel.
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Uses the font set above, so setFont must come before the measuring.
    const QFontMetrics metrics(font());
    clsSettingDialogMeasures measures;
    measures.labelWidth = metrics.horizontalAdvance(m_label->text());
    measures.labelHeight = metrics.height();
    measures.listSampleWidth = metrics.horizontalAdvance(QString::fromLatin1(kListSample));
    measures.listHeight = m_list->sizeHint().height();
    measures.buttonWidth = metrics.horizontalAdvance(FromCoreText(texts.buttonSample));
    measures.textHeight = metrics.height();
    const clsSettingDialogLayout layout = LayOutSettingDialog(measures);
    m_label->setGeometry(QRectOf(layout.label));
    m_list->setGeometry(QRectOf(layout.list));
    m_ok->setGeometry(QRectOf(layout.ok));
    m_cancel->setGeometry(QRectOf(layout.cancel));
    setFixedSize(layout.width, layout.height);
    // The focus starts on the list, so the arrow keys change the size at once.
    m_list->setFocus();
}

int32_t cuiPrintSettingDialog::FontPoints() const {
    return PrintFontSizeOfItem(m_list->currentIndex());
}

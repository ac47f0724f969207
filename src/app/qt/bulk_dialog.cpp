/*
 * Builds a dialog that asks for one value: a prompt above a single value widget, then OK and
 * Cancel buttons whose captions come from the text store. The value widget is a combo box when the
 * column offers choices and a line edit otherwise. After construction exactly one of m_choices and
 * m_text is non-null, and Value reads back from whichever one was made.
 */
#include "app/qt/bulk_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/qt/work_area.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"

namespace {

constexpr char kBulkCaptionKey[] = "GI_Bulk_Dialog";
constexpr char kOkCancelKey[] = "GI_AppInd_Button_OkCancel";
// Room for a channel name or a frequency and then some.
constexpr int kValueColumns = 24;

}  // namespace

cuiQtBulkDialog::cuiQtBulkDialog(cmcGTex& store, const std::string& prompt,
                                 const datBulkColumn& column, QWidget* mainWindow)
    : QDialog(mainWindow), m_prompt(new QLabel(FromCoreText(prompt), this)) {
    setWindowTitle(FromCoreText(store.GetFirstLine(kBulkCaptionKey)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    QWidget* value = nullptr;
    if (column.choices) {
        m_choices = new QComboBox(this);
        for (const std::string& text : column.texts)
            m_choices->addItem(FromCoreText(text));
        // findText answers -1 when the current value is not among the choices, and the combo then
        // falls back to the first entry.
        const int current = m_choices->findText(FromCoreText(column.current));
        m_choices->setCurrentIndex(current >= 0 ? current : 0);
        value = m_choices;
    } else {
        m_text = new QLineEdit(FromCoreText(column.current), this);
        // With the whole text selected, the first key typed replaces the old value.
        m_text->selectAll();
        // Width comes from the average character width times 24; for example, a 7-pixel average
        // gives at least 168 pixels.
        m_text->setMinimumWidth(m_text->fontMetrics().averageCharWidth() * kValueColumns);
        value = m_text;
    }
    // The buddy lets the prompt's mnemonic move focus to the value, and the accessible name makes
    // a screen reader announce the prompt with it.
    m_prompt->setBuddy(value);
    value->setAccessibleName(m_prompt->text());
    layout->addWidget(value);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(FromCoreText(store.GetLine(kOkCancelKey, 0)),
                              QDialogButtonBox::AcceptRole);
    buttons->addButton(FromCoreText(store.GetLine(kOkCancelKey, 1)), QDialogButtonBox::RejectRole);
    m_ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    value->setFocus();
    adjustSize();
    MoveCentredOverOwner(*this, mainWindow);
}

// A non-null m_choices marks a choice column; otherwise the line edit made by the constructor is
// read.
std::string cuiQtBulkDialog::Value() const {
    if (m_choices != nullptr) return ToCoreText(m_choices->currentText());
    return ToCoreText(m_text->text());
}

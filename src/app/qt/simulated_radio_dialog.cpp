/*
 * Builds the simulated radio dialog from the choice's texts. It keeps the Start button enabled
 * only while CanStartSimulatedRadio accepts the chosen memory. The two radio buttons, the path
 * field and Browse all feed UpdateStart, because each can change what is chosen. After exec, the
 * caller reads StopChosen first and then MemoryFile.
 */
#include "app/qt/simulated_radio_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/qt/text_label.h"
#include "dialogs/qt/work_area.h"
#include "platform/qt/qt_text.h"

namespace {

// Room for a clone file's path of usual length.
constexpr int kPathColumns = 60;

}  // namespace

cuiQtSimulatedRadioDialog::cuiQtSimulatedRadioDialog(const datSimulatedRadioChoice& choice,
                                                     const QFont& font, QWidget* mainWindow,
                                                     std::function<std::string()> pickFile)
    : QDialog(mainWindow),
      m_pickFile(std::move(pickFile)),
      m_initial(new QRadioButton(this)),
      m_file(new QRadioButton(this)),
      m_path(new QLineEdit(this)),
      m_browse(new QPushButton(this)) {
    setFont(font);
    setWindowTitle(FromCoreText(choice.caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedTextLabel(FromCoreText(choice.notice), this));
    // The second notice is shown only when its text is non-empty.
    if (!choice.running.empty())
        layout->addWidget(WrappedTextLabel(FromCoreText(choice.running), this));

    m_initial->setText(FromCoreText(choice.initialMemory));
    m_file->setText(FromCoreText(choice.fileMemory));
    // The initial memory is chosen at first, so MemoryFile answers "" until the user picks the
    // file.
    m_initial->setChecked(true);
    layout->addWidget(m_initial);
    layout->addWidget(m_file);
    auto* file = new QHBoxLayout;
    // Indented under its choice, as the line belongs to it.
    file->addSpacing(m_file->sizeHint().height());
    m_path->setAccessibleName(FromCoreText(choice.fileName));
    // Wide enough for 60 average characters, whatever the font.
    m_path->setMinimumWidth(m_path->fontMetrics().averageCharWidth() * kPathColumns);
    file->addWidget(m_path, 1);
    m_browse->setText(FromCoreText(choice.browseButton));
    // Not auto-default: when Browse has focus, Enter still goes to Start, the default button.
    m_browse->setAutoDefault(false);
    file->addWidget(m_browse);
    layout->addLayout(file);

    auto* buttons = new QDialogButtonBox(this);
    m_start = buttons->addButton(FromCoreText(choice.startButton), QDialogButtonBox::AcceptRole);
    // Stop exists only when the choice has text for it, so m_stop may stay null.
    if (!choice.stopButton.empty())
        m_stop = buttons->addButton(FromCoreText(choice.stopButton), QDialogButtonBox::ActionRole);
    m_cancel = buttons->addButton(FromCoreText(choice.cancelButton), QDialogButtonBox::RejectRole);
    m_start->setDefault(true);
    layout->addWidget(buttons);

    // The two buttons toggle together, so this signal fires whichever of them the user picks.
    connect(m_file, &QRadioButton::toggled, this, [this] { UpdateStart(); });
    // Typing a path chooses the file's memory.
    connect(m_path, &QLineEdit::textEdited, this, [this] {
        m_file->setChecked(true);
        UpdateStart();
    });
    connect(m_browse, &QPushButton::clicked, this, [this] { Browse(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (m_stop != nullptr) {
        // Stop closes the dialog as accepted, so only m_stopChosen tells it apart from Start.
        connect(m_stop, &QPushButton::clicked, this, [this] {
            m_stopChosen = true;
            accept();
        });
    }
    // Sets Start's state for the initial choice before the user does anything.
    UpdateStart();
    m_initial->setFocus();
    adjustSize();
    MoveCentredOverOwner(*this, mainWindow);
}

std::string cuiQtSimulatedRadioDialog::MemoryFile() const {
    // The trimmed path counts only while the file's memory is chosen. UpdateStart passes the
    // untrimmed text.
    return m_file->isChecked() ? ToCorePath(m_path->text().trimmed()) : std::string();
}

void cuiQtSimulatedRadioDialog::Browse() {
    // With no picker, or when the picker is cancelled, the path is empty and nothing changes.
    const std::string path = m_pickFile ? m_pickFile() : std::string();
    if (path.empty()) return;
    m_path->setText(FromCorePath(path));
    m_file->setChecked(true);
    UpdateStart();
}

void cuiQtSimulatedRadioDialog::UpdateStart() {
    m_start->setEnabled(CanStartSimulatedRadio(m_file->isChecked(), ToCoreText(m_path->text())));
}

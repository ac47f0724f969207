/*
 * Builds and runs the port selection dialog in one of three modes: a number edit, an editable
 * combo box of port numbers, or a read-only combo box of port descriptions. The constructor takes
 * every text from the overlay store and has LayOutPortDialog compute all geometry from measured
 * text, the scroll bar width and the frame the visible input adds around its text. It then places
 * the widgets and seeds them with the port from the settings. The combo box refills through
 * RefillPortList each time it drops down, and m_shown keeps the items last put in. OK parses the
 * input according to the mode, stores it with ChoosePort and accepts, or shows the range error and
 * keeps the dialog open.
 */
#include "clone/qt/port_dialog.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "base/settings.h"
#include "clone/port_choice.h"
#include "clone/port_enumeration.h"
#include "clone/qt/dialog_text_measure.h"
#include "dialogs/qt/dialog_font.h"
#include "dialogs/qt/qt_rect.h"
#include "dialogs/qt/work_area.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"

namespace {

constexpr const char* kCaptionKey = "GI_AppInd_Opt_ComSel_Caption";
constexpr const char* kNoticeKey = "GI_AppInd_Opt_ComSel_Notice";
constexpr const char* kButtonsKey = "GI_AppInd_Opt_ComSel_Buttons";
constexpr const char* kButtonSizeKey = "GI_AppInd_Opt_ComSel_SizeOfButtons";
constexpr const char* kOutOfRangeKey = "GI_AppInd_Opt_ComSel_OutofRange";
constexpr const char* kAppTitleKey = "GI_Sys_AppTitle";
// The input's name for a screen reader, one line per mode.
constexpr const char* kInputNameKey = "GI_AppInd_Opt_ComSel_InputName";
// Caps the typed text in both the edit and the editable combo box; the range is checked only on
// OK.
constexpr int kMaxPortChars = 4;

// Splits at every newline and keeps empty lines: "a\n\nb" gives {"a", "", "b"}, and text with no
// newline gives one element.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

// The refill runs before Qt opens the popup, so the popup shows the refreshed items.
void cuiPortComboBox::showPopup() {
    if (m_beforeDropDown) m_beforeDropDown();
    QComboBox::showPopup();
}

cuiPortDialog::cuiPortDialog(QWidget* owner, clsPortDialogMode mode, cmcGTex& store,
                             datSettings& settings, const cmcPortInfoSource& ports)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_mode(mode),
      m_store(store),
      m_settings(settings),
      m_ports(ports),
      m_notice(new QLabel(this)),
      m_edit(new QLineEdit(this)),
      m_list(new cuiPortComboBox(this)),
      m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this)) {
    // The font is set first because fontMetrics, used below for boxFrame, reads the dialog's font.
    setFont(QtFontOf(m_font));
    const std::string notice = GetMultiLineText(store, kNoticeKey);
    datPortDialogTexts texts;
    texts.caption = store.GetFirstLine(kCaptionKey);
    texts.notice = LinesOf(notice);
    texts.okText = store.GetLine(kButtonsKey, 0);
    texts.buttonSample = store.GetFirstLine(kButtonSizeKey);
    const int32_t scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Only NumberList lets the user type; DescriptionList only offers choices, and Number mode
    // hides the combo box entirely.
    m_list->setEditable(mode == clsPortDialogMode::NumberList);
    // The style's frame and inner margins around the text of the box the mode shows.
    const QWidget* box = mode == clsPortDialogMode::Number ? static_cast<QWidget*>(m_edit)
                                                           : static_cast<QWidget*>(m_list);
    // A 24-pixel size hint over a 16-pixel text line gives a frame of 8. The result is clamped at
    // 0 in case a style's hint is smaller than the font.
    const int32_t boxFrame = std::max(0, box->sizeHint().height() - fontMetrics().height());
    m_layout = LayOutPortDialog(cuiDialogTextMeasure(), m_font, texts, mode, scrollBar, boxFrame);

    setWindowTitle(FromCoreText(texts.caption));
    m_notice->setTextFormat(Qt::PlainText);  // an "&" or "<" shows as typed
    m_notice->setText(FromCoreText(notice));
    m_notice->setGeometry(QRectOf(m_layout.notice));

    // The port stored in the settings seeds both inputs.
    const QString portText = QString::number(ClonePort(settings));
    m_edit->setGeometry(QRectOf(m_layout.edit));
    m_edit->setMaxLength(kMaxPortChars);
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edit->setText(portText);
    m_edit->setVisible(mode == clsPortDialogMode::Number);

    m_list->setGeometry(QRectOf(m_layout.list));
    m_list->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (m_list->isEditable()) {
        m_list->lineEdit()->setMaxLength(kMaxPortChars);
        // NoInsert keeps typed numbers out of the items, so the items stay the same as m_shown.
        m_list->setInsertPolicy(QComboBox::NoInsert);
    }
    m_list->setVisible(mode != clsPortDialogMode::Number);
    m_list->SetBeforeDropDown([this] { RefillList(); });
    if (mode != clsPortDialogMode::Number) {
        if (m_list->isEditable()) m_list->setEditText(portText);
        // The first fill happens here, so the list is not empty before any drop-down. In
        // NumberList mode the text set just above is what RefillList reads back as the remembered
        // port.
        RefillList();
    }

    m_ok->setText(FromCoreText(texts.okText));
    m_cancel->setText(FromCoreText(store.GetLine(kButtonsKey, 1)));
    m_ok->setGeometry(QRectOf(m_layout.ok));
    m_cancel->setGeometry(QRectOf(m_layout.cancel));
    // OK is the default button, so Enter accepts. Cancel gives up autoDefault so that focus on it
    // does not take Enter away from OK.
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &cuiPortDialog::AcceptAnswer);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A screen reader names the input by what it asks for and reads the notice as its help.
    const QString inputName =
        FromCoreText(store.GetLine(kInputNameKey, static_cast<int32_t>(mode)));
    const QString description = FromCoreText(notice);
    // Both inputs get the same name and description, whichever one the mode shows.
    for (QWidget* input : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_list)}) {
        input->setAccessibleName(inputName);
        input->setAccessibleDescription(description);
    }
    m_notice->setBuddy(Input());

    // The fixed size comes from the layout, and the window flags offer no resizing.
    setFixedSize(m_layout.width, m_layout.height);
    Input()->setFocus();
}

QWidget* cuiPortDialog::Input() const {
    if (m_mode == clsPortDialogMode::Number) return m_edit;
    return m_list;
}

void cuiPortDialog::RefillList() {
    const bool descriptions = m_mode == clsPortDialogMode::DescriptionList;
    const QString typed = m_list->currentText();
    // Before the first fill the choice is the port in use.
    const int32_t remembered = m_list->count() == 0 && !m_list->isEditable()
                                   ? ClonePort(m_settings)
                                   : ParsePortNumber(ToCoreText(typed));
    // RefillPortList receives the last shown items and reports through replaced whether the list
    // must be rebuilt; otherwise clear and addItem are skipped.
    const datPortListRefill refill = RefillPortList(m_ports, descriptions, m_shown, remembered);
    if (refill.replaced) {
        m_list->clear();
        for (const std::string& item : refill.items)
            m_list->addItem(FromCoreText(item));
        m_shown = refill.items;
    }
    // The blocker stops setCurrentIndex from emitting signals while it briefly replaces the edit
    // text, and setEditText then puts back exactly what was typed.
    if (m_list->isEditable()) {
        // The typed text is the answer; the list only offers numbers.
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentIndex(refill.selected);
        m_list->setEditText(typed);
    } else {
        m_list->setCurrentIndex(refill.selected);
    }
    // The popup gets at least the width DroppedListWidth works out from the shown items, the box
    // width, the visible row count and the scroll bar.
    const int32_t dropped = DroppedListWidth(cuiDialogTextMeasure(), m_font, m_shown,
                                             m_list->width(), m_list->maxVisibleItems(),
                                             style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_list->view()->setMinimumWidth(dropped);
}

void cuiPortDialog::AcceptAnswer() {
    std::optional<int32_t> port;
    // Both number modes accept typed text; DescriptionList goes through AcceptChosenPort because
    // its text is a whole description line.
    if (m_mode == clsPortDialogMode::Number) {
        port = AcceptTypedPort(ToCoreText(m_edit->text()));
    } else if (m_mode == clsPortDialogMode::NumberList) {
        port = AcceptTypedPort(ToCoreText(m_list->currentText()));
    } else {
        port = AcceptChosenPort(ToCoreText(m_list->currentText()));
    }
    if (!port) {
        // The dialog stays open with focus back on the input, so the user can correct the entry.
        ShowRangeError();
        Input()->setFocus();
        return;
    }
    ChoosePort(m_settings, *port);
    accept();
}

void cuiPortDialog::ShowRangeError() {
    QMessageBox box(QMessageBox::Critical, FromCoreText(m_store.GetFirstLine(kAppTitleKey)),
                    FromCoreText(GetMultiLineText(m_store, kOutOfRangeKey)), QMessageBox::Ok, this);
    box.exec();
}

void cuiPortDialog::PlaceOverOwner() {
    MoveCentredOverOwner(*this, parentWidget());
}

bool ShowPortDialog(QWidget* mainWindow, int32_t mode, cmcGTex& store, datSettings& settings,
                    const cmcPortInfoSource& ports) {
    // Modes outside 0-2 return false without showing anything, so the cast below only ever sees
    // valid values.
    if (mode < 0 || mode > 2) return false;
    cuiPortDialog dialog(mainWindow, static_cast<clsPortDialogMode>(mode), store, settings, ports);
    // The dialog is positioned before exec, because exec is what shows it.
    dialog.PlaceOverOwner();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The keyboard goes back to the main window, also where no window manager hands it back, so
    // that its menus' access keys work at once.
    if (mainWindow != nullptr) mainWindow->activateWindow();
    return accepted;
}

/*
 * Builds and drives the print preview dialog: the constructor lays out a toolbar, the page view
 * and a two-panel status bar, then PagesChanged copies the page count into the navigation state
 * and ShowPage renders the current page. Every page move, from a toolbar button, the page field or
 * a key, goes through the navigation object first and then through ShowPage. ShowPage refreshes
 * the image, the field, both status panels and the enabled state of the four page buttons. An
 * event filter on the dialog and all its children handles key presses before the focused control
 * does.
 */
#include "print/qt/preview_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/qt/dialog_font.h"
#include "dialogs/qt/work_area.h"
#include "platform/qt/qt_text.h"
#include "print/preview_layout.h"
#include "print/qt/preview_page_view.h"
#include "print/qt/preview_pages.h"
#include "print/qt/print_setting_dialog.h"

namespace {

// The toolbar's images in the frame's toolbar image list.
constexpr int kTopPageImage = 13;
constexpr int kPreviousPageImage = 14;
constexpr int kNextPageImage = 15;
constexpr int kLastPageImage = 16;
constexpr int kZoomImage = 17;
constexpr int kButtonImageSize = 20;
constexpr int kTextButtonWidth = 70;  // Print, Save PDF and Setting at least
constexpr int kPageFieldWidth = 30;
// Passed to setMaxLength, so the field holds at most three digits and page numbers above 999
// cannot be typed.
constexpr int kPageFieldChars = 3;
constexpr int kPagePanelWidth = 80;

// The keys the preview acts on, as the core's rules number them.
struct clsKeyCode {
    int key;
    int32_t code;
};
// PreviewKey scans this table; a key that is not listed gets code 0, which means the preview
// leaves it to the focused control.
constexpr clsKeyCode kKeyCodes[] = {{Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
                                    {Qt::Key_Left, 37},   {Qt::Key_Up, 38},
                                    {Qt::Key_Right, 39},  {Qt::Key_Down, 40}};

// Plain text keeps page titles and status texts from being read as rich-text markup.
QLabel* MakePanel(QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

// Whether a key's text is a character typed into a field (not a control key that moves or
// deletes).
bool IsTypedCharacter(const QString& text) {
    // Keys with empty text (arrows, function keys) or with more than one character are not typed
    // characters, so the page field's check skips them.
    if (text.size() != 1) return false;
    const QChar c = text.front();
    // Backspace counts as typed so that PageFieldAccepts rules on it; other control characters
    // below 0x20 and DEL (0x7F) do not, so a Delete key whose text is 0x7F passes through
    // unchecked.
    return c == QLatin1Char('\b') || (c.unicode() >= 0x20 && c.unicode() != 0x7F);
}

}  // namespace

// m_navigation starts from the page count the pages hold now; PagesChanged at the end of the
// constructor sets it again once every widget it updates exists.
cuiPreviewWindow::cuiPreviewWindow(QWidget* owner, cuiPreviewPages& pages,
                                   const datPreviewTexts& texts, const clsToolBarImages& images,
                                   bool canPrint, datPreviewActions actions)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_pages(pages),
      m_texts(texts),
      m_canPrint(canPrint),
      m_actions(std::move(actions)),
      m_navigation(pages.PageCount()) {
    setFont(QtFontOf(texts.font));
    setWindowTitle(FromCoreText(texts.caption));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolBar(images);
    layout->addWidget(m_toolBar);

    m_view = new cuiPreviewPageView(this);
    m_view->setAccessibleName(FromCoreText(texts.viewName));
    // Stretch 1 gives all extra height to the page view, so the toolbar and status bar keep their
    // hinted heights.
    layout->addWidget(m_view, 1);

    auto* status = new QStatusBar(this);
    // The dialog has its own size grip, enabled above, so the status bar's grip is turned off.
    status->setSizeGripEnabled(false);
    // The panels are children of the status bar; PlaceOnDesktop reaches the status bar through the
    // page panel's parent.
    m_pagePanel = MakePanel(status);
    m_pagePanel->setFixedWidth(kPagePanelWidth);
    m_messagePanel = MakePanel(status);
    status->addWidget(m_pagePanel);
    status->addWidget(m_messagePanel, 1);
    layout->addWidget(status);

    // The preview sees the keys before the control with the focus does.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Only children that exist at this point get the filter, so the loop runs after every widget
    // is built; the dialog itself is filtered too.
    installEventFilter(this);
    // Needs the total label, page field, panels, view and all page buttons to exist, because
    // ShowPage writes to each of them.
    PagesChanged();
}

cuiPreviewWindow::~cuiPreviewWindow() = default;

QAction* cuiPreviewWindow::AddButton(clsPreviewButton button, const QString& text,
                                     const QIcon& icon) {
    QAction* action = m_toolBar->addAction(icon, WithoutAccessKeys(text));
    const QString hint = FromCoreText(HintOf(m_texts, button));
    action->setToolTip(hint);
    // A text with an access key gets its Alt shortcut, as a menu item would.
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    // For example, a text "&Print" gives the shortcut Alt+P; a text without an access key gets no
    // shortcut.
    if (!mnemonic.isEmpty()) action->setShortcut(mnemonic);
    QWidget* widget = m_toolBar->widgetForAction(action);
    // Image buttons have no text, so their hint serves as the accessible name.
    widget->setAccessibleName(icon.isNull() ? WithoutAccessKeys(text) : hint);
    widget->setAccessibleDescription(hint);
    if (icon.isNull()) {
        // The cast relies on QToolBar showing an action added with addAction as a QToolButton.
        auto* tool = static_cast<QToolButton*>(widget);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tool->setMinimumWidth(kTextButtonWidth);
    }
    // With tab focus only, a click on a button does not take the focus away from the page field.
    widget->setFocusPolicy(Qt::TabFocus);
    // The slot index is the enum value; Button reads the same array and does not check the index.
    m_buttons[static_cast<int32_t>(button)] = action;
    return action;
}

void cuiPreviewWindow::BuildToolBar(const clsToolBarImages& images) {
    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(kButtonImageSize, kButtonImageSize));
    m_toolBar->setContentsMargins(4, 0, 0, 0);

    QAction* print = AddButton(clsPreviewButton::Print, FromCoreText(m_texts.print), QIcon());
    print->setEnabled(m_canPrint);
    // Accepting gives the dialog the result Accepted, which its finished signal passes on as the
    // answer to print.
    connect(print, &QAction::triggered, this, &QDialog::accept);
    QAction* pdf = AddButton(clsPreviewButton::SavePdf, FromCoreText(m_texts.savePdf), QIcon());
    connect(pdf, &QAction::triggered, this, [this] {
        // With no savePdf callback, the button does nothing.
        if (m_actions.savePdf) m_actions.savePdf();
    });
    m_toolBar->addSeparator();
    QAction* setting = AddButton(clsPreviewButton::Setting, FromCoreText(m_texts.setting), QIcon());
    connect(setting, &QAction::triggered, this, &cuiPreviewWindow::OpenSetting);
    m_toolBar->addSeparator();

    QAction* top = AddButton(clsPreviewButton::TopPage, QString(), images(kTopPageImage));
    connect(top, &QAction::triggered, this, [this] { GoToPage(0); });
    QAction* previous =
        AddButton(clsPreviewButton::PreviousPage, QString(), images(kPreviousPageImage));
    // On the first page this asks for index -1, but ShowPage disables the button whenever
    // CanGoBack is false.
    connect(previous, &QAction::triggered, this, [this] { GoToPage(m_navigation.Current() - 1); });

    m_pageField = new QLineEdit(m_toolBar);
    m_pageField->setMaxLength(kPageFieldChars);
    m_pageField->setFixedWidth(kPageFieldWidth);
    m_pageField->setAlignment(Qt::AlignRight);
    // With input methods off, every character arrives as a key press, which the event filter can
    // check against PageFieldAccepts.
    m_pageField->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_pageField->setAccessibleName(FromCoreText(m_texts.pageFieldName));
    m_toolBar->addWidget(m_pageField);
    m_total = new QLabel(m_toolBar);
    m_total->setTextFormat(Qt::PlainText);
    m_toolBar->addWidget(m_total);

    QAction* next = AddButton(clsPreviewButton::NextPage, QString(), images(kNextPageImage));
    connect(next, &QAction::triggered, this, [this] { GoToPage(m_navigation.Current() + 1); });
    QAction* last = AddButton(clsPreviewButton::LastPage, QString(), images(kLastPageImage));
    connect(last, &QAction::triggered, this, [this] { GoToPage(m_navigation.PageCount() - 1); });
    m_toolBar->addSeparator();
    QAction* zoom = AddButton(clsPreviewButton::Zoom, QString(), images(kZoomImage));
    zoom->setCheckable(true);
    // The zoom state also matters to the keys: PreviewKey passes m_view->Zoom() to the core, so
    // the same arrow can turn a page or scroll.
    connect(zoom, &QAction::toggled, this, [this](bool on) { m_view->SetZoom(on); });
}

QAction* cuiPreviewWindow::Button(clsPreviewButton button) const {
    return m_buttons[static_cast<int32_t>(button)];
}

void cuiPreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restore after
    // minimising; only the dialog's own show moves the focus to the page field.
    if (!event->spontaneous()) m_pageField->setFocus(Qt::OtherFocusReason);
}

cuiPrintSettingDialog* cuiPreviewWindow::SettingDialog() const {
    return m_setting;
}

void cuiPreviewWindow::PlaceOnDesktop() {
    const clsPixelSize bitmap = m_pages.BitmapSize();
    // Creating the native window first lets frameGeometry include the window decorations.
    winId();  // the platform window gives the frame its size
    const QSize frame = frameGeometry().size() - size();
    // The height around the page: toolbar, status bar and frame; for example 30 + 22 + 30 gives 82
    // pixels for PlacePreviewWindow.
    const int chromeHeight = m_toolBar->sizeHint().height() +
                             m_pagePanel->parentWidget()->sizeHint().height() + frame.height();
    QScreen* owner = parentWidget() != nullptr ? parentWidget()->screen() : nullptr;
    // The owner's screen comes first, then the primary screen; with neither, a fixed 1024x768 work
    // area is used.
    QScreen* screen = owner != nullptr ? owner : QGuiApplication::primaryScreen();
    const cmcRect workArea =
        screen != nullptr ? CoreRectOf(screen->availableGeometry()) : cmcRect{0, 0, 1024, 768};
    const cmcRect place = PlacePreviewWindow(bitmap, {frame.width(), chromeHeight}, workArea);
    // resize takes the size without decorations, so the frame is subtracted; a place of 800x600
    // with a 2x30 frame gives 798x570, while move positions the outer frame.
    resize(place.right - place.left - frame.width(), place.bottom - place.top - frame.height());
    move(place.left, place.top);
}

void cuiPreviewWindow::PagesChanged() {
    m_navigation.SetPageCount(m_pages.PageCount());
    m_total->setText(FromCoreText(PreviewTotalText(m_navigation.PageCount())));
    ShowPage();
}

void cuiPreviewWindow::GoToPage(int32_t page) {
    m_navigation.GoTo(page);
    ShowPage();
}

void cuiPreviewWindow::ShowPage() {
    const int32_t page = m_navigation.Current();
    m_view->SetImage(m_pages.Render(page));
    // The navigation index is 0-based, and the field and status show it 1-based: index 2 shows
    // "3".
    m_pageField->setText(QString::number(page + 1));
    const QString status = FromCoreText(PreviewStatusText(page + 1, m_navigation.PageCount()));
    m_pagePanel->setText(status);
    m_pagePanel->setAccessibleName(status.trimmed());
    // Each page change sets the message panel back to the page title, which is why a
    // ShowStatusMessage text lasts only until the next page change.
    m_messagePanel->setText(FromCoreText(m_pages.TitleOf(page)));
    const bool back = m_navigation.CanGoBack();
    const bool on = m_navigation.CanGoOn();
    Button(clsPreviewButton::TopPage)->setEnabled(back);
    Button(clsPreviewButton::PreviousPage)->setEnabled(back);
    Button(clsPreviewButton::NextPage)->setEnabled(on);
    Button(clsPreviewButton::LastPage)->setEnabled(on);
}

void cuiPreviewWindow::ShowStatusMessage(const std::string& text) {
    m_messagePanel->setText(FromCoreText(text));
}

void cuiPreviewWindow::EnterPageField() {
    const int32_t before = m_navigation.Current();
    m_navigation.GoToTyped(ToCoreText(m_pageField->text()));
    // A number out of range goes to the nearest page, anything else back to the page in view;
    // either way the field shows the page that is shown.
    if (m_navigation.Current() != before) {
        ShowPage();
    } else {
        m_pageField->setText(QString::number(before + 1));
    }
    // Selecting the text lets the next number typed replace it.
    m_pageField->selectAll();
}

void cuiPreviewWindow::OpenSetting() {
    // m_setting is a QPointer, so it also turns null if the dialog is deleted; while it is set, a
    // second Setting click does nothing.
    if (m_setting) return;
    auto* dialog = new cuiPrintSettingDialog(this, m_texts, m_pages.FontPoints());
    m_setting = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        // The points are read in the finished handler, before WA_DeleteOnClose deletes the dialog.
        const int32_t points = dialog->FontPoints();
        // The dialog goes once its closing is over; from now on it is not open.
        m_setting = nullptr;
        if (result == QDialog::Accepted && m_actions.fontSizeChosen) {
            m_actions.fontSizeChosen(points);
            // fontSizeChosen has laid the pages out again, so the total and the page in view are
            // refreshed from the new page count.
            PagesChanged();
        }
        m_pageField->setFocus();
    });
    // open() shows the dialog window-modal and returns at once; the result comes only through the
    // finished signal.
    dialog->open();
}

bool cuiPreviewWindow::PreviewKey(int key) {
    int32_t code = 0;
    for (const clsKeyCode& entry : kKeyCodes)
        if (entry.key == key) code = entry.code;
    if (code == 0) return false;
    switch (PreviewKeyActionOf(code, m_view->Zoom())) {
        case PreviewKeyAction::PreviousPage:
            GoToPage(m_navigation.Current() - 1);
            return true;
        case PreviewKeyAction::NextPage:
            GoToPage(m_navigation.Current() + 1);
            return true;
        case PreviewKeyAction::ScrollUp:
            m_view->ScrollLine(0, -1);
            return true;
        case PreviewKeyAction::ScrollDown:
            m_view->ScrollLine(0, 1);
            return true;
        case PreviewKeyAction::ScrollLeft:
            m_view->ScrollLine(-1, 0);
            return true;
        case PreviewKeyAction::ScrollRight:
            m_view->ScrollLine(1, 0);
            return true;
        case PreviewKeyAction::None:
            return false;
    }
    // Reached only for an action value that none of the cases names.
    return false;
}

bool cuiPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out, so keypad arrows and keypad Enter count as unmodified keys.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (watched == m_pageField) {
        // Return or Enter in the field commits the typed number and is consumed.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            EnterPageField();
            return true;
        }
        // An unmodified typed character that the field rejects is swallowed; the text has exactly
        // one character here, so front() is that character.
        if (IsTypedCharacter(key->text()) && modifiers == Qt::NoModifier &&
            !PageFieldAccepts(ToCoreText(key->text()).front()))
            return true;
    }
    // Unmodified arrows and page keys reach PreviewKey even while the page field has the focus, so
    // a handled Left or Right does not move the field's cursor; Shift+Left still passes through to
    // the field.
    if (modifiers == Qt::NoModifier && PreviewKey(key->key())) return true;
    return QDialog::eventFilter(watched, event);
}

/*
 * Puts the program's help on the screen: cuiHelpWindows is the viewer that its own cuiHelp object
 * drives, and it makes the contents window and the popup only when they are first needed. A
 * contents request checks that the file exists, makes the window if there is none yet, and shows
 * the page with the help file as home. The window's place is read from the store when the window
 * is made, and written back each time it is hidden and at destruction. A topic request turns a
 * context number into a page beside the help file and loads it into the popup, whose links open in
 * the contents window.
 */
#include "help/qt/help_windows.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMargins>
#include <QUrl>

#include "help/contents_place_store.h"
#include "help/contents_placement.h"
#include "help/context_number.h"
#include "help/qt/help_browser.h"
#include "help/qt/help_contents_window.h"
#include "help/qt/help_popup.h"
#include "platform/qt/qt_text.h"

namespace {

bool IsFile(const QString& path) {
    return QFileInfo(path).isFile();
}

}  // namespace

cuiHelpWindows::cuiHelpWindows(cmcHost& host, cmcGTex& gtex, cmcHelpGTex& helpGTex, QWidget* owner,
                               cuiContentsPlaceStore* places)
    : m_host(host), m_gtex(gtex), m_helpGTex(helpGTex), m_owner(owner), m_places(places) {
    // The constructor body runs after every member is initialised, so the help object, which is
    // given this object as its viewer, finds all of it ready.
    m_help = std::make_unique<cuiHelp>(host, gtex, helpGTex, *this);
}

cuiHelpWindows::~cuiHelpWindows() {
    // The window open as the program ends keeps its place too.
    if (m_contents && m_contents->isVisible()) KeepContentsPlace();
}

HelpResult cuiHelpWindows::ShowContents() {
    return m_help->ShowContents(m_help->HelpFilePath());
}

HelpResult cuiHelpWindows::ShowContextHelp(int32_t label) {
    // The popup opens where the mouse is now, in screen coordinates.
    return ShowContextHelp(label, QCursor::pos());
}

HelpResult cuiHelpWindows::ShowContextHelp(int32_t label, QPoint cursor) {
    return m_help->ShowContextHelpFor(label, {cursor.x(), cursor.y()});
}

QUrl cuiHelpWindows::HomePage() const {
    return QUrl::fromLocalFile(FromCorePath(m_help->HelpFilePath()));
}

// Returns false and opens nothing when the path names no existing file; a folder fails too.
bool cuiHelpWindows::ShowContents(const std::string& path) {
    const QString file = FromCorePath(path);
    if (!IsFile(file)) return false;
    OpenContentsAt(QUrl::fromLocalFile(file));
    return true;
}

void cuiHelpWindows::OpenContentsAt(const QUrl& page) {
    // Only the first call makes the window; later calls reuse it, so a hidden window comes back
    // where the user left it.
    if (!m_contents) MakeContentsWindow();
    m_contents->ShowPage(page, HomePage());
}

void cuiHelpWindows::MakeContentsWindow() {
    m_contents = std::make_unique<cuiHelpContentsWindow>(m_gtex, m_owner);
    m_contents->SetHiddenHandler([this] { KeepContentsPlace(); });
    const cmcRect workArea = m_host.WorkArea();
    // The window's frame is the desktop's, as the owner's is; before it is shown it has none.
    QMargins frame;
    cmcRect owner = workArea;
    if (m_owner != nullptr) {
        const QRect outer = m_owner->frameGeometry();
        const QRect inner = m_owner->geometry();
        // The owner's frame thickness on each side. For example, a client area at (8,31) of
        // 800x600 inside an outer frame at (0,0) of 816x639 gives margins of 8, 31, 8 and 8.
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
        // The rectangle's right and bottom lie one past the last pixel (left plus width).
        owner = {outer.left(), outer.top(), outer.left() + outer.width(),
                 outer.top() + outer.height()};
    }
    const std::optional<cmcRect> kept =
        m_places != nullptr ? m_places->ReadContentsPlace() : std::nullopt;
    // The outer size the window needs is its client size plus the frame. With the margins above, a
    // 600x400 client becomes 616x439.
    const QSize wanted = m_contents->size().grownBy(frame);
    // A kept place is pulled back into the work area, since the screens may have changed since it
    // was stored. Without one, the window goes beside the owner.
    const cmcRect place =
        kept ? KeepInWorkArea(*kept, workArea)
             : PlaceContentsWindow(owner, wanted.width(), wanted.height(), workArea);
    m_contents->move(place.left, place.top);
    // The place is an outer rectangle, but resize takes the client size, so the frame is taken off
    // again.
    m_contents->resize(QSize(place.right - place.left, place.bottom - place.top).shrunkBy(frame));
}

// Runs from the hidden handler and from the destructor. The frame geometry is stored, which is the
// same outer rectangle that MakeContentsWindow reads back.
void cuiHelpWindows::KeepContentsPlace() {
    if (m_places == nullptr || !m_contents) return;
    const QRect frame = m_contents->frameGeometry();
    m_places->WriteContentsPlace(
        {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()});
}

// Gives nothing while no popup has been made or while it is hidden.
std::optional<cmcRect> cuiHelpWindows::PopupRect() {
    if (!m_popup || !m_popup->isVisible()) return std::nullopt;
    const QRect shown = m_popup->geometry();
    return cmcRect{shown.left(), shown.top(), shown.left() + shown.width(),
                   shown.top() + shown.height()};
}

void cuiHelpWindows::HidePopup() {
    if (m_popup) m_popup->hide();
}

// Only remembered here. It becomes the popup's first geometry when ShowTopic makes the popup.
void cuiHelpWindows::DefinePopupType(const cmcRect& rect) {
    m_typeRect = rect;
}

// Returns false when the help file is missing, the number has no topic, or the topic's page is not
// a file. The topic's path is taken relative to the help file's folder.
bool cuiHelpWindows::ShowTopic(const std::string& path, int32_t number) {
    const QString file = FromCorePath(path);
    const std::string topic = TopicOfContextNumber(m_helpGTex, number);
    if (!IsFile(file) || topic.empty()) return false;
    const QString page = QFileInfo(file).dir().filePath(FromCorePath(topic));
    if (!IsFile(page)) return false;
    if (!m_popup) {
        m_popup = std::make_unique<cuiHelpPopup>(m_gtex, m_owner);
        m_popup->setGeometry(m_typeRect.left, m_typeRect.top, m_typeRect.right - m_typeRect.left,
                             m_typeRect.bottom - m_typeRect.top);
        // A link followed in the popup opens in the contents window, which is made if needed.
        QObject::connect(m_popup.get(), &cuiHelpPopup::LinkActivated,
                         [this](const QUrl& link) { OpenContentsAt(link); });
    }
    m_popup->SetPage(QUrl::fromLocalFile(page));
    return true;
}

// Uses the popup made by an earlier ShowTopic that succeeded.
void cuiHelpWindows::ShowPopupAt(const cmcRect& rect) {
    m_popup->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_popup->show();
}

void cuiHelpWindows::ShowPopupAgain() {
    if (m_popup) m_popup->show();
}

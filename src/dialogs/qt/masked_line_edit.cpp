/*
 * Turns a QLineEdit into a view of a cuiMaskedEntry: each handled key or click is passed to the
 * entry, then Refresh shows the entry's text and cursor again and EntryChanged tells the dialog.
 * The context menu, drag and drop and input methods are switched off, so only the entry changes
 * the text.
 */
#include "dialogs/qt/masked_line_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "dialogs/masked_entry.h"
#include "platform/qt/qt_text.h"

namespace {

// The editing keys the entry knows; any other key without text changes nothing.
bool EntryKeyOf(int key, clsEntryKey& entryKey) {
    switch (key) {
        case Qt::Key_Left:
            entryKey = clsEntryKey::Left;
            return true;
        case Qt::Key_Right:
            entryKey = clsEntryKey::Right;
            return true;
        case Qt::Key_Home:
            entryKey = clsEntryKey::Home;
            return true;
        case Qt::Key_End:
            entryKey = clsEntryKey::End;
            return true;
        case Qt::Key_Backspace:
            entryKey = clsEntryKey::Backspace;
            return true;
        case Qt::Key_Delete:
            entryKey = clsEntryKey::Delete;
            return true;
        default:
            return false;
    }
}

bool IsDialogKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

cuiMaskedLineEdit::cuiMaskedLineEdit(cuiMaskedEntry& entry, QWidget* parent)
    : QLineEdit(parent), m_entry(entry) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    // Input methods are off, and inputMethodEvent ignores any that arrive.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    Refresh();
}

void cuiMaskedLineEdit::Refresh() {
    setText(FromCoreText(m_entry.ShownText()));
    setCursorPosition(m_entry.Cursor());
}

void cuiMaskedLineEdit::TypeText(const QString& text) {
    // Types the text one character at a time; the entry decides what each character does.
    for (const char c : ToCoreText(text))
        m_entry.Type(c);
}

void cuiMaskedLineEdit::keyPressEvent(QKeyEvent* event) {
    if (IsDialogKey(event->key())) {
        // Ignored, so the key goes on to the dialog (Enter and Escape) or to focus handling (Tab).
        event->ignore();
        return;
    }
    event->accept();
    if (event->matches(QKeySequence::Copy)) {
        // Copy goes to QLineEdit, which leaves the text as it is, so there is no Refresh and no
        // EntryChanged.
        QLineEdit::keyPressEvent(event);
        return;
    }
    clsEntryKey entryKey{};
    if (event->matches(QKeySequence::Paste)) {
        TypeText(QGuiApplication::clipboard()->text());
    } else if (EntryKeyOf(event->key(), entryKey) &&
               (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        m_entry.Press(entryKey);
    } else if (event->text().size() == 1 && event->text()[0].isPrint()) {
        TypeText(event->text());
    } else {
        // Nothing reached the entry, so there is no refresh and no signal.
        return;
    }
    Refresh();
    emit EntryChanged();
}

void cuiMaskedLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // QLineEdit places its cursor from the click, the entry takes that position, and Refresh shows
    // where the entry put the cursor.
    m_entry.PlaceCursor(cursorPosition());
    Refresh();
}

void cuiMaskedLineEdit::mouseMoveEvent(QMouseEvent* event) {
    // No selection by dragging: typing always overwrites one position.
    event->accept();
}

void cuiMaskedLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click acts as a single press, so it never selects a word.
    mousePressEvent(event);
}

void cuiMaskedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}

void cuiMaskedLineEdit::focusInEvent(QFocusEvent* event) {
    // Coming to the window by the keyboard would select the whole text: the entry's cursor stays
    // where the entry has it, one position to overwrite.
    QLineEdit::focusInEvent(event);
    Refresh();
}

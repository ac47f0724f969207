/*
 * Fills the message box from the question's core texts and keeps both buttons, so that Restores
 * can tell the answer by which button was clicked.
 */
#include "app/qt/restore_box.h"

#include <QPushButton>

#include "platform/qt/qt_text.h"

cuiQtRestoreBox::cuiQtRestoreBox(const datRestoreQuestion& question, QWidget* parent)
    : QMessageBox(parent) {
    setWindowTitle(FromCoreText(question.caption));
    setText(FromCoreText(question.text));
    setIcon(QMessageBox::Question);
    m_restore = addButton(FromCoreText(question.restore), QMessageBox::AcceptRole);
    m_discard = addButton(FromCoreText(question.discard), QMessageBox::DestructiveRole);
    // Restore is the default and the escape button, so Enter, Escape and the close box all leave
    // Restores true.
    setDefaultButton(m_restore);
    setEscapeButton(m_restore);
}

#pragma once

#include <QMessageBox>
#include <QPushButton>

#include "app/frame.h"

// The offer of a copy of unsaved changes kept from an earlier run: a message box with the buttons
// Restore (the default) and Discard. Closing it with Escape or its close box restores, as the
// safe answer: the changes can still be discarded later, but never brought back once discarded.
class cuiQtRestoreBox : public QMessageBox {
    Q_OBJECT
public:
    cuiQtRestoreBox(const datRestoreQuestion& question, QWidget* parent);

    QPushButton* RestoreButton() const { return m_restore; }
    QPushButton* DiscardButton() const { return m_discard; }
    // After exec: whether the answer is Restore.
    bool Restores() const { return clickedButton() != static_cast<QAbstractButton*>(m_discard); }

private:
    QPushButton* m_restore;
    QPushButton* m_discard;
};

#pragma once

#include <QDialog>
#include <string>

#include "app/bulk_edit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cmcGTex;

// Edit > Set for Selected Rows: the value to give the current cell's column in every selected
// row, chosen from the column's choice list or typed, as the column takes it. OK is the default
// button; Cancel and Escape change nothing. The dialog only asks: the controller side sets the
// rows and tells what came of it.
class cuiQtBulkDialog : public QDialog {
public:
    cuiQtBulkDialog(cmcGTex& store, const std::string& prompt, const datBulkColumn& column,
                    QWidget* mainWindow);

    // Once accepted: the choice's text or the text typed.
    std::string Value() const;

    QComboBox* Choices() const { return m_choices; }  // none for a typed column
    QLineEdit* Text() const { return m_text; }        // none for a choice column
    QLabel* Prompt() const { return m_prompt; }
    QPushButton* OkButton() const { return m_ok; }

private:
    QLabel* m_prompt;
    QComboBox* m_choices = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
};

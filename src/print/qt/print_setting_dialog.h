#pragma once

#include <QDialog>
#include <cstdint>

#include "print/preview_texts.h"

class QComboBox;
class QLabel;
class QPushButton;

// The preview's "Setting" dialog: the print font size as the items "1" to "5" (8 to 12 points)
// of a drop-down list, with OK and Cancel. It only shows and answers; the preview keeps the
// setting and lays the pages out again.
class cuiPrintSettingDialog : public QDialog {
    Q_OBJECT
public:
    cuiPrintSettingDialog(QWidget* owner, const datPreviewTexts& texts, int32_t fontPoints);

    // The font size the list shows.
    int32_t FontPoints() const;
    QComboBox* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QLabel* m_label;
    QComboBox* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

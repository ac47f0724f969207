#pragma once

#include <QDialog>
#include <functional>

#include "print/preview_texts.h"

class QLabel;
class QPushButton;

// The printing window: a small fixed window over the main window saying that the pages are being
// printed, with a Cancel button (also Escape) that stops the printing after the page in progress.
// It has no close box: the printing ends by itself or by Cancel.
class cuiPrintingWindow : public QDialog {
    Q_OBJECT
public:
    // parent: none while the main window is disabled, so that Cancel stays enabled.
    cuiPrintingWindow(QWidget* parent, const datPreviewTexts& texts,
                      std::function<void()> onCancel);

    // Centred over owner (the main window), inside the work area, and shown.
    void ShowOverOwner(QWidget* owner);
    QLabel* Label() const { return m_label; }
    QPushButton* CancelButton() const { return m_cancel; }

public slots:
    // Escape and the Cancel button: the printing stops; the window stays until it has.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_label;
    QPushButton* m_cancel;
    std::function<void()> m_onCancel;
};

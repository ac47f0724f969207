#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "app/simulated_radio_choice.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

// Help > Try with a Simulated Radio: what a simulated radio is, and which memory to start one
// with, the current model's initial memory or a clone file's, typed or found with Browse. Start
// is the default button and needs a memory; while a simulated radio runs, Stop ends it. Cancel
// and Escape change nothing. The dialog only asks: the main window starts or stops the radio.
class cuiQtSimulatedRadioDialog : public QDialog {
public:
    // pickFile: the open dialog of clone files; the path, "" when cancelled.
    cuiQtSimulatedRadioDialog(const datSimulatedRadioChoice& choice, const QFont& font,
                              QWidget* mainWindow, std::function<std::string()> pickFile);

    // Once accepted: whether the user chose Stop, else the memory to start with ("" for the
    // initial memory).
    bool StopChosen() const { return m_stopChosen; }
    std::string MemoryFile() const;

    QRadioButton* InitialMemory() const { return m_initial; }
    QRadioButton* FileMemory() const { return m_file; }
    QLineEdit* FilePath() const { return m_path; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* StartButton() const { return m_start; }
    QPushButton* StopButton() const { return m_stop; }  // none while no radio runs
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void Browse();
    void UpdateStart();

    std::function<std::string()> m_pickFile;
    QRadioButton* m_initial;
    QRadioButton* m_file;
    QLineEdit* m_path;
    QPushButton* m_browse;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_stopChosen = false;
};

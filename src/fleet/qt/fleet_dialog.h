#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "fleet/fleet_job.h"
#include "fleet/fleet_window.h"
#include "platform/clock.h"
#include "platform/host.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class cmcGTex;
class cmcPortInfoSource;
class cmcSerialBackend;
class cmcTimerService;
class indMain;

// File > Fleet Programming: the template and the table of radios (each typed or chosen with
// Browse), the job log (beside the table unless typed), the ports to tick and the job's options;
// Start reads the table and, when every row can be programmed, starts a radio on every port ticked.
// A row per radio then shows its state live (waiting, reading, writing, verifying, verified,
// refused, failed) with its row of the table and a note; the line under them tells how far the job
// has come. Cancel (or Escape) stops every port at its next frame boundary; the window closes only
// when no job runs. A table that cannot be programmed lists its problems in place of the radios,
// and nothing is touched.
//
// Keyboard: the fields and Browse buttons in their order, the port list (Space ticks a port), the
// options, then the radios and the buttons.
class cuiQtFleetDialog : public QDialog, private indFleetJob::Watcher {
public:
    // What the window works with; all outlive it.
    struct Links {
        indMain& main;
        cmcGTex& gtex;
        cmcHost& host;
        cmcTimerService& timers;
        cmcSerialBackend& serial;
        const cmcPortInfoSource& ports;
    };

    cuiQtFleetDialog(const Links& links, const QFont& font, QWidget* mainWindow,
                     const cmcRect& workArea);
    ~cuiQtFleetDialog() override;

    QLineEdit* TemplateEdit() const { return m_template; }
    QLineEdit* TableEdit() const { return m_table; }
    QLineEdit* LogEdit() const { return m_log; }
    QListWidget* PortList() const { return m_portList; }
    QCheckBox* HighSpeedBox() const { return m_highSpeed; }
    QCheckBox* IdentityChangeBox() const { return m_identityChange; }
    QCheckBox* MatchByMmsiBox() const { return m_matchByMmsi; }
    QTreeWidget* RadioList() const { return m_radios; }
    QPlainTextEdit* Problems() const { return m_problems; }
    QLabel* Summary() const { return m_summary; }
    QPushButton* StartButton() const { return m_start; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* CloseButton() const { return m_close; }
    indFleetJob& Job() { return m_job; }

    // Escape and the window's close box: a running job is stopped first, and the window stays.
    void reject() override;

private:
    // indFleetJob::Watcher
    void RadioChanged(size_t index) override;
    void JobEnded() override;

    void Start();
    void UpdateControls();
    void ShowRadio(size_t index);
    void ShowProgress();
    void ShowProblems(const std::vector<std::string>& lines);
    void BrowseTemplate();
    void BrowseTable();
    std::vector<datFleetRadio> Radios();

    Links m_links;
    cmcSteadyClock m_clock;
    indFleetJob m_job;
    QLineEdit* m_template = nullptr;
    QLineEdit* m_table = nullptr;
    QLineEdit* m_log = nullptr;
    QListWidget* m_portList = nullptr;
    QCheckBox* m_highSpeed = nullptr;
    QCheckBox* m_identityChange = nullptr;
    QCheckBox* m_matchByMmsi = nullptr;
    QTreeWidget* m_radios = nullptr;
    QPlainTextEdit* m_problems = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_listCaption = nullptr;  // the radios' caption, or the problems'

    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
    QTimer* m_progress = nullptr;
    // The log follows the table until the user names a log of their own.
    bool m_logChosen = false;
};

// How often the rows of running radios show their progress.
constexpr int kFleetProgressMs = 250;

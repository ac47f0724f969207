#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "clone/check_report.h"
#include "clone/connection_check.h"
#include "platform/host.h"

class QLabel;
class QPushButton;
class QTextBrowser;
class cmcGTex;

// Port > Check Connection: the connection check's report as it grows, step by step, with each
// step's verdict in a coloured badge, its finding, its details and what to do; below it what is
// being checked now and, at the end, the result. Copy puts the report on the clipboard as plain
// text (for a support mail), Check Again runs the check once more, Close (or Escape) stops a
// running check and closes. The check runs on the program's timers, so the window never freezes.
//
// Keyboard: the report has the focus first (the arrow keys scroll it); Tab reaches the buttons.
// Once the check has ended Enter copies the report.
class cuiQtConnectionDialog : public QDialog {
public:
    // start begins a check on check with the two reports and answers whether it started.
    // wireLog: the wire log's file when the wire log is on, else "".
    using Start = std::function<bool(cmcConnectionCheck::StepDone, cmcConnectionCheck::Completion)>;
    cuiQtConnectionDialog(cmcGTex& gtex, cmcConnectionCheck& check, Start start,
                          const std::string& wireLog, const QFont& font, QWidget* mainWindow,
                          const cmcRect& workArea);
    ~cuiQtConnectionDialog() override;

    // Starts the check; the dialog shows at once, the steps follow.
    void Run();
    bool IsRunning() const { return m_running; }

    QTextBrowser* Report() const { return m_report; }
    QLabel* Status() const { return m_status; }
    QPushButton* CopyButton() const { return m_copy; }
    QPushButton* AgainButton() const { return m_again; }
    QPushButton* CloseButton() const { return m_close; }

    // Close and Escape: a running check stops.
    void reject() override;

private:
    void OnStep(const datCheckOutcome& step);
    void OnDone(const datConnectionReport& report);
    void ShowReport();
    void SetStatus(const QString& html);
    void Copy();

    cmcGTex& m_gtex;
    cmcConnectionCheck& m_check;
    Start m_start;
    std::string m_wireLog;
    QTextBrowser* m_report = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_again = nullptr;
    QPushButton* m_close = nullptr;
    QString m_plain;
    QString m_doneStatus;  // the result (and the wire log's place) once the check has ended
    bool m_running = false;
};

// The verdict badges: white text on a colour that reads in light and dark desktop themes alike.
constexpr unsigned kPassedBadge = 0x2E7D32;
constexpr unsigned kFailedBadge = 0xB71C1C;
constexpr unsigned kNotCheckedBadge = 0x616161;
constexpr unsigned kBadgeText = 0xFFFFFF;

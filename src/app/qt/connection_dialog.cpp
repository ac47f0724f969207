/*
 * Shows the connection check's report in a text browser, as HTML that grows step by step, with a
 * status line below it. Run asks the start callback to begin a check and passes two callbacks: one
 * that redraws after each step and one that goes to OnDone. Each redraw rebuilds the whole view
 * from m_check's report rather than from the step passed in. OnDone composes the plain text that
 * Copy puts on the clipboard. m_running keeps Run from starting a second check and lets reject
 * cancel one that is still going.
 */
#include "app/qt/connection_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "dialogs/qt/work_area.h"
#include "dialogs/window_placement.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"

namespace {

// Room for the seven steps with a fix or two, without scrolling on most screens.
constexpr int kConnectionDialogWidth = 720;
constexpr int kConnectionDialogHeight = 560;
constexpr int kCopyButton = 0;
constexpr int kAgainButton = 1;
constexpr int kCloseButton = 2;
constexpr const char* kCopiedKey = "GI_AppMess_S_Copy";
constexpr const char* kWireLogKey = "GI_Check_WireLog";

// kNotChecked, and any value not listed, get the grey badge.
unsigned BadgeColour(clsCheckVerdict verdict) {
    switch (verdict) {
        case clsCheckVerdict::kPassed:
            return kPassedBadge;
        case clsCheckVerdict::kFailed:
            return kFailedBadge;
        case clsCheckVerdict::kNotChecked:
            break;
    }
    return kNotCheckedBadge;
}

// The overlay's line about the wire log with the log's path in it; paths cross as paths.
QString WireLogLine(cmcGTex& gtex, const std::string& path) {
    // QString::replace swaps every "{path}" in the line for the path as converted by FromCorePath.
    return FromCoreText(gtex.GetFirstLine(kWireLogKey))
        .replace(QStringLiteral("{path}"), FromCorePath(path));
}

// Escaping makes characters such as < and & in the core's text show literally rather than as
// markup.
QString Html(const std::string& text) {
    return FromCoreText(text).toHtmlEscaped();
}

// A text of several lines: a line that starts with blanks is a command to type, shown in the
// fixed font with its indent.
QString HtmlLines(const std::string& text) {
    QStringList lines;
    for (const QString& line : FromCoreText(text).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // A line counts as a command only if it begins with a space and holds more than blanks.
        // For example, "  make install" becomes four non-breaking spaces and then <code>make
        // install</code>, while a blank line stays an empty line.
        if (line.startsWith(QLatin1Char(' ')) && !trimmed.isEmpty()) {
            lines << QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;<code>%1</code>")
                         .arg(trimmed.toHtmlEscaped());
        } else {
            lines << line.toHtmlEscaped();
        }
    }
    return lines.join(QStringLiteral("<br>"));
}

QString EntryHtml(const datCheckEntry& entry) {
    // The colour arguments are written as six zero-padded hexadecimal digits, so 0x616161 gives
    // 616161 after the "#". The three texts are passed in one arg call, which fills %3, %4 and %5
    // in a single pass, so a "%" inside a text is never taken for a placeholder.
    QString html = QStringLiteral(
                       "<tr><td valign=\"top\"><span style=\"background-color:#%1; color:#%2;\">"
                       "&nbsp;<b>%3</b>&nbsp;</span></td><td valign=\"top\"><b>%4</b><br>%5")
                       .arg(BadgeColour(entry.verdict), 6, 16, QLatin1Char('0'))
                       .arg(kBadgeText, 6, 16, QLatin1Char('0'))
                       .arg(Html(entry.verdictText), Html(entry.title), HtmlLines(entry.text));
    for (const std::string& detail : entry.details)
        html += QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;") + Html(detail);
    // The fix and its italic label appear only when the step has a fix.
    if (!entry.fix.empty()) {
        html +=
            QStringLiteral("<br><i>%1</i><br>%2").arg(Html(entry.fixLabel), HtmlLines(entry.fix));
    }
    return html + QStringLiteral("</td></tr>");
}

}  // namespace

cuiQtConnectionDialog::cuiQtConnectionDialog(cmcGTex& gtex, cmcConnectionCheck& check, Start start,
                                             const std::string& wireLog, const QFont& font,
                                             QWidget* mainWindow, const cmcRect& workArea)
    : QDialog(mainWindow),
      m_gtex(gtex),
      m_check(check),
      m_start(std::move(start)),
      m_wireLog(wireLog) {
    setFont(font);
    const QString caption = FromCoreText(gtex.GetFirstLine(kCheckCaptionKey));
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    m_report = new QTextBrowser(this);
    m_report->setOpenLinks(false);
    m_report->setAccessibleName(caption);
    layout->addWidget(m_report, 1);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto* buttons = new QDialogButtonBox(this);
    const auto text = [&](int line) { return FromCoreText(gtex.GetLine(kCheckButtonsKey, line)); };
    m_copy = buttons->addButton(text(kCopyButton), QDialogButtonBox::ActionRole);
    m_again = buttons->addButton(text(kAgainButton), QDialogButtonBox::ActionRole);
    m_close = buttons->addButton(text(kCloseButton), QDialogButtonBox::RejectRole);
    // With autoDefault off, only the default set explicitly (Copy, once a check has ended) answers
    // Enter.
    for (QPushButton* button : {m_copy, m_again, m_close})
        button->setAutoDefault(false);
    connect(m_copy, &QPushButton::clicked, this, [this] { Copy(); });
    connect(m_again, &QPushButton::clicked, this, [this] { Run(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    const QRect owner = mainWindow != nullptr ? mainWindow->frameGeometry() : QRect();
    // Asks for 720 by 560, allowing at least half of each, and centres the dialog over the main
    // window's frame or, failing that, over the work area.
    const clsWindowSize size =
        FitListWindow(kConnectionDialogWidth, kConnectionDialogHeight, kConnectionDialogWidth / 2,
                      kConnectionDialogHeight / 2, workArea);
    resize(size.width, size.height);
    const clsWindowPlace place = CentreOverOwner(owner.isValid() ? CoreRectOf(owner) : workArea,
                                                 size.width, size.height, workArea);
    move(place.left, place.top);
    m_report->setFocus();
}

cuiQtConnectionDialog::~cuiQtConnectionDialog() {
    // A check still ending (stopped by Close) must not report into a dialog that is gone.
    if (m_check.IsBusy()) m_check.Abandon();
}

// Does nothing while a check runs. Clearing m_plain keeps Copy inert until OnDone composes the new
// text. m_running takes start's answer, so a check that fails to start leaves Check Again enabled.
// The final ShowReport draws whatever the report already holds.
void cuiQtConnectionDialog::Run() {
    if (m_running) return;
    m_plain.clear();
    m_running = m_start([this](const datCheckOutcome&) { ShowReport(); },
                        [this](const datConnectionReport& report) { OnDone(report); });
    m_copy->setEnabled(false);
    m_again->setEnabled(!m_running);
    m_copy->setDefault(false);
    ShowReport();
}

void cuiQtConnectionDialog::OnDone(const datConnectionReport& report) {
    m_running = false;
    // The copied text is built from the finished report passed in, with the wire log line appended
    // after a blank line when the log is on.
    m_plain = FromCoreText(ComposeCheckReport(m_gtex, report));
    if (!m_wireLog.empty())
        m_plain += QLatin1Char('\n') + WireLogLine(m_gtex, m_wireLog) + QLatin1Char('\n');
    m_copy->setEnabled(true);
    m_again->setEnabled(true);
    // Once the report is ready, Enter copies it.
    m_copy->setDefault(true);
    ShowReport();
}

// Every call rebuilds the whole HTML from m_check's current report. While the check is busy, the
// status names the step being run. Afterwards the status shows the bold result plus the wire log
// line, and is kept in m_doneStatus for Copy to build on.
void cuiQtConnectionDialog::ShowReport() {
    const datConnectionReport& report = m_check.Report();
    QString html = QStringLiteral("<p><b>%1</b></p><table cellspacing=\"4\" cellpadding=\"2\">")
                       .arg(Html(CheckHead(m_gtex, report.target)));
    for (const datCheckOutcome& step : report.steps)
        html += EntryHtml(CheckEntry(m_gtex, step));
    html += QStringLiteral("</table>");
    m_report->setHtml(html);
    QString status;
    if (m_check.IsBusy()) {
        status = FromCoreText(CheckRunningText(m_gtex, m_check.CurrentStep()));
    } else {
        status = QStringLiteral("<b>%1</b>").arg(Html(CheckResultText(m_gtex, report.result)));
        if (!m_wireLog.empty())
            status += QStringLiteral("<br>") + WireLogLine(m_gtex, m_wireLog).toHtmlEscaped();
        m_doneStatus = status;
    }
    SetStatus(status);
}

// The label shows the HTML. Its accessible name gets the plain text of the same HTML, parsed in a
// QTextDocument, so tags and entities are not read aloud.
void cuiQtConnectionDialog::SetStatus(const QString& html) {
    m_status->setText(html);
    QTextDocument plain;
    plain.setHtml(html);
    m_status->setAccessibleName(plain.toPlainText());
}

// Does nothing before a report has been composed. The status is rebuilt from m_doneStatus, so
// repeated copies show the copied note only once.
void cuiQtConnectionDialog::Copy() {
    if (m_plain.isEmpty()) return;
    QGuiApplication::clipboard()->setText(m_plain);
    SetStatus(m_doneStatus + QStringLiteral("<br>") + Html(m_gtex.GetFirstLine(kCopiedKey)));
}

// Only a running check is cancelled; m_running is cleared before the dialog closes.
void cuiQtConnectionDialog::reject() {
    if (m_running) m_check.Cancel();
    m_running = false;
    QDialog::reject();
}

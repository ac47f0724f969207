/*
 * Runs a fleet programming job over several ports. Prepare loads the template, the fleet table,
 * any existing log and each pending row's address book into a plan. Start then creates one
 * indFleetPort per port spec, and the ports report back through RadioRead, WriteBegins, RadioEnded
 * and RadioChanged. GiveRows and Give hand out rows in port order through ChooseFleetRow, and
 * m_taken records the rows given in this run. Each verdict is appended to m_log, and the whole log
 * is rewritten to its file. Once a log write fails, m_logFailed is set and ports that have not yet
 * begun writing are stopped.
 */
#include "fleet/fleet_job.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/backups.h"
#include "app/file_fault_text.h"
#include "app/radio_controller.h"
#include "fleet/fleet_texts.h"
#include "identity/address_book.h"
#include "identity/address_book_import.h"
#include "identity/book_texts.h"
#include "model/model_class.h"
#include "platform/atomic_file.h"
#include "platform/native_path.h"
#include "platform/regular_file.h"

namespace {

// Reads a file the user named; false with the reason in line.
bool ReadUserFile(cmcGTex& gtex, const std::string& path, std::string& text, std::string& line) {
    datFileFault fault;
    if (ReadRegularFile(path, kMaxReadFileSize, text, fault) == FileReadResult::kOk) return true;
    line = FileFaultText(gtex, path, fault);
    // When no fault text comes back, the path alone names the failure.
    if (line.empty()) line = path;
    return false;
}

datFleetSetup Fault(clsFleetSetupFault fault, std::vector<std::string> lines) {
    return {fault, std::move(lines)};
}

// The log's verdict of a radio that ended; nothing for one the log has nothing to tell of.
std::optional<clsFleetVerdict> VerdictOf(clsFleetRadioState state) {
    // Any state not listed here yields nothing, and RadioEnded then writes no log entry.
    switch (state) {
        case clsFleetRadioState::kVerified:
            return clsFleetVerdict::kVerified;
        case clsFleetRadioState::kRefused:
            return clsFleetVerdict::kRefused;
        case clsFleetRadioState::kFailed:
            return clsFleetVerdict::kFailed;
        case clsFleetRadioState::kCancelled:
            return clsFleetVerdict::kCancelled;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string DefaultFleetLogPath(const std::string& tablePath) {
    std::filesystem::path path = NativePath(tablePath);
    // Only the last extension is dropped. Example: "boats.csv" becomes "boats", and the result is
    // "boats.log.csv".
    path.replace_extension();
    return PathText(path) + ".log.csv";
}

indFleetJob::indFleetJob(indMain& main, cmcGTex& gtex, cmcTimerService& timers, cmcClock& clock)
    : m_main(main), m_gtex(gtex), m_timers(timers), m_clock(clock) {}

indFleetJob::~indFleetJob() = default;

datFleetSetup indFleetJob::Prepare(const std::string& templatePath, const std::string& tablePath,
                                   const std::string& logPath) {
    // While a job runs, Prepare changes nothing and returns fault kNone with no lines, leaving
    // m_prepared as it was.
    if (m_running) return Fault(clsFleetSetupFault::kNone, {});
    // Cleared first, so that any failure below leaves Start refusing to run.
    m_prepared = false;
    m_logPath = logPath;
    if (!LoadFleetTemplate(m_main, templatePath, m_template))
        return Fault(clsFleetSetupFault::kTemplate, {});

    std::string text;
    std::string line;
    if (!ReadUserFile(m_gtex, tablePath, text, line))
        return Fault(clsFleetSetupFault::kTable, {line});
    const dst_FleetTableRead read = ReadFleetTable(text, m_table);
    if (!read.Ok())
        return Fault(clsFleetSetupFault::kTable,
                     {tablePath + ": " + FleetTableFaultText(m_gtex, read)});

    // Without a log file the job starts with an empty log. An error inside exists also counts as
    // no file.
    m_log.clear();
    std::error_code error;
    if (std::filesystem::exists(NativePath(logPath), error)) {
        if (!ReadUserFile(m_gtex, logPath, text, line))
            return Fault(clsFleetSetupFault::kLog, {line});
        const dst_FleetLogRead logRead = ReadFleetLog(text, m_log);
        if (!logRead.Ok())
            return Fault(clsFleetSetupFault::kLog,
                         {logPath + ": " + FleetLogFaultText(m_gtex, logRead)});
    }
    datFileFault fault;
    // Checked now, so that a log file that cannot be replaced is reported during setup rather than
    // at the first write.
    if (CheckReplaceable(logPath, &fault) != AtomicWriteResult::kOk) {
        line = FileFaultText(m_gtex, logPath, fault);
        return Fault(clsFleetSetupFault::kLogWrite, {line.empty() ? logPath : line});
    }

    // This model's radios have no DSC group IDs; those of class A have no ATIS either.
    m_plan =
        PlanFleet(m_table, m_log, {!IsModelClassA(m_template.modelType), false}, m_main.MidTable());
    // Runs before the Ok check, so that book problems are listed together with the plan's
    // problems.
    ImportBooks(tablePath);
    if (!m_plan.Ok()) {
        std::vector<std::string> lines;
        bool countries = false;
        for (const datFleetProblem& problem : m_plan.problems) {
            lines.push_back(FleetProblemText(m_gtex, problem));
            // A single kNoCountries problem turns the whole fault into kCountries.
            countries = countries || problem.problem == clsFleetProblem::kNoCountries;
        }
        return Fault(countries ? clsFleetSetupFault::kCountries : clsFleetSetupFault::kProblems,
                     std::move(lines));
    }
    m_prepared = true;
    return {};
}

void indFleetJob::ImportBooks(const std::string& tablePath) {
    m_bookImages.clear();
    // There is one slot per table row, indexed like m_table.rows. A slot left null makes SourceOf
    // fall back to the template image.
    m_bookImages.resize(m_table.rows.size());
    const std::filesystem::path folder = NativePath(tablePath).parent_path();
    // Only pending rows get books.
    for (const size_t i : m_plan.pending) {
        const datFleetRow& row = m_table.rows[i];
        if (row.addressBook.empty()) continue;
        // One problem is filled with the row's details and reused for every problem pushed for
        // this row. Once it becomes kBookLine, it stays that for the row's later lines.
        datFleetProblem problem;
        problem.problem = clsFleetProblem::kBookUnreadable;
        problem.line = row.line;
        problem.key = row.key;
        problem.book = row.addressBook;
        const std::string path = PathText(folder / NativePath(row.addressBook));
        std::string text;
        datAddressBook book;
        // The reason the read failed goes into problem.value.
        if (!ReadUserFile(m_gtex, path, text, problem.value)) {
            m_plan.problems.push_back(problem);
            continue;
        }
        if (const dst_BookRead read = ReadAddressBook(text, book); !read.Ok()) {
            problem.value = row.addressBook + ": " + BookFaultText(m_gtex, read);
            m_plan.problems.push_back(problem);
            continue;
        }
        // Each book is imported into its own copy of the template image, and only empty entries
        // are filled.
        auto image = std::make_unique<cmcEeprom>();
        image->Assign(m_template.image);
        const datBookImport import =
            m_main.ImportAddressBookInto(*image, book.entries, clsBookMode::kFillEmpty);
        // A duplicate of what the template holds, or a name made to fit, is stored or known
        // already; a line left out for good would leave the radio without a station its crew
        // expects to call.
        bool whole = true;
        for (const datBookLine& line : import.lines) {
            if (line.verdict != clsBookVerdict::kInvalid && line.verdict != clsBookVerdict::kNoRoom)
                continue;
            whole = false;
            problem.problem = clsFleetProblem::kBookLine;
            problem.otherLine = line.entry.line;
            problem.value = BookLineDetails(m_gtex, line);
            m_plan.problems.push_back(problem);
        }
        // A single invalid or no-room line leaves this row's slot null.
        if (whole) m_bookImages[i] = std::move(image);
    }
}

const cmcEeprom& indFleetJob::SourceOf(size_t row) const {
    // A row out of range, or one with no whole book, takes the template image.
    return row < m_bookImages.size() && m_bookImages[row] ? *m_bookImages[row] : m_template.image;
}

bool indFleetJob::Start(const std::vector<datFleetPortSpec>& ports, const datFleetOptions& options,
                        Watcher* watcher) {
    // Needs a successful Prepare, no running job and at least one port.
    if (!m_prepared || m_running || ports.empty()) return false;
    m_options = options;
    m_watcher = watcher;
    m_logFailed = false;
    // A fresh context is built for each run from the options just stored.
    m_context = std::make_unique<datFleetContext>(
        datFleetContext{m_main, m_gtex, m_timers, m_clock, m_template, m_options});
    m_ports.clear();
    indFleetPort::Owner& owner = *this;
    for (size_t i = 0; i < ports.size(); ++i)
        m_ports.push_back(std::make_unique<indFleetPort>(i, ports[i], *m_context, owner));
    // Reset for each run, so that rows given in an earlier run are free again.
    m_taken.assign(m_table.rows.size(), false);
    // Set before any port starts. Only RadioEnded clears it again, once every port is final.
    m_running = true;
    for (const std::unique_ptr<indFleetPort>& port : m_ports)
        port->Start();
    return true;
}

void indFleetJob::Cancel() {
    // Cancel does not clear m_running itself.
    for (const std::unique_ptr<indFleetPort>& port : m_ports)
        port->Stop(clsFleetReason::kCancelled);
}

void indFleetJob::Answer(size_t index, bool yes) {
    // An index out of range, or a port that waits for no answer, is ignored, so a late or repeated
    // answer does nothing.
    if (index >= m_ports.size()) return;
    indFleetPort& port = *m_ports[index];
    if (!port.Radio().awaitingAnswer) return;
    if (yes) {
        port.Write();
    } else {
        // The row stays to be programmed, by a later run.
        port.Decline();
    }
}

const datFleetRadio& indFleetJob::Radio(size_t index) {
    // The progress is refreshed before the radio's state is returned.
    m_ports[index]->UpdateProgress();
    return m_ports[index]->Radio();
}

bool indFleetJob::AllDone() const {
    // A job with no ports never counts as done.
    return !m_ports.empty() && std::all_of(m_ports.begin(), m_ports.end(), [](const auto& port) {
        return IsDoneState(port->Radio().state);
    });
}

void indFleetJob::RadioRead(indFleetPort&) {
    GiveRows();
}

void indFleetJob::GiveRows() {
    for (const std::unique_ptr<indFleetPort>& port : m_ports) {
        const clsFleetRadioState state = port->Radio().state;
        if (IsFinalState(state)) continue;
        // A port still reading halts the walk, so no later port gets a row before the ports ahead
        // of it have theirs. Rows are therefore handed out in port order.
        if (state == clsFleetRadioState::kReading) return;
        if (port->IsRead()) Give(*port);
    }
}

void indFleetJob::Give(indFleetPort& port) {
    const datFleetRadio& radio = port.Radio();
    const datFleetChoice choice =
        ChooseFleetRow(m_plan, m_taken, radio.mmsiBefore, radio.atisBefore, m_options);
    // A radio whose row is verified already is skipped rather than refused, and the skip carries
    // that row's key and identity.
    if (choice.reason == clsFleetReason::kAlreadyVerified) {
        const auto row = static_cast<size_t>(choice.otherRow);
        return port.Skip(choice.otherRow, m_table.rows[row].key, m_plan.identities[row]);
    }
    if (choice.refused) {
        // Another radio of this job holding the same MMSI is named by its port.
        std::string otherPort;
        // When several ports match, the last one found names the other port.
        for (const std::unique_ptr<indFleetPort>& other : m_ports) {
            if (choice.otherRow >= 0 && other->Radio().row == choice.otherRow &&
                other.get() != &port)
                otherPort = other->Radio().port;
        }
        return port.Refuse(choice, otherPort);
    }
    const auto row = static_cast<size_t>(choice.row);
    // The row is marked as taken before any write, so the next radio cannot be given the same row.
    m_taken[row] = true;
    port.Give(choice.row, m_table.rows[row].key, m_plan.identities[row], SourceOf(row));
    // With confirmEach, the write waits for Answer.
    if (m_options.confirmEach) return port.AwaitAnswer(true);
    port.Write();
}

bool indFleetJob::WriteBegins(indFleetPort& port) {
    // The kWriting entry must reach the file before the port writes. A log that failed earlier
    // blocks every later write.
    if (!m_logFailed && AppendLog(port.Radio(), clsFleetVerdict::kWriting)) return true;
    // The port itself ends once this returns.
    StopBeforeWriting(&port);
    return false;
}

void indFleetJob::RadioEnded(indFleetPort& port) {
    const datFleetRadio& radio = port.Radio();
    // A radio stopped because the log failed has nothing new to tell it, nor has one whose row
    // the log has verified already.
    const std::optional<clsFleetVerdict> verdict = VerdictOf(radio.state);
    // When the final entry cannot be written, the other ports still reading or waiting are
    // stopped.
    if (verdict && radio.reason != clsFleetReason::kLogFailed && !AppendLog(radio, *verdict))
        StopBeforeWriting(nullptr);
    // A radio that ends may be the one the ports after it waited for.
    GiveRows();
    const bool ended = std::all_of(m_ports.begin(), m_ports.end(), [](const auto& other) {
        return IsFinalState(other->Radio().state);
    });
    // The m_running test makes JobEnded fire only once per run.
    if (ended && m_running) {
        m_running = false;
        if (m_watcher) m_watcher->JobEnded();
    }
}

void indFleetJob::RadioChanged(indFleetPort& port) {
    if (m_watcher) m_watcher->RadioChanged(port.Index());
}

bool indFleetJob::AppendLog(const datFleetRadio& radio, clsFleetVerdict verdict) {
    datFleetLogEntry entry;
    entry.time = BackupTimeText(m_main.Backups().NowSeconds());
    entry.port = radio.port;
    entry.key = radio.key;
    entry.mmsiBefore = radio.mmsiBefore;
    entry.mmsiAfter = radio.mmsiAfter;
    entry.atisAfter = radio.atisAfter;
    entry.backup = radio.backup;
    entry.verdict = verdict;
    entry.reason = FleetReasonText(m_gtex, radio);
    for (const std::string& difference : radio.differences)
        entry.differences += (entry.differences.empty() ? "" : "; ") + difference;
    m_log.push_back(entry);
    // The whole log is rewritten each time, so the file holds every entry of m_log. The new entry
    // stays in m_log even when the write fails.
    if (WriteFileAtomically(m_logPath, FleetLogText(m_log)) == AtomicWriteResult::kOk) return true;
    m_logFailed = true;
    return false;
}

void indFleetJob::StopBeforeWriting(const indFleetPort* except) {
    m_logFailed = true;
    for (const std::unique_ptr<indFleetPort>& port : m_ports) {
        if (port.get() == except) continue;
        const clsFleetRadioState state = port->Radio().state;
        // Only ports still reading or waiting are stopped. A port already writing goes on to its
        // end.
        if (state == clsFleetRadioState::kReading || state == clsFleetRadioState::kWaiting)
            port->Stop(clsFleetReason::kLogFailed);
    }
}

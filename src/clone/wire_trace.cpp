/*
 * Wraps the system serial backend. While the switch is on, each opened line is a TracedLine that
 * reports its settings, reads, writes and close to a cmcWireLog, whose lines go to a file. Open
 * checks the switch on every call. StartFile opens the file only when needed: it truncates on the
 * first start for a path and appends after that, and it builds a new log whose sink is WriteLine.
 * The log is shared with each TracedLine, so an open line keeps logging after the trace drops its
 * reference. WriteLine flushes every line and, after its first error, writes nothing until the
 * file is opened again.
 */
#include "clone/wire_trace.h"

#include <filesystem>
#include <system_error>

#include "platform/forwarding_line.h"
#include "platform/native_path.h"

namespace {

// The folder of a log file is made when it is missing (the user's data folder on a first run).
void MakeWireLogFolder(const std::string& path) {
    // A path with no folder part leaves nothing to create.
    const std::filesystem::path folder = NativePath(path).parent_path();
    std::error_code error;
    // Errors are ignored here; a folder that could not be made shows up when opening the file
    // fails.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
}

}  // namespace

// A line that tells the wire log what it moves.
class cmcWireTrace::TracedLine : public cmcForwardingLine {
public:
    TracedLine(std::unique_ptr<cmcSerialLine> line, std::shared_ptr<cmcWireLog> log)
        : cmcForwardingLine(std::move(line)), m_log(std::move(log)) {}
    // The line is closed before the log writes its held frames and the close line.
    ~TracedLine() override {
        CloseLine();
        m_log->Closed();
    }
    TracedLine(const TracedLine&) = delete;
    TracedLine& operator=(const TracedLine&) = delete;

    // Settings are logged only when they were applied.
    bool Configure(const datLineSettings& settings) override {
        const bool configured = cmcForwardingLine::Configure(settings);
        if (configured) m_log->Configured(settings);
        return configured;
    }
    int32_t Read(uint8_t* buffer, int32_t length) override {
        const int32_t count = cmcForwardingLine::Read(buffer, length);
        // A read of zero logs nothing; repeated failures are reduced to one line by the log.
        if (count > 0) m_log->Received(buffer, count);
        if (count < 0) m_log->ReadFailed();
        return count;
    }
    int32_t Write(const uint8_t* bytes, int32_t length) override {
        const int32_t count = cmcForwardingLine::Write(bytes, length);
        // Only the count actually written is logged, not the length asked for.
        if (count > 0) m_log->Sent(bytes, count);
        if (count < 0) m_log->WriteFailed();
        return count;
    }

private:
    // A line still open keeps its log, whatever the switch does meanwhile.
    std::shared_ptr<cmcWireLog> m_log;
};

cmcWireTrace::cmcWireTrace(cmcSerialBackend& system, cmcClock& clock)
    : m_system(system), m_clock(clock) {}

cmcWireTrace::~cmcWireTrace() = default;

void cmcWireTrace::SetFile(const std::string& path) {
    // The same path keeps the file and the log. A new path drops both, so the next open truncates
    // the new file.
    if (path == m_path) return;
    m_path = path;
    m_file.reset();
    m_log.reset();
    m_begun = false;
    m_failed = false;
}

std::unique_ptr<cmcSerialLine> cmcWireTrace::Open(int32_t port, datPortProblem& problem) {
    std::unique_ptr<cmcSerialLine> line = m_system.Open(port, problem);
    // Lines already traced keep their own log even after this reset.
    if (!IsOn()) {
        // The user may read or remove the file while logging is off.
        m_file.reset();
        m_log.reset();
        return line;
    }
    // If the file cannot be opened, the line is handed out untraced and Failed() reports it.
    if (!StartFile()) return line;
    if (!line) {
        m_log->OpenFailed(port, problem);
        return line;
    }
    m_log->Opened(port, problem.device);
    return std::make_unique<TracedLine>(std::move(line), m_log);
}

bool cmcWireTrace::StartFile() {
    if (m_file) return true;
    MakeWireLogFolder(m_path);
    // "w" only for the first start on this path; reopening after the switch was off appends.
    m_file.reset(OpenFile(m_path, m_begun ? "a" : "w"));
    m_failed = !m_file;
    if (!m_file) return false;
    m_begun = true;
    // Each reopening makes a new log, so a new header and time origin begin there in the file.
    m_log =
        std::make_shared<cmcWireLog>(m_clock, [this](const std::string& line) { WriteLine(line); });
    return true;
}

void cmcWireTrace::WriteLine(const std::string& line) {
    if (!m_file || m_failed) return;
    if (std::fputs(line.c_str(), m_file.get()) < 0 || std::fputc('\n', m_file.get()) == EOF ||
        std::fflush(m_file.get()) != 0) {
        m_failed = true;
    }
}

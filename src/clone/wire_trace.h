#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "clone/wire_log.h"
#include "platform/clock.h"
#include "platform/serial_line.h"

// The wire log's place in the program: a serial backend that stands in front of the system's
// and, while its switch is on, hands out lines that write every byte they move into the wire log
// (cmcWireLog). It sits at the line boundary, so the log holds exactly the bytes the system took
// and gave, whichever part of the program moved them: the clone driver, the connection check.
//
// The file is started anew the first time a line is logged, and added to after that; it stays
// open while the switch is on and is flushed after every line, so that it is complete at any
// moment, even after a crash.
class cmcWireTrace : public cmcSerialBackend {
public:
    cmcWireTrace(cmcSerialBackend& system, cmcClock& clock);
    ~cmcWireTrace() override;
    cmcWireTrace(const cmcWireTrace&) = delete;
    cmcWireTrace& operator=(const cmcWireTrace&) = delete;

    // The log's file; lines opened while the switch is on go into it.
    void SetFile(const std::string& path);
    const std::string& File() const { return m_path; }
    // Whether lines are logged: the window's setting, or the command line's --trace. Asked at
    // every open; off without one.
    void SetSwitch(std::function<bool()> on) { m_switch = std::move(on); }
    bool IsOn() const { return m_switch && m_switch() && !m_path.empty(); }
    // The file could not be opened or written; nothing was logged since.
    bool Failed() const { return m_failed; }

    std::unique_ptr<cmcSerialLine> Open(int32_t port, datPortProblem& problem) override;

private:
    class TracedLine;
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool StartFile();
    void WriteLine(const std::string& line);

    cmcSerialBackend& m_system;
    cmcClock& m_clock;
    std::string m_path;
    std::function<bool()> m_switch;
    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::shared_ptr<cmcWireLog> m_log;
    bool m_begun = false;  // the file was started anew; later opens add to it
    bool m_failed = false;
};

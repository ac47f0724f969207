#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fleet/fleet_assign.h"
#include "fleet/fleet_log.h"
#include "fleet/fleet_plan.h"
#include "fleet/fleet_port.h"
#include "fleet/fleet_table.h"
#include "fleet/fleet_template.h"

class cmcGTex;
class indMain;

// Fleet programming: one template, a table of radios each with its own identities, and a radio
// on each of several ports at once. The command line's fleet command and the window's Fleet
// Programming dialog both run it.
//
// Where to start reading: Prepare reads the template, the table and the log and checks the table
// before any radio is touched; Start then reads the radio on every port (indFleetPort), gives
// each radio read a row of the table in the order of the ports (ChooseFleetRow), lets the user
// confirm it when asked to, and writes and verifies it. Every radio's verdict goes into the log,
// which is the job's state: run again, the job leaves out the rows already verified.
//
// Each port has its own clone driver on the program's timers; nothing blocks and there is no
// thread, so the ports work side by side on the one thread as every clone of the program does.

// Why a job cannot start; the lines say it for the user.
enum class clsFleetSetupFault {
    kNone,
    kTemplate,  // the template cannot be used (its file error was shown through the host)
    kTable,     // the table cannot be read
    kProblems,  // the table can be read, but rows of it cannot be programmed
    kLog,       // the log cannot be read, or is not a job log
    kLogWrite,  // the log cannot be written
};

struct datFleetSetup {
    clsFleetSetupFault fault = clsFleetSetupFault::kNone;
    std::vector<std::string> lines;
    bool Ok() const { return fault == clsFleetSetupFault::kNone; }
};

// The log a job keeps when none is named: beside the table, "radios.csv" keeps "radios.log.csv".
std::string DefaultFleetLogPath(const std::string& tablePath);

class indFleetJob : private indFleetPort::Owner {
public:
    // What a front end hears from a running job. Neither call may destroy the job.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        // A radio's state, row, question or verdict changed.
        virtual void RadioChanged(size_t index) = 0;
        // Every radio has its verdict.
        virtual void JobEnded() = 0;
    };

    indFleetJob(indMain& main, cmcGTex& gtex, cmcTimerService& timers, cmcClock& clock);
    ~indFleetJob() override;
    indFleetJob(const indFleetJob&) = delete;
    indFleetJob& operator=(const indFleetJob&) = delete;

    // Reads the template, the table and the log (a log that does not exist yet is empty) and
    // checks the table against the template and the log. No radio is touched.
    datFleetSetup Prepare(const std::string& templatePath, const std::string& tablePath,
                          const std::string& logPath);
    const datFleetTable& Table() const { return m_table; }
    const datFleetPlan& Plan() const { return m_plan; }
    const std::string& LogPath() const { return m_logPath; }

    // Starts a radio on every port, after a Prepare that succeeded; refuses (false) otherwise or
    // while the job runs.
    bool Start(const std::vector<datFleetPortSpec>& ports, const datFleetOptions& options,
               Watcher* watcher);
    bool IsRunning() const { return m_running; }
    // Stops every port at its next frame boundary; radios that wait end at once.
    void Cancel();
    // The user's answer to the question of the radio at index (its row before its write).
    void Answer(size_t index, bool yes);

    size_t RadioCount() const { return m_ports.size(); }
    // The radio on the port at index, with the progress of its running read or write.
    const datFleetRadio& Radio(size_t index);
    // Whether every radio of the job was verified, now or by an earlier run.
    bool AllDone() const;
    // Whether the log could not be written (the job then stopped before its next radio).
    bool LogFailed() const { return m_logFailed; }

private:
    // indFleetPort::Owner
    void RadioRead(indFleetPort& port) override;
    bool WriteBegins(indFleetPort& port) override;
    void RadioEnded(indFleetPort& port) override;
    void RadioChanged(indFleetPort& port) override;

    // Gives rows to the radios read, in the order of the ports: a port waits while a port
    // before it is still reading.
    void GiveRows();
    void Give(indFleetPort& port);
    bool AppendLog(const datFleetRadio& radio, clsFleetVerdict verdict);
    // A log that cannot be written: every radio not yet writing stops, but except.
    void StopBeforeWriting(const indFleetPort* except);

    indMain& m_main;
    cmcGTex& m_gtex;
    cmcTimerService& m_timers;
    cmcClock& m_clock;
    datFleetTemplate m_template;
    datFleetTable m_table;
    datFleetPlan m_plan;
    std::vector<datFleetLogEntry> m_log;
    std::string m_logPath;
    bool m_prepared = false;
    datFleetOptions m_options;
    std::unique_ptr<datFleetContext> m_context;
    std::vector<std::unique_ptr<indFleetPort>> m_ports;
    std::vector<bool> m_taken;  // per row of the table: given to a radio of this job
    Watcher* m_watcher = nullptr;
    bool m_running = false;
    bool m_logFailed = false;
};

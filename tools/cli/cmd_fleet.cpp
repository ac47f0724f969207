/*
 * Runs an indFleetJob over the radio lines named by --port and --device, using the template and
 * table operands and a job log. RunFleet collects the ports in the order given, prepares the job
 * and prints its plan. It then starts the job with a FleetTerminal as watcher and runs the loop in
 * slices until the watcher hears JobEnded. A task repeating every 50 ms turns a signal into a
 * single job.Cancel and lets the terminal take typed answers. At the end each radio's line goes to
 * standard output, and the exit status follows the log, a cancel, or whether all radios are done.
 */
#include <cctype>
#include <cstdio>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/task.h"
#include "cli_commands.h"
#include "cli_program.h"
#include "clone/port_enumeration.h"
#include "exit_status.h"
#include "fleet/fleet_job.h"
#include "fleet/fleet_texts.h"
#include "fleet/fleet_window.h"
#include "platform/input_lines.h"
#include "platform/interrupt_guard.h"
#include "terminal_text.h"

namespace {

// How often the terminal is looked at for an answer and for Ctrl-C.
constexpr int32_t kTerminalPollMs = 50;
// The loop runs in slices of this length until the job has ended, however long the user takes.
constexpr uint32_t kLoopSliceMs = 60 * 1000;
// Printed after each question. Poll takes y or yes in any case as yes, and anything else as no.
constexpr const char* kAnswerPrompt = "[y]es or [n]o? ";

std::string Lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void PrintError(const std::string& text) {
    std::fprintf(stderr, "%s\n", Utf8FromLatin1(text).c_str());
    std::fflush(stderr);
}

// What the job tells, on the terminal: each radio's steps on standard error as they come, and
// the questions before each write, asked one at a time and answered by a line of input while the
// other radios go on.
class FleetTerminal : public indFleetJob::Watcher {
public:
    FleetTerminal(indFleetJob& job, cmcGTex& gtex, cmcInputLines* input)
        : m_job(job), m_gtex(gtex), m_input(input) {}

    void RadioChanged(size_t index) override {
        const datFleetRadio& radio = m_job.Radio(index);
        // Grows on demand with new entries set to kWaiting, so a radio's first kWaiting report
        // prints nothing.
        if (m_shown.size() <= index) m_shown.resize(index + 1, clsFleetRadioState::kWaiting);
        // A line is printed only on a change of state, and never for kWaiting.
        if (radio.state != m_shown[index] && radio.state != clsFleetRadioState::kWaiting)
            PrintError(FleetRadioLine(m_gtex, radio));
        m_shown[index] = radio.state;
        // m_asked limits each radio to one question for the whole job, even if it reports
        // awaitingAnswer again.
        if (radio.awaitingAnswer && m_asked.count(index) == 0) {
            m_asked.insert(index);
            m_questions.push_back(index);
            // Only the first queued question is printed at once; each later one is printed when
            // Poll settles the one before it.
            if (m_questions.size() == 1) Ask();
        }
    }

    void JobEnded() override { m_ended = true; }
    bool HasEnded() const { return m_ended; }

    // Takes an answer to the question on the terminal, if one was typed.
    void Poll() {
        while (!m_questions.empty()) {
            const std::optional<std::string> line = m_input->Next();
            // No line yet and input still open: the question stays and is tried again at the next
            // poll.
            if (!line && !m_input->AtEnd()) return;
            const std::string answer = line ? Lowered(*line) : "";
            const bool yes = answer == "y" || answer == "yes";
            // At the end of input each queued question is answered no, one after another, in this
            // same loop.
            if (!line) PrintError("\n(no answer: not written; --yes answers yes)");
            const size_t index = m_questions.front();
            m_questions.pop_front();
            // The answer goes to the radio at the head of the queue, whose question is the one on
            // screen.
            m_job.Answer(index, yes);
            if (!m_questions.empty()) Ask();
        }
    }

private:
    void Ask() {
        const datFleetRadio& radio = m_job.Radio(m_questions.front());
        std::fprintf(stderr, "%s %s", Utf8FromLatin1(FleetQuestionText(m_gtex, radio)).c_str(),
                     kAnswerPrompt);
        std::fflush(stderr);
    }

    indFleetJob& m_job;
    cmcGTex& m_gtex;
    cmcInputLines* m_input;
    // Last state printed for each radio index.
    std::vector<clsFleetRadioState> m_shown;
    std::set<size_t> m_asked;
    // Radios with a pending question; the front one is the question on screen.
    std::deque<size_t> m_questions;
    bool m_ended = false;
};

// Maps the fault that stopped Prepare; any fault not named here counts as an unusable table.
int SetupStatus(clsFleetSetupFault fault) {
    switch (fault) {
        case clsFleetSetupFault::kTemplate:
            return clsExitStatus::kCannotOpen;
        case clsFleetSetupFault::kLogWrite:
            return clsExitStatus::kCannotSave;
        case clsFleetSetupFault::kCountries:
            return clsExitStatus::kProgramFiles;
        default:
            return clsExitStatus::kUnusableTable;
    }
}

}  // namespace

int RunFleet(const clsCliCommand& command, const datParsedArguments& arguments) {
    const std::string& templatePath = arguments.operands[0];
    const std::string& tablePath = arguments.operands[1];

    // The ports in the order given: the radios get the rows in this order.
    cmcCliSerialBackend numbered("");
    // Each --device gets its own backend, owned here for the whole job, while every --port shares
    // numbered. The port specs hold raw pointers into both.
    std::vector<std::unique_ptr<cmcCliSerialBackend>> devices;
    std::vector<datFleetPortSpec> ports;
    std::set<std::string> named;
    for (const auto& [option, value] : arguments.given) {
        datFleetPortSpec port;
        if (option == "port") {
            const std::optional<int32_t> number = ParsePortOperand(value);
            if (!number) return UsageError(&command, "--port takes a port number from 1 to 256");
            // Example: --port 3 becomes the name COM3 with number 3.
            port = {"COM" + std::to_string(*number), *number, &numbered};
        } else if (option == "device") {
            if (value.empty()) return UsageError(&command, "--device takes a device path");
            devices.push_back(std::make_unique<cmcCliSerialBackend>(value));
            // A device spec uses its path as its name and kFirstPort as its number.
            port = {value, kFirstPort, devices.back().get()};
        } else {
            continue;
        }
        // Duplicates are found by name, so the same --port given twice is refused.
        if (!named.insert(port.name).second)
            return UsageError(&command, "the port " + port.name + " is given twice");
        ports.push_back(port);
    }
    if (ports.empty())
        return UsageError(&command, "name the radios' lines with --port N or --device PATH");
    if (arguments.Has("log") && arguments.Value("log").empty())
        return UsageError(&command, "--log takes the job log's file");

    datCliSetup setup;
    setup.answerYes = arguments.Has("yes");
    cuiCliProgram program(setup);
    indFleetJob job(program.Main(), program.GTex(), program.Loop(), program.Clock());
    const std::string logPath =
        arguments.Has("log") ? arguments.Value("log") : DefaultFleetLogPath(tablePath);
    const datFleetSetup prepared = job.Prepare(templatePath, tablePath, logPath);
    if (!prepared.Ok()) {
        for (const std::string& line : prepared.lines)
            ReportError(command, line);
        return SetupStatus(prepared.fault);
    }
    const datFleetPlan& plan = job.Plan();
    PrintError(FleetPlanText(program.GTex(), plan.pending.size(), job.Table().rows.size()));
    std::fprintf(stderr, "job log: %s\n", logPath.c_str());
    if (plan.pending.empty()) {
        std::printf("every radio of %s is verified in %s\n", tablePath.c_str(), logPath.c_str());
        return clsExitStatus::kOk;
    }

    datFleetOptions options;
    options.highSpeed = arguments.Has("high-speed");
    options.allowIdentityChange = arguments.Has("allow-identity-change");
    options.matchByMmsi = arguments.Has("match-by-mmsi");
    // With --yes, confirmation of each radio is turned off.
    options.confirmEach = !setup.answerYes;
    const std::unique_ptr<cmcInputLines> input = CreateStandardInputLines();
    FleetTerminal terminal(job, program.GTex(), input.get());
    const cmcInterruptGuard guard;
    bool cancelled = false;
    cmcTaskPtr poll = cmcTask::Create(program.Loop());
    poll->SetCallback([&](cmcTask&) {
        if (cmcInterruptGuard::Interrupted() && !cancelled) {
            cancelled = true;
            job.Cancel();
        }
        terminal.Poll();
    });
    poll->SetInterval(kTerminalPollMs);
    // A refused start maps to kUnusableTable.
    if (!job.Start(ports, options, &terminal)) return clsExitStatus::kUnusableTable;
    // RunUntil returns false when a slice ends with the job still running, so the loop goes on
    // until JobEnded, however long an answer takes.
    while (!program.Loop().RunUntil([&] { return terminal.HasEnded(); }, kLoopSliceMs)) {
    }
    poll->SetInterval(-1);

    for (size_t i = 0; i < job.RadioCount(); ++i)
        std::printf("%s\n", Utf8FromLatin1(FleetRadioLine(program.GTex(), job.Radio(i))).c_str());
    // A log failure takes precedence over a cancel or an unfinished job in the exit status.
    if (job.LogFailed()) {
        ReportError(command, "the job log " + logPath +
                                 " could not be written: the job stopped before its next radio");
        return clsExitStatus::kCannotSave;
    }
    if (cancelled) return clsExitStatus::kInterrupted;
    // Any radio that did not end done gives kNotApplied.
    return job.AllDone() ? clsExitStatus::kOk : clsExitStatus::kNotApplied;
}

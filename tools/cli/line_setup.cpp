#include "line_setup.h"

#include "clone/port_enumeration.h"
#include "exit_status.h"
#include "platform/atomic_file.h"

std::optional<datCliSetup> LineSetup(const clsCliCommand& command,
                                     const datParsedArguments& arguments, bool lineRequired,
                                     int& status) {
    datCliSetup setup;
    setup.answerYes = arguments.Has("yes");
    setup.highSpeed = arguments.Has("high-speed");
    setup.device = arguments.Value("device");
    setup.backups = !arguments.Has("no-backup");
    setup.review = arguments.Has("review");
    setup.verify = !arguments.Has("no-verify");
    setup.trace = arguments.Value("trace");
    if (arguments.Has("port")) {
        const std::optional<int32_t> port = ParsePortOperand(arguments.Value("port"));
        if (!port) {
            status = UsageError(&command, "--port takes a port number from 1 to 256");
            return std::nullopt;
        }
        setup.port = *port;
    } else if (!lineRequired) {
        setup.port = 0;
    } else if (setup.device.empty()) {
        status = UsageError(&command, "name the radio's line with --port N or --device PATH");
        return std::nullopt;
    }
    if (arguments.Has("trace") && setup.trace.empty()) {
        status = UsageError(&command, "--trace takes the file to write the wire log to");
        return std::nullopt;
    }
    // A clone is not to run unlogged when the log was asked for.
    if (!setup.trace.empty() && CheckReplaceable(setup.trace) != AtomicWriteResult::kOk) {
        ReportError(command, "cannot write the wire log " + setup.trace);
        status = clsExitStatus::kCannotSave;
        return std::nullopt;
    }
    return setup;
}

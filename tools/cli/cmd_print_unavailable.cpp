#include "cli_commands.h"
#include "exit_status.h"

// A build without Qt (the sanitized tests', the Windows cross build) cannot draw the printed
// pages. The command stays in the list, so that a script learns why it fails rather than that
// the command does not exist.
int RunPrint(const clsCliCommand& command, const datParsedArguments&) {
    ReportError(command, "this build has no Qt, which printing needs");
    return clsExitStatus::kUnavailable;
}

#pragma once

#include <optional>

#include "argument_parser.h"
#include "cli_commands.h"
#include "cli_program.h"

// The line options of the commands that use the radio's line (info, read, write, doctor): the
// port or device, the speed, the wire log and the safety switches. On a wrong option returns
// nothing with the exit status in status (a usage error, or 73 for a wire log that cannot be
// written). Without lineRequired the line may be left unnamed (port 0, no device).
std::optional<datCliSetup> LineSetup(const clsCliCommand& command,
                                     const datParsedArguments& arguments, bool lineRequired,
                                     int& status);

#pragma once

#include <string>

// The program's manual page and its bash completion, both written from the table of commands
// that the help prints: a command, an option or an exit status added there reaches them with the
// next build. The build runs the hidden options --manual-page and --bash-completion.
std::string CliManualPage();
std::string CliBashCompletion();

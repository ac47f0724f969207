#pragma once

#include <string>
#include <vector>

// Facts of the running process that each system gives in its own way.

// The running program's full path (UTF-8 on Windows), or "" when the system does not tell.
std::string ExecutablePath();

// The command line's arguments after the program's name. On Windows they come from the UTF-16
// command line, so that a file name in any script reaches the program whole; elsewhere they are
// argv's bytes.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard output and error carry the same bytes on every system: on Windows no line
// end is turned into CR LF, and a console shows the program's UTF-8 while it runs.
void PrepareStandardStreams();

// Whether standard error is a terminal that a progress bar can be drawn on.
bool IsStandardErrorTerminal();

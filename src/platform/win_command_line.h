#pragma once

#include <string>
#include <vector>

// A Windows program gets one command line, which its runtime splits into words again
// (CommandLineToArgvW and the C runtimes split alike). The command line that gives a program
// exactly these words: a word with a blank or a quote in it, or an empty one, is quoted, and the
// backslashes before a quote are doubled, so that each word arrives as it is.
std::wstring WindowsCommandLine(const std::vector<std::wstring>& words);

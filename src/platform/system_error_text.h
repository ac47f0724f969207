#pragma once

#include <string>

// The system's own words for an error it reported (an errno value on POSIX systems, a Windows
// error code on Windows), as a Latin-1 text without a final full stop, for the messages that
// name the cause of a failure.
std::string SystemErrorText(int error);

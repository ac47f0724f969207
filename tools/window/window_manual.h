#pragma once

#include <optional>
#include <string>

// The windowed program's manual page (the build runs the hidden option --manual-page), or none
// when a switch the program takes has no description here: the build then fails rather than
// leave it out.
std::optional<std::string> WindowManualPage();

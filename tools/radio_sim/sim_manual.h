#pragma once

#include <string>

// The simulator's manual page, from the texts of its help (the build runs the hidden option
// --manual-page).
std::string SimManualPage();

#pragma once

#include <string>

// The windowed program's manual page (the build runs the hidden option --manual-page).
std::string WindowManualPage();

#pragma once

// The terminal, the command line and the CSV and JSON files speak UTF-8; the conversions to and
// from the program's Latin-1 texts are the core's.
#include "platform/utf8_text.h"

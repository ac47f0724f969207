#pragma once

#include "identity/mid_table.h"

// The table of MIDs the program ships (data/), read once for the whole test program.
const cmcMidTable& ShippedMids();

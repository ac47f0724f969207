#pragma once

#include <cstdint>

// How many seconds the local time zone is ahead of UTC at a time (seconds since 1970-01-01 00:00
// UTC), summer time included as it held then; 0 when the system cannot tell.
int64_t LocalUtcOffsetAt(int64_t seconds);

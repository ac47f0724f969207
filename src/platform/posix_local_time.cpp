#include <ctime>

#include "platform/local_time.h"

// The local time read back as if it were UTC is ahead of the time by the zone's offset.
int64_t LocalUtcOffsetAt(int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&at, &local) == nullptr) return 0;
    return static_cast<int64_t>(timegm(&local)) - seconds;
}

#include <windows.h>

#include "platform/local_time.h"

// Windows' own calendar and the zone the user chose. Not the C runtime's localtime: it follows a
// TZ variable where one is set (as Unix tools on Windows set it) and reads it by rules of its own,
// which know no zone names.

namespace {

// 100-nanosecond steps from 1601-01-01 to 1970-01-01.
constexpr int64_t kFileTimeAt1970 = 116444736000000000;
constexpr int64_t kStepsPerSecond = 10000000;

bool SystemTimeOf(int64_t seconds, SYSTEMTIME& time) {
    const int64_t steps = seconds * kStepsPerSecond + kFileTimeAt1970;
    const FILETIME file{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
    return steps >= 0 && FileTimeToSystemTime(&file, &time);
}

bool SecondsOf(const SYSTEMTIME& time, int64_t& seconds) {
    FILETIME file{};
    if (!SystemTimeToFileTime(&time, &file)) return false;
    const int64_t steps = (static_cast<int64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
    seconds = (steps - kFileTimeAt1970) / kStepsPerSecond;
    return true;
}

}  // namespace

int64_t LocalUtcOffsetAt(int64_t seconds) {
    SYSTEMTIME utc{};
    if (!SystemTimeOf(seconds, utc)) return 0;
    SYSTEMTIME local{};
    int64_t localSeconds = 0;
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) || !SecondsOf(local, localSeconds))
        return 0;
    return localSeconds - seconds;
}

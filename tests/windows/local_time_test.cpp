#include "platform/local_time.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

// The local time zone's offset, whatever the zone: the smoke test runs this with one that has
// summer time (and with TZ set, which the C runtime would follow by rules of its own).

namespace {

TEST(WinLocalTime, WinterAndSummerHaveTheZonesStandardOrDaylightOffset) {
    TIME_ZONE_INFORMATION zone{};
    ASSERT_NE(GetTimeZoneInformation(&zone), TIME_ZONE_ID_INVALID);
    const int64_t standard = -60 * int64_t{zone.Bias + zone.StandardBias};
    const int64_t daylight = -60 * int64_t{zone.Bias + zone.DaylightBias};
    // 15 January and 15 July 2024, 12:00 UTC: one of them is in summer time where the zone has it.
    const int64_t january = LocalUtcOffsetAt(1705320000);
    const int64_t july = LocalUtcOffsetAt(1721044800);
    for (const int64_t offset : {january, july})
        EXPECT_TRUE(offset == standard || offset == daylight) << offset;
    if (zone.DaylightDate.wMonth != 0) {
        EXPECT_NE(january, july);
    } else {
        EXPECT_EQ(january, standard);
        EXPECT_EQ(july, standard);
    }
}

}  // namespace

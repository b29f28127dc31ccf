/*
 * Checks the time between two server clock readings, which count seconds within a year and so fall
 * back at New Year. The year passed in belongs to the later reading; the length of the year before
 * it decides how a wrap is bridged. Readings that make no sense must come out as long expired, not
 * as a short or negative time.
 */
#include <gtest/gtest.h>

#include "game/common/ServerSeconds.h"

namespace {

constexpr int kDay = 86400;

// Seconds of the year as the server clock counts them: 1 January 00:00:00 is 86400.
constexpr int reading(int dayOfYear, int hour, int minute, int second) {
    // The day counts from 1 and isn't reduced, so even the first second of the year is a full day
    // above zero.
    return dayOfYear * kDay + hour * 3600 + minute * 60 + second;
}

TEST(ServerSeconds, DurationsWithinAYearAndAcrossNewYear) {
    struct Case {
        const char* what;
        int from, to, year, seconds;
    };
    // Across New Year the old year's length is added. From 365 days 23:59:59 (31622399) to day 1
    // 00:00:01 (86401) in 2027, the 365 days of 2026 give 86401 + 31536000 - 31622399 = 2. With
    // 2025 the year before is 2024, which has 366 days.
    const Case cases[] = {
        {"same reading", reading(100, 8, 0, 0), reading(100, 8, 0, 0), 2026, 0},
        {"within a day", reading(100, 8, 0, 0), reading(100, 9, 30, 5), 2026, 5405},
        {"over a month end", reading(31, 23, 0, 0), reading(32, 1, 0, 0), 2026, 7200},
        {"a counter run past the year's end", reading(365, 23, 0, 0), reading(366, 1, 0, 0), 2026, 7200},
        {"New Year after a common year", reading(365, 23, 59, 59), reading(1, 0, 0, 1), 2027, 2},
        {"New Year after a leap year", reading(366, 23, 0, 0), reading(1, 1, 0, 0), 2025, 7200},
        {"48 hours over New Year", reading(365, 12, 0, 0), reading(2, 12, 0, 0), 2027, 2 * kDay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serverSecondsBetween(c.from, c.to, c.year), c.seconds) << c.what;
    }
}

TEST(ServerSeconds, AReadingInTheFutureOrOutOfRangeCountsAsLongAgo) {
    // Two days. The first two checks only ask for at least this much, leaving the exact result
    // open.
    const int period = 172800;
    EXPECT_GE(serverSecondsBetween(reading(100, 8, 0, 1), reading(100, 8, 0, 0), 2026), period) << "a second ahead";
    EXPECT_GE(serverSecondsBetween(reading(200, 0, 0, 0), reading(100, 0, 0, 0), 2026), period) << "months ahead";
    EXPECT_EQ(serverSecondsBetween(reading(366, 0, 0, 0), reading(1, 0, 0, 0), 2027), kServerLongExpired)
        << "2026 has no 366th day";
    EXPECT_EQ(serverSecondsBetween(-5, reading(1, 0, 0, 0), 2027), kServerLongExpired);
    EXPECT_EQ(serverSecondsBetween(reading(1, 0, 0, 0), -1, 2027), kServerLongExpired);
}

}  // namespace

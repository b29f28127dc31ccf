/*
 * Sets the game clock to chosen local times and checks the stamps, the elapsed seconds and the
 * calendar helpers that are derived from it. A stamp is (year - 2000) * 86400 * zero-based day of
 * the year + second of the day, so stamps can't simply be subtracted across midnight. The
 * elapsed-time tests therefore go through secondsBetweenStamps or secondsSinceStamp, which give
 * real seconds. The clock override outlives a single call, so each test that sets it has to hand
 * the system clock back at the end.
 */
#include "game/common/TimeStamp.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/platform/Clock.h"
#include "game/common/LocalTime.h"

namespace {

class TimeStampTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Clock::useSystem(); }

    // Leaves the clock at the given moment, so a later call that reads the clock sees the time of
    // the last stampAt.
    static int stampAt(int year, int month, int day, int hour, int minute, int second) {
        eng::Clock::setLocal(year, month, day, hour, minute, second);
        return getTimeStampSeconds();
    }
    // Fills only the year, the day of the year and the time. Month and day of the month stay 0,
    // which is enough because the stamp formula doesn't use them.
    static std::tm localDay(int year, int dayOfYear, int secondOfDay) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_yday = dayOfYear;
        t.tm_hour = secondOfDay / 3600;
        t.tm_min = secondOfDay / 60 % 60;
        t.tm_sec = secondOfDay % 60;
        return t;
    }
};

TEST_F(TimeStampTest, KeepsTheStoredFormula) {
    struct Case {
        int month, day, hour, minute, second;
        int expected;
    };
    // 17 May is day 136 counted from 0 (31 + 28 + 31 + 30 + 16), and 13:45:10 is second 49510. On
    // 1 January the day is 0, so the year drops out of the stamp entirely.
    const Case cases[] = {
        {1, 1, 10, 0, 5, 36005},                            // 1 January: seconds since midnight
        {1, 2, 0, 0, 0, 26 * 86400 * 1},                    // day 1 of 2026
        {5, 17, 13, 45, 10, 26 * 86400 * 136 + 49510},
        {12, 31, 23, 59, 59, 26 * 86400 * 364 + 86399},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stampAt(2026, c.month, c.day, c.hour, c.minute, c.second), c.expected)
            << c.month << "/" << c.day;
    }
}

TEST_F(TimeStampTest, WrapsIn32Bits) {
    std::tm late = localDay(2070, 364, 100);
    // 70 * 86400 * 364 + 100 is 2201472100, above the largest int of 2147483647, so the stamp
    // comes out negative. The expected value is computed unsigned, where wrapping is defined.
    std::uint32_t expected = 70u * 86400u * 364u + 100u;
    EXPECT_EQ(timeStampOf(late), static_cast<int>(expected));
    EXPECT_LT(timeStampOf(late), 0);
}

TEST_F(TimeStampTest, ElapsedSecondsAreRealSeconds) {
    struct Case {
        const char* what;
        int from, to;
        int expected;
    };
    const int noon = stampAt(2026, 5, 17, 12, 0, 0);
    // A stamp doesn't say which year it belongs to. 31 December 2025 has the day part 25 * 364 =
    // 9100, which is also 26 * 350, day 350 of 2026. That day lies after 1 January 2026, so last
    // year is the right reading. In the same way 27 January 2025 gives 25 * 26, which reads as day
    // 25 of 2026. 24 * 101 = 2424 divides by neither 26 nor 25, so that stamp counts as long
    // expired.
    const Case cases[] = {
        {"same stamp", noon, noon, 0},
        {"within a day", noon, stampAt(2026, 5, 17, 13, 0, 5), 3605},
        {"across midnight", stampAt(2026, 5, 17, 23, 59, 50), stampAt(2026, 5, 18, 0, 0, 10), 20},
        {"one day less a second", noon, stampAt(2026, 5, 18, 11, 59, 59), 86399},
        {"a week", noon, stampAt(2026, 5, 24, 12, 0, 0), 7 * 86400},
        {"across new year", stampAt(2025, 12, 31, 23, 0, 0), stampAt(2026, 1, 1, 1, 0, 0), 7200},
        {"from last year's day 26", stampAt(2025, 1, 27, 8, 0, 0), stampAt(2026, 1, 5, 8, 0, 0),
         343 * 86400},
        {"in the future", stampAt(2026, 5, 18, 0, 0, 0), noon, kStampLongExpired},
        {"decodes for neither year", 24 * 86400 * 101 + 5, noon, kStampLongExpired},
        {"not a stamp", 26 * 86400 + 90000, noon, kStampLongExpired},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(secondsBetweenStamps(c.from, c.to, 2026), c.expected) << c.what;
    }
}

TEST_F(TimeStampTest, ADayLongPeriodOutlivesMidnight) {
    const int start = stampAt(2026, 5, 17, 18, 0, 0);
    eng::Clock::setLocal(2026, 5, 18, 1, 0, 0);
    // From 18:00 to 01:00 is 7 hours, so a period of 86400 seconds is still running although the
    // date has changed.
    EXPECT_EQ(secondsSinceStamp(start), 7 * 3600);
    EXPECT_LT(secondsSinceStamp(start), 86400);
    // a plain difference of the stamps would already be 26 days
    EXPECT_GT(getTimeStampSeconds() - start, 26 * 86400 - 86400);
}

TEST(LocalTimeTest, MonthLengths) {
    struct Case {
        int year;
        int february;
    };
    // 2000 divides by 400 and is a leap year; 1900 divides by 100 only and isn't. The array starts
    // at January, so index 1 is February and index 10 is November.
    for (const Case& c : {Case{2000, 29}, Case{1900, 28}, Case{2024, 29}, Case{2023, 28}}) {
        int out[12];
        getDaysOfMonths(c.year, out);
        EXPECT_EQ(out[1], c.february) << c.year;
        EXPECT_EQ(out[0], 31);
        EXPECT_EQ(out[10], 30);
    }
}

TEST(LocalTimeTest, DaytimeRunsFrom8To18) {
    struct Case {
        int hour, minute;
        bool daytime;
    };
    // The whole hour 18 still counts as day, up to 18:59.
    for (const Case& c : {Case{7, 59, false}, Case{8, 0, true}, Case{18, 59, true}, Case{19, 0, false}}) {
        eng::Clock::setLocal(2026, 5, 17, c.hour, c.minute, 0);
        EXPECT_EQ(isDaytimeHour(), c.daytime) << c.hour << ":" << c.minute;
    }
    // These tests don't use the fixture, so no TearDown resets the clock for them.
    eng::Clock::useSystem();
}

TEST(LocalTimeTest, CalendarFields) {
    eng::Clock::setLocal(2026, 5, 17, 13, 45, 9);
    EXPECT_EQ(getYear(), 2026);
    EXPECT_EQ(getMonth(), 5);
    EXPECT_EQ(getDayOfMonth(), 17);
    // The month and the day of the month count from 1, but the day of the year counts from 0 and
    // the weekday starts with Sunday as 0.
    EXPECT_EQ(getDayOfYear(), 136);
    EXPECT_EQ(getWeekday(), 0);  // a Sunday
    EXPECT_EQ(getHour(), 13);
    EXPECT_EQ(getMinute(), 45);
    EXPECT_EQ(getSecond(), 9);
    // The second argument is in microseconds: 250000 becomes the last 250 milliseconds of the
    // result.
    eng::Clock::setFixed(1700000000, 250000);
    EXPECT_EQ(getCurrentTimeMillis(), 1700000000250LL);
    eng::Clock::useSystem();
}

}  // namespace

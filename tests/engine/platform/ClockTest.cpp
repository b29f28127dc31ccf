/*
 * Exercises the clock in its fixed and system modes: carrying between seconds and microseconds,
 * calendar rollover, refused input and the return to system time. The mode is shared by the whole
 * process, so each test sets the one it needs and the fixture restores system time afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

using eng::Clock;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a fixed time cannot leak into the next test.
    void TearDown() override { Clock::useSystem(); }
};

// Reads the operating system directly, as a reference independent of the clock under test.
std::int64_t systemSeconds() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return tv.tv_sec;
}

}  // namespace

TEST_F(ClockTest, FixedClockAdvancesAcrossSecondBoundaries) {
    Clock::setFixed(1000, 999999);
    EXPECT_TRUE(Clock::isFixed());
    EXPECT_EQ(Clock::now().tv_sec, 1000);
    EXPECT_EQ(Clock::now().tv_usec, 999999);

    // 999999 + 2 microseconds is 1000001, which carries one second and leaves 1.
    Clock::advance(0.000002);
    EXPECT_EQ(Clock::now().tv_sec, 1001);
    EXPECT_EQ(Clock::now().tv_usec, 1);

    Clock::advance(-1.5);
    EXPECT_EQ(Clock::now().tv_sec, 999);
    EXPECT_EQ(Clock::now().tv_usec, 500001);

    Clock::setFixed(0, 0);
    Clock::advance(-0.25);  // before the epoch the micro part stays positive
    EXPECT_EQ(Clock::now().tv_sec, -1);
    EXPECT_EQ(Clock::now().tv_usec, 750000);
}

TEST_F(ClockTest, LocalDateRoundTripsAndRollsOverMonthEnds) {
    // The wanted tm_yday counts from 0 and tm_wday from Sunday as 0, so January 15, 2026 gives 14
    // and 4, a Thursday.
    struct Case {
        int year, month, day, hour, min, sec;
        double advance;
        int wantYear, wantMonth, wantDay, wantHour, wantMin, wantSec, wantYday, wantWday;
    };
    // The same 45 s step from February 28 reaches March 1 in 2026 but February 29 in the leap year
    // 2024.
    const Case cases[] = {
        {2026, 1, 15, 12, 0, 0, 0, 2026, 1, 15, 12, 0, 0, 14, 4},
        {2026, 2, 28, 23, 59, 30, 45, 2026, 3, 1, 0, 0, 15, 59, 0},
        {2024, 2, 28, 23, 59, 30, 45, 2024, 2, 29, 0, 0, 15, 59, 4},
        {2025, 12, 31, 23, 59, 59, 1, 2026, 1, 1, 0, 0, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        ASSERT_TRUE(Clock::setLocal(c.year, c.month, c.day, c.hour, c.min, c.sec));
        Clock::advance(c.advance);
        std::tm t = Clock::localTime();
        EXPECT_EQ(t.tm_year + 1900, c.wantYear);
        EXPECT_EQ(t.tm_mon + 1, c.wantMonth);
        EXPECT_EQ(t.tm_mday, c.wantDay);
        EXPECT_EQ(t.tm_hour, c.wantHour);
        EXPECT_EQ(t.tm_min, c.wantMin);
        EXPECT_EQ(t.tm_sec, c.wantSec);
        EXPECT_EQ(t.tm_yday, c.wantYday);
        EXPECT_EQ(t.tm_wday, c.wantWday);
    }
}

TEST_F(ClockTest, RefusesImpossibleDatesAndKeepsTheTime) {
    const int bad[][6] = {
        {2026, 0, 1, 0, 0, 0},  {2026, 13, 1, 0, 0, 0}, {2026, 2, 29, 0, 0, 0},
        {2026, 4, 31, 0, 0, 0}, {2026, 1, 0, 0, 0, 0},  {2026, 1, 1, 24, 0, 0},
        {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, 61}, {2026, 1, 1, -1, 0, 0},
    };
    Clock::setFixed(5000, 7);
    std::vector<std::string> lines;
    auto old = eng::Log::setSink([&](const std::string& l) { lines.push_back(l); });
    for (const auto& b : bad) EXPECT_FALSE(Clock::setLocal(b[0], b[1], b[2], b[3], b[4], b[5]));
    Clock::advance(std::nan(""));
    // The sink refers to the local vector, so the old one is put back before that goes out of
    // scope.
    eng::Log::setSink(old);
    // One line for each refused date and one for the NaN advance.
    EXPECT_EQ(lines.size(), std::size(bad) + 1);
    EXPECT_EQ(Clock::now().tv_sec, 5000);
    EXPECT_EQ(Clock::now().tv_usec, 7);
}

TEST_F(ClockTest, SystemClockCanBeOffsetAndRestored) {
    Clock::useSystem();
    EXPECT_FALSE(Clock::isFixed());
    // The two clocks are read at slightly different moments, hence the margin.
    EXPECT_NEAR(Clock::now().tv_sec, systemSeconds(), 5);
    Clock::advance(86400);
    EXPECT_NEAR(Clock::now().tv_sec, systemSeconds() + 86400, 5);
    Clock::setFixed(10);
    Clock::useSystem();  // drops both the fixed time and the offset
    EXPECT_NEAR(Clock::now().tv_sec, systemSeconds(), 5);
}

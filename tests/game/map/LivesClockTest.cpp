#include "game/map/LivesClock.h"

#include <gtest/gtest.h>

#include "game/common/TimeStamp.h"

namespace {

TEST(LivesClockTest, NormalLivesComeBackOnePerHalfHourUpToTheMaximum) {
    struct Case {
        int lives;
        long long elapsed;
        int wantLives;
        int wantTimer;
        bool changed, restamp, full;
    };
    const Case cases[] = {
        {3, 0, 3, 1800, false, false, false},
        {3, 1799, 3, 1, false, false, false},
        {3, 1800, 4, 0, true, true, false},
        {3, 2700, 4, 0, true, true, false},   // 45 min: one life, the 15 min beyond are dropped
        {3, 7800, 5, 0, true, false, true},   // 2 h 10 min: capped, no new period
        {0, 1800 * 4, 4, 0, true, true, false},
        {5, 1800, 5, 0, true, false, true},   // full: repeats with no visible change
        {0, kStampLongExpired, 5, 0, true, false, true},
    };
    for (const Case& c : cases) {
        LivesTick tick = tickLives(LivesSnapshot{c.lives, 5, 0, 0}, c.elapsed);
        SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.elapsed << " s");
        EXPECT_EQ(tick.lives, c.wantLives);
        EXPECT_EQ(tick.benefitTimeSec, c.wantTimer);
        EXPECT_EQ(tick.livesChanged, c.changed);
        EXPECT_EQ(tick.restamp, c.restamp);
        EXPECT_EQ(tick.full, c.full);
        EXPECT_FALSE(tick.periodEnded);
    }
}

// A player away for a while: ticking once a second over simulated time gives the same lives
// as the stamps say, one every 1,800 s, and never more than the maximum.
TEST(LivesClockTest, TickingThroughSimulatedTimeRefillsOneLifeEachPeriod) {
    LivesSnapshot state{1, 5, 0, 0};
    long long stamp = 0;
    std::vector<long long> refills;
    for (long long now = 1; now <= 4 * 3600; ++now) {
        LivesTick tick = tickLives(state, now - stamp);
        if (tick.restamp) {
            stamp = now;
        }
        if (tick.lives != state.lives) {
            refills.push_back(now);
        }
        state.lives = tick.lives;
    }
    EXPECT_EQ(refills, (std::vector<long long>{1800, 3600, 5400, 7200}));
    EXPECT_EQ(state.lives, 5);
}

TEST(LivesClockTest, UnlimitedPeriodsRunTheirLengthThenFillTheLives) {
    struct Case {
        int type;
        int add2HR;
        long long period;
    };
    for (const Case& c : {Case{2, 0, 86400}, Case{3, 0, 21600}, Case{4, 3, 21600}, Case{4, 1, 7200}, Case{5, 0, 43200}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " x" << c.add2HR);
        EXPECT_TRUE(isUnlimitedPeriodType(c.type));
        EXPECT_EQ(unlimitedPeriodSeconds(c.type, c.add2HR), c.period);
        LivesTick running = tickLives(LivesSnapshot{2, 5, c.type, c.add2HR}, c.period - 1);
        EXPECT_EQ(running.benefitTimeSec, 1);
        EXPECT_FALSE(running.livesChanged);
        LivesTick ended = tickLives(LivesSnapshot{2, 5, c.type, c.add2HR}, c.period);
        EXPECT_TRUE(ended.periodEnded);
        EXPECT_TRUE(ended.restamp);
        EXPECT_TRUE(ended.full);
        EXPECT_EQ(ended.lives, 5);
        EXPECT_EQ(ended.benefitTimeSec, 0);
    }
    for (int type : {0, 1, 6, -3}) {
        EXPECT_FALSE(isUnlimitedPeriodType(type)) << type;
    }
}

TEST(LivesClockTest, TimersReadMinutesAndSecondsOrHours) {
    EXPECT_EQ(formatLifeTimer(1800), "30:00");
    EXPECT_EQ(formatLifeTimer(1799), "29:59");
    EXPECT_EQ(formatLifeTimer(3725), "02:05");  // minutes are taken mod 60
    EXPECT_EQ(formatUnlimitedTimer(21600), "06:00:00");
    EXPECT_EQ(formatUnlimitedTimer(86399), "23:59:59");
    EXPECT_EQ(secondsToNextLife(-20), 1820);  // a clock set back shows more than half an hour
    EXPECT_EQ(secondsToNextLife(5000), 0);
}

}  // namespace

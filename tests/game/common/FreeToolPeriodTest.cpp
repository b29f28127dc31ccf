#include "game/common/FreeToolPeriod.h"

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "game/common/GameTestStore.h"
#include "game/common/LocalTime.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/shop/PackReward.h"

namespace {

class FreeToolPeriodTest : public GameTestStore {};

int stampAt(int year, int month, int day, int hour, int min, int sec) {
    eng::Clock::setLocal(year, month, day, hour, min, sec);
    return getTimeStampSeconds();
}

// A period bought while one runs starts where that one ends, also past midnight; nothing that
// runs is cut short, whatever the two lengths (type 1 lasts 3,600 s, type 2 43,200 s, type 5
// 604,800 s).
TEST_F(FreeToolPeriodTest, APeriodBoughtWhileOneRunsFollowsOnFromItsEnd) {
    struct Case {
        const char* what;
        int runningType;
        int startedAgo;  // seconds before now (22:00 on 17 May)
        int grant;
        int startsIn;  // seconds from now the granted period starts; -1: the running one is kept
    };
    const Case cases[] = {
        {"nothing running", 0, 0, 3, 0},
        {"a running hour", 1, 600, 2, 3000},
        {"across midnight", 2, 3600, 1, 39600},
        {"a week that runs on, then an hour", 5, 86400, 1, 518400},
        {"one that has run out", 2, 43200, 4, 0},
        {"a type that is no period", 9, 60, 1, 0},
    };
    for (const Case& c : cases) {
        eng::Clock::setLocal(2026, 5, 17, 22, 0, 0);
        eng::Clock::advance(-c.startedAgo);
        const int start = getTimeStampSeconds();
        eng::Clock::advance(c.startedAgo);
        const int now = getTimeStampSeconds();
        setIntSetting("curYear", 2026);
        const FreeToolPeriod after = chainedFreeToolPeriod({c.runningType, start}, c.grant);
        EXPECT_EQ(after.type, c.grant) << c.what;
        if (c.startsIn == 0) {
            EXPECT_EQ(after.start, now) << c.what;
        }
        EXPECT_EQ(secondsLeftInPeriod(after.start, freeToolPeriodSeconds(c.grant)),
                  c.startsIn + freeToolPeriodSeconds(c.grant))
            << c.what;
    }
}

// Periods end at the New Year reset: one whose end falls in the next year is kept as it runs,
// and one of last year (the reset not yet run) counts as over.
TEST_F(FreeToolPeriodTest, NoPeriodIsChainedPastTheNewYear) {
    const int running = stampAt(2026, 12, 30, 12, 0, 0);
    eng::Clock::setLocal(2026, 12, 31, 12, 0, 0);
    setIntSetting("curYear", 2026);
    EXPECT_EQ(chainedFreeToolPeriod({5, running}, 1), (FreeToolPeriod{5, running}));
    EXPECT_EQ(chainedFreeToolPeriod({1, running}, 2).start, getTimeStampSeconds()) << "the hour is over";

    const int lastYear = stampAt(2026, 12, 31, 23, 30, 0);
    const int now = stampAt(2027, 1, 1, 0, 10, 0);
    setIntSetting("curYear", 2026);
    EXPECT_EQ(chainedFreeToolPeriod({2, lastYear}, 1), (FreeToolPeriod{1, now}));
}

// The packs' goods take the same rule (the level and the map both grant through them).
TEST_F(FreeToolPeriodTest, PackGoodsChainTheirPeriodOntoARunningOne) {
    eng::Clock::setLocal(2026, 5, 17, 23, 0, 0);
    setIntSetting("curYear", 2026);
    UserData* user = UserData::getInstance();
    user->setUsedToolFreeTimeType(2);
    user->setUsedToolFreeOldTime(getTimeStampSeconds() - 36000);  // 7,200 s left
    grantPackGoods(*packRewardFor(31));
    EXPECT_EQ(user->getUsedToolFreeTimeType(), 3);
    EXPECT_EQ(secondsLeftInPeriod(user->getUsedToolFreeOldTime(), 86400), 7200 + 86400);
}

}  // namespace

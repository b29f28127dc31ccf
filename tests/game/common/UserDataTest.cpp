/*
 * Checks how UserData's values in memory relate to the keys in the settings store, on a store that
 * GameTestStore supplies. The tests write through a setter and look in the store, or write to the
 * store directly and ask a getter. Destroying the instance forces the next access to load
 * everything again, which separates stored values from remembered ones. The daily reward tests add
 * a second clock, the server time in the static fields of NetTimeData, which decides whether a new
 * reward is due.
 */
#include "game/common/UserData.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/common/GameTestStore.h"
#include "game/common/Settings.h"

namespace {

using UserDataTest = GameTestStore;

// Asks for the instance on each call, so it stays valid after destroyInstance(), when the next
// call creates and loads a new one. Don't keep the reference across that point.
UserData& data() { return *UserData::getInstance(); }

TEST_F(UserDataTest, EmptyStoreGivesTheNewPlayerDefaults) {
    struct Case {
        const char* what;
        std::function<int()> get;
        int expected;
    };
    // The getters are lambdas, so the instance is first touched inside the loop.
    const Case cases[] = {
        {"lives", [] { return data().getLivesNum(); }, 5},
        {"max lives", [] { return data().getMaxLivesNum(); }, 5},
        {"coins", [] { return data().getGoldCount(); }, 0},
        {"level", [] { return data().getLevelId(); }, 0},
        {"max level", [] { return data().getMaxLevelId(); }, 0},
        {"lightning", [] { return data().getLightningCount(); }, 1},
        {"add shots", [] { return data().getPlayAddBubbleCount(); }, 1},
        {"delete five", [] { return data().getLinearFiveBubbleCount(); }, 1},
        {"wood blast", [] { return data().getWoodBlastBubbleCount(); }, 1},
        {"fireball", [] { return data().getFireballBubbleCount(); }, 1},
        {"colour bubble", [] { return data().getColorBubble(); }, 0},
        {"ranked", [] { return data().getRankedNum(); }, 1},
        {"challenge level", [] { return data().getChallengeLevel(); }, 1},
        {"daily delivery total", [] { return data().getDailyDeliveryTotalCount(); }, 1650},
        {"premium delivery total", [] { return data().getPremiumDeliveryTotalCount(); }, 5000},
        {"box open times", [] { return data().getBoxOpenTimes(); }, 0},
        {"remove ads", [] { return int(data().getBuyRemoveAds()); }, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), c.expected) << c.what;
    }
}

TEST_F(UserDataTest, EverySetterWritesItsKeyAtOnce) {
    data().setMaxLevelId(12);
    data().setColorBubble(4);
    data().setBuyRemoveAds(true);
    data().setBuildCount3_4(6);
    data().setUsedToolFreeOldTime(123456);
    EXPECT_EQ(store().getIntegerForKey("maxLevelId"), 12);
    EXPECT_EQ(store().getIntegerForKey("colorBubble"), 4);
    EXPECT_TRUE(store().getBoolForKey("buy_remove_ads"));
    EXPECT_EQ(store().getIntegerForKey("buildCount3_4"), 6);
    EXPECT_EQ(store().getIntegerForKey("used_tool_free_old_time"), 123456);

    // Without this the getters could answer from memory. After it, 12 and 6 can only come from the
    // store.
    UserData::destroyInstance();
    EXPECT_EQ(data().getMaxLevelId(), 12);
    EXPECT_EQ(data().getBuildCount3_4(), 6);
}

TEST_F(UserDataTest, PerLevelResultsKeepTheirBest) {
    // The value comes first and the level second. The 2 that follows the 3 for level 7 is ignored,
    // as only a better result replaces the stored one, and level 8 keeps its own count.
    data().setLevelStarCount(3, 7);
    data().setLevelStarCount(2, 7);
    data().setLevelStarCount(1, 8);
    data().setLevelBabiesCount(4, 7);
    data().setLevelBabiesCount(2, 7);
    EXPECT_EQ(data().getLevelStarCount(7), 3);
    EXPECT_EQ(data().getLevelStarCount(8), 1);
    EXPECT_EQ(store().getIntegerForKey("level_7_starCount_"), 3);
    EXPECT_EQ(data().getLevelBabiesCount(7), 4);
    EXPECT_EQ(store().getIntegerForKey("level_7_babiesCount_"), 4);

    // The level comes first here, unlike in the two setters above.
    data().setGoldLevel(5, true);
    EXPECT_TRUE(store().getBoolForKey("goldLevel_5"));
    EXPECT_FALSE(data().getGoldLevel(6));
}

TEST_F(UserDataTest, BoxOpenTimesNeverPass149) {
    data().setBoxOpenTimes(200);
    EXPECT_EQ(store().getIntegerForKey("box_open_times"), 149);
    EXPECT_EQ(data().getBoxOpenTimes(), 149);

    // The limit applies at two points. A setter call stores the limited value, while a larger
    // number found on loading is limited only in memory, so the store keeps 160.
    UserData::destroyInstance();
    setIntSetting("box_open_times", 160);  // written elsewhere
    EXPECT_EQ(data().getBoxOpenTimes(), 149);
    EXPECT_EQ(store().getIntegerForKey("box_open_times"), 160);  // corrected in memory only
}

TEST_F(UserDataTest, OnlyTheReReadGettersSeeDirectWrites) {
    // If the instance were created after the writes, it would load 77 for each key, and the
    // getters that don't read again could not be told apart.
    data();  // loaded before the writes
    struct Case {
        const char* key;
        std::function<int()> get;
        bool reReads;
    };
    const Case cases[] = {
        {"levelId", [] { return data().getLevelId(); }, true},
        {"goldCount", [] { return data().getGoldCount(); }, true},
        {"livesNum", [] { return data().getLivesNum(); }, true},
        {"biggyBankGoldNum", [] { return data().getBiggyBankGoldNum(); }, true},
        {"dailyLevelId", [] { return data().getDailyLevelId(); }, true},
        {"score", [] { return data().getScore(); }, false},
        {"maxLevelId", [] { return data().getMaxLevelId(); }, false},
        {"featherNum", [] { return data().getFeatherNum(); }, false},
    };
    for (const Case& c : cases) {
        // The expected value for a getter that doesn't read again is whatever it gave before the
        // write, so the test doesn't depend on the defaults.
        int before = c.get();
        setIntSetting(c.key, 77);
        EXPECT_EQ(c.get(), c.reReads ? 77 : before) << c.key;
    }
}

// On an empty store, creating the instance already clears the beginner flag and sets up the
// raffle, so the first getter call sees the state after that change.
TEST_F(UserDataTest, FirstCreationEndsTheBeginnerState) {
    EXPECT_FALSE(data().getIsBeginner());
    EXPECT_TRUE(data().getRaffle());
    EXPECT_FALSE(data().getHaveRaffle());
    data().addBomb(2);  // saves the group
    // The default of true makes the check fail if the key was never written. addBomb saves the
    // whole group, so the beginner flag reaches the store along with the bomb count.
    EXPECT_FALSE(store().getBoolForKey("Beginner", true));
    EXPECT_EQ(store().getIntegerForKey("Bomb"), 2);
}

TEST_F(UserDataTest, ReturningPlayerKeepsTodaysRaffleOnly) {
    // These must be in the store before the first data() call, since that call loads them. The
    // raffle flag survives because the stored day equals today's day number.
    setBoolSetting("Beginner", false);
    setBoolSetting("HaveRaffle", true);
    setIntSetting("Bomb", 3);
    setIntSetting("Time", getDayNumber());
    EXPECT_TRUE(data().getHaveRaffle());
    EXPECT_EQ(data().getBomb(), 3);

    UserData::destroyInstance();
    setBoolSetting("HaveRaffle", true);
    // One day later the stored day number no longer matches, so loading drops the raffle flag and
    // writes the new day.
    eng::Clock::advance(86400);
    EXPECT_FALSE(data().getHaveRaffle());
    EXPECT_EQ(store().getIntegerForKey("Time"), getDayNumber());
}

TEST_F(UserDataTest, PlainBeginnerSettersStayInMemoryUntilSaved) {
    data().setHourglass(4);
    // The default of -1 shows that the key is missing, where a plain read could not tell a missing
    // key from a stored 0.
    EXPECT_EQ(store().getIntegerForKey("Hourglass", -1), -1);
    data().saveData();
    EXPECT_EQ(store().getIntegerForKey("Hourglass"), 4);
}

TEST_F(UserDataTest, AddScoreRaisesTheBestScore) {
    data().addScore(500);
    data().addScore(250);
    // addScore adds to the running score, 500 + 250, and writes both keys. The best score follows
    // because the total passes it each time.
    EXPECT_EQ(store().getIntegerForKey("score"), 750);
    EXPECT_EQ(store().getIntegerForKey("BestScore"), 750);
}

TEST_F(UserDataTest, DayNumberCountsFromMarch2015) {
    eng::Clock::setLocal(2015, 3, 1, 0, 0, 0);
    EXPECT_EQ(getDayNumber(), 0);
    eng::Clock::setLocal(2015, 3, 2, 23, 0, 0);
    EXPECT_EQ(getDayNumber(), 1);
    // From 1 March 2015 to 1 March 2026 there are 11 * 365 + 3 leap days = 4018 days, and 77 more
    // lead to 17 May: 4095. The time of day doesn't count, as 23:00 on the second day still gives
    // 1.
    eng::Clock::setLocal(2026, 5, 17, 13, 45, 0);
    EXPECT_EQ(getDayNumber(), 4095);
}

// --- daily rewards ---------------------------------------------------------------

class DailyCountTest : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
        // Server time is set apart from the local clock. NetTimeData::isReady isn't set here, so
        // each test that needs a ready server clock does it itself.
        setServerTime(2026, 5, 17, 12, 0, 0);
    }
    static void setServerTime(int year, int month, int day, int hour, int minute, int second) {
        NetTimeData::m_year = year;
        NetTimeData::m_month = month;
        NetTimeData::m_day = day;
        NetTimeData::m_hour = hour;
        NetTimeData::m_minute = minute;
        NetTimeData::m_second = second;
        NetTimeData::m_time = 0;
    }
    // A claim stored as if made `ago` server seconds before now.
    static void claimedAgo(int ago) {
        // With the first-time flag still set, the next getNextDailyCount would wipe the claim
        // stored below. A negative ago places the claim in the future.
        setBoolSetting("b_first_daily_time", false);
        storeIntSetting("daily_time", NetTimeData::getNetSecondsOfYear() - ago);
    }
};

TEST_F(DailyCountTest, NothingBeforeTheServerClockIsReady) {
    // -1 means that no reward can be given now. It is returned even for a new player until the
    // server time is known.
    EXPECT_EQ(data().getNextDailyCount(), -1);
    NetTimeData::isReady = true;
    EXPECT_EQ(data().getNextDailyCount(), 1);
}

TEST_F(DailyCountTest, TheVeryFirstCallClearsAnOldClaim) {
    NetTimeData::isReady = true;
    // A claim 10 seconds old would normally block the reward. The first call sets it to 0 and
    // clears the flag, so reward 1 is offered at once.
    storeIntSetting("daily_time", NetTimeData::getNetSecondsOfYear() - 10);
    EXPECT_EQ(data().getNextDailyCount(), 1);
    EXPECT_EQ(store().getIntegerForKey("daily_time", -1), 0);
    EXPECT_FALSE(store().getBoolForKey("b_first_daily_time", true));
}

TEST_F(DailyCountTest, NextRewardOnlyAfterTheWait) {
    NetTimeData::isReady = true;
    data().resetDailyWaitTime();
    data().setDailyCount(3);
    struct Case {
        int ago;
        int expected;
    };
    // The wait has to be exceeded, not just reached: 86400 seconds give -1 and 86401 give the next
    // count. A claim 5 seconds ahead of the server also blocks. After 200000 seconds the answer is
    // still 4, so missed days skip nothing and asking doesn't raise the count.
    const Case cases[] = {{86401, 4}, {86400, -1}, {10, -1}, {0, -1}, {-5, -1}, {200000, 4}};
    for (const Case& c : cases) {
        claimedAgo(c.ago);
        EXPECT_EQ(data().getNextDailyCount(), c.expected) << "claimed " << c.ago << " s ago";
    }
}

TEST_F(DailyCountTest, AClaimMadeLastYearDoesNotBlockTheNewYear) {
    NetTimeData::isReady = true;
    data().resetDailyWaitTime();
    data().setDailyCount(6);
    // The claim is kept as a second of the year, which falls back at new year. 31 December 20:00
    // is 365 * 86400 + 72000 = 31608000, and 1 January 21:00 is 86400 + 75600 = 162000. Adding a
    // year of 31536000 seconds to the difference gives 90000, the 25 hours that allow reward 7. At
    // 19:00 it is 82800, which is too short.
    setServerTime(2025, 12, 31, 20, 0, 0);
    claimedAgo(0);
    setServerTime(2026, 1, 1, 21, 0, 0);  // 25 hours later
    EXPECT_EQ(data().getNextDailyCount(), 7);
    setServerTime(2026, 1, 1, 19, 0, 0);  // 23 hours later
    EXPECT_EQ(data().getNextDailyCount(), -1);
}

TEST_F(DailyCountTest, SetDailyTimeStoresTheServerSecondOfTheYear) {
    // The stored number comes from the server clock; the argument has no influence on it. Days
    // count from 1 here, so noon on 17 May is 137 * 86400 + 43200 = 11880000.
    data().setDailyTime(12345);
    EXPECT_EQ(store().getIntegerForKey("daily_time"), NetTimeData::getNetSecondsOfYear());
    EXPECT_EQ(NetTimeData::getNetSecondsOfYear(), (31 + 28 + 31 + 30 + 17) * 86400 + 12 * 3600);
}

}  // namespace

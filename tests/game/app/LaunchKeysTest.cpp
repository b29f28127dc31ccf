/*
 * Checks the keys written at start-up against a test store and a clock the tests set themselves. A
 * launch first writes defaults meant for the first run only, then the keys due at each start;
 * calling it again on the same store plays the next start. Host calls are recorded, which shows
 * whether the group was reported.
 */
#include "game/app/LaunchKeys.h"

#include <gtest/gtest.h>

#include "game/common/GameTestStore.h"
#include "game/common/Settings.h"

namespace {

class LaunchKeysTest : public GameTestStore {
protected:
    // One start-up's worth of key writes.
    void launch() {
        LaunchKeys::writeFirstRunDefaults();
        LaunchKeys::writeEveryLaunchKeys();
    }
};

TEST_F(LaunchKeysTest, FirstLaunchWritesTheDefaults) {
    eng::Clock::setLocal(2026, 5, 17, 13, 45, 10);
    launch();
    EXPECT_TRUE(store().getBoolForKey("hasRun"));
    EXPECT_TRUE(store().getBoolForKey("sound"));
    EXPECT_TRUE(store().getBoolForKey("music"));
    // Reading with -1 as the fallback tells a stored 0 from a missing key.
    EXPECT_EQ(store().getIntegerForKey("goldCount", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("versions"), 12);
    EXPECT_EQ(store().getIntegerForKey("levelId", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("curYear"), 2026);
    // 49510 is 13:45:10 in seconds (46800 + 2700 + 10), and 136 is the number of days in the year
    // before 17 May. The other factors are multiplied together, so the value is no plain count of
    // seconds.
    EXPECT_EQ(store().getIntegerForKey("start_time"), 26 * 86400 * 136 + 49510);
    EXPECT_TRUE(store().getBoolForKey("bNewBtnPlay"));
    EXPECT_TRUE(store().hasKey("test_pass_ani"));
    EXPECT_EQ(store().getIntegerForKey("enter_times"), 1);
    EXPECT_TRUE(store().getBoolForKey("show_load_bg_2"));
    EXPECT_TRUE(store().getBoolForKey("bOpenLoading"));
    EXPECT_EQ(callsOf("onEvent").size(), 1u);
}

TEST_F(LaunchKeysTest, GroupFollowsTheParityOfTheSecond) {
    struct Case {
        int second;
        int group;
        bool newBubble;
    };
    for (const Case& c : {Case{10, 1, false}, Case{11, 2, true}, Case{0, 1, false}, Case{59, 2, true}}) {
        // A group once stored is kept, so each second needs an empty store: 10 then gives group 1
        // and 11 gives group 2.
        freshStore();
        eng::Clock::setLocal(2026, 5, 17, 13, 45, c.second);
        launch();
        EXPECT_EQ(store().getIntegerForKey("t_b1"), c.group) << c.second;
        EXPECT_EQ(store().getBoolForKey("bNewBubble"), c.newBubble) << c.second;
        EXPECT_EQ(callsOf("onEvent"), (std::vector<eng::HostArgs>{
                                          {std::string("t_b1"), std::to_string(c.group)}}));
    }
}

// Values the player changed, the group and the start time survive the next launch; the launch
// count goes up and the daily challenge flag is cleared.
TEST_F(LaunchKeysTest, SecondLaunchKeepsThePlayersValues) {
    eng::Clock::setLocal(2026, 5, 17, 13, 45, 10);
    launch();
    setIntSetting("goldCount", 900);
    setBoolSetting("sound", false);
    setBoolSetting("bDailychallenge", true);  // the last run ended inside the daily challenge
    int start = store().getIntegerForKey("start_time");
    // Forgets the first launch's report, so that the last check speaks for the second launch
    // alone.
    host->clear();

    eng::Clock::advance(1);  // an odd second would give the other group
    launch();
    EXPECT_EQ(store().getIntegerForKey("goldCount"), 900);
    // The fallback is the opposite of the expected value, so a lost key would fail the check.
    EXPECT_FALSE(store().getBoolForKey("sound", true));
    EXPECT_EQ(store().getIntegerForKey("t_b1"), 1);
    EXPECT_EQ(store().getIntegerForKey("start_time"), start);
    EXPECT_EQ(store().getIntegerForKey("enter_times"), 2);
    EXPECT_FALSE(store().getBoolForKey("bDailychallenge", true));
    EXPECT_TRUE(callsOf("onEvent").empty());
}

TEST_F(LaunchKeysTest, PromotionIconIsDrawnOnceAndOnlyAZeroRedraws) {
    launch();
    int icon = store().getIntegerForKey("playIcoIndex");
    EXPECT_GE(icon, 1);
    EXPECT_LE(icon, 30);
    // The icon comes from a range of 30, so a fresh draw at each launch would hardly repeat it
    // five times.
    for (int i = 0; i < 5; ++i) {
        launch();
        EXPECT_EQ(store().getIntegerForKey("playIcoIndex"), icon);
    }
    // 0 is outside the drawn range 1..30 and counts as not drawn yet.
    setIntSetting("playIcoIndex", 0);
    launch();
    EXPECT_GE(store().getIntegerForKey("playIcoIndex"), 1);
}

}  // namespace

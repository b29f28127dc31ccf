// The daily login panel: the due day is granted on collecting and booked only then, day 7
// starts the cycle again, and both reward grants follow the reward kinds.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/common/GameLayout.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/DailyLoginPanel.h"
#include "game/map/DailyRewards.h"
#include "game/map/MapTestFixture.h"
#include "game/promo/NetTimeData.h"

namespace maptest {
namespace {

constexpr auto kEnd = eng::Widget::TouchEventType::ENDED;

class DailyLoginPanelTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The ready flag is static and outlives the test. Its old value is kept here and put back
        // in TearDown, so other tests do not inherit a ready server clock.
        ready_ = NetTimeData::isReady;
        NetTimeData::isReady = true;
        UserData::getInstance()->setMaxLevelId(3);  // no arrival popup of its own
        UserData::getInstance()->setLevelId(3);
        UserData::getInstance()->setGoldCount(100);
        setBoolSetting("firstBuildFull", true);
        setBoolSetting("b_first_daily_time", false);  // the install's first read is behind us
    }
    void TearDown() override {
        NetTimeData::isReady = ready_;
        MapTest::TearDown();
    }
    // Asks the map for the panel directly, without waiting for an arrival popup. The result can be
    // null, so callers assert it before use.
    DailyLoginPanel* open(MapLevelLayer* map) {
        map->showDailyLoginLayer();
        return map->getDailyPanel();
    }
    bool ready_ = false;
};

// Opening only works out which day is due; collecting grants it and writes the count and the time.
// The count holds the days already collected in the cycle, so 1 leads to day 2, and 6 leads to day
// 7, after which 0 is stored and the cycle begins again.
TEST_F(DailyLoginPanelTest, TheDueDayIsGrantedAndBookedOnCollecting) {
    struct Case {
        const char* what;
        int storedCount, storedTime;
        int grantedDay, countAfter;
    };
    // Stored times are seconds on the server clock. now - 86401 lies one second beyond the wait of
    // 86400, so the next day is just due.
    const int now = NetTimeData::getNetSecondsOfYear();
    const Case cases[] = {
        {"first run", 0, 0, 1, 1},
        {"day 2 a day later", 1, now - 86401, 2, 2},
        {"day 7", 6, now - 86401, 7, 0},
    };
    for (const Case& c : cases) {
        UserData* user = UserData::getInstance();
        // The balances are reset in each round, so the checks below can name exact totals instead
        // of differences.
        user->setGoldCount(100);
        user->setColorBubble(0);
        user->setSuperSwapCount(0);
        setIntSetting("daily_count", c.storedCount);
        setIntSetting("daily_wait_time", 86400);
        setIntSetting("daily_time", c.storedTime);
        MapLevelLayer* map = addMap();
        DailyLoginPanel* panel = open(map);
        ASSERT_NE(panel, nullptr) << c.what;
        EXPECT_EQ(panel->getNextDailyCount(), c.grantedDay) << c.what;
        // The fallback of -1 matters for the first run: its stored time is 0, and a missing key
        // would otherwise look the same.
        EXPECT_EQ(getIntSetting("daily_time", -1), c.storedTime) << c.what << ": nothing booked at opening";
        panel->onBtnDailyCollect(panel->getCollectButton(), kEnd);
        runner.advance(1.2);
        EXPECT_EQ(getIntSetting("daily_count", -1), c.countAfter) << c.what;
        EXPECT_NE(getIntSetting("daily_time", 0), c.storedTime) << c.what;
        // -1 is the answer for "no day is due", which the panel also returns from its own getter.
        EXPECT_EQ(user->getNextDailyCount(), -1) << c.what << ": nothing due after collecting";
        if (c.grantedDay == 1) {
            EXPECT_EQ(user->getGoldCount(), 120) << c.what;
        }
        if (c.grantedDay == 2) {
            EXPECT_EQ(user->getSuperSwapCount(), 1) << c.what;
        }
        if (c.grantedDay == 7) {
            EXPECT_EQ(user->getColorBubble(), 1) << c.what;
        }
        // Together with the 1.2 s above this makes 3.7 s since the tap, past the moment the panel
        // closes.
        runner.advance(2.5);
        EXPECT_EQ(map->getDailyPanel(), nullptr) << c.what << ": closed 3.3 s after the tap";
        map->removeFromParent();
    }
}

// Removing the map stands for a run that ends before collecting: day 1 must still be due on the
// next map.
TEST_F(DailyLoginPanelTest, APanelLeftOpenLeavesTheDayDue) {
    setIntSetting("daily_time", 0);
    MapLevelLayer* map = addMap();
    ASSERT_NE(open(map), nullptr);
    map->removeFromParent();  // the run ends with the panel open
    EXPECT_EQ(UserData::getInstance()->getNextDailyCount(), 1);
    MapLevelLayer* again = addMap();
    DailyLoginPanel* panel = open(again);
    ASSERT_NE(panel, nullptr);
    panel->onBtnDailyCollect(panel->getCollectButton(), kEnd);
    // The second tap comes before any frame has run, so the panel has to refuse it by its own
    // state and not by an animation that has finished. 120 is the 100 coins from SetUp plus one
    // reward of 20; a double grant would show 140.
    panel->onBtnDailyCollect(panel->getCollectButton(), kEnd);
    runner.advance(1.2);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 120) << "the day is granted once";
}

// The panel can be opened with no day due, and its collect button can still be pressed. The coins
// and the stored count of 3 must stay as they are, or repeated taps would move the cycle on.
TEST_F(DailyLoginPanelTest, WithNothingDueTheCollectGrantsNothing) {
    UserData::getInstance()->setDailyCount(3);
    UserData::getInstance()->setDailyTime(0);  // booked now
    UserData::getInstance()->resetDailyWaitTime();
    MapLevelLayer* map = addMap();
    DailyLoginPanel* panel = open(map);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getNextDailyCount(), -1);
    panel->onBtnDailyCollect(panel->getCollectButton(), kEnd);
    runner.advance(1.2);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 100);
    EXPECT_EQ(getIntSetting("daily_count", -1), 3);
}

// Each day's cover names its day; the countdown to the next day follows the server clock and
// is hidden while a day is due.
TEST_F(DailyLoginPanelTest, DaysAreCaptionedAndTheNextDayIsCountedDown) {
    // An hour of the 86400 seconds has passed, which leaves 82800 seconds, shown as 23:00:00. Ten
    // seconds more on the server clock give 22:59:50.
    const int now = NetTimeData::getNetSecondsOfYear();
    UserData* user = UserData::getInstance();
    user->setDailyCount(2);
    setIntSetting("daily_wait_time", 86400);
    setIntSetting("daily_time", now - 3600);
    MapLevelLayer* map = addMap();
    DailyLoginPanel* panel = open(map);
    ASSERT_NE(panel, nullptr);
    // Days are numbered from 1 to 7, both in getDay and in the caption.
    for (int day = 1; day <= 7; ++day) {
        auto* caption = dynamic_cast<eng::Text*>(findLayoutChild(panel->getDay(day), "txt_day"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), "Day " + std::to_string(day));
    }
    ASSERT_NE(panel->getCountdown(), nullptr);
    EXPECT_TRUE(panel->getCountdown()->isVisible());
    EXPECT_EQ(panel->getCountdown()->getString(), "23:00:00");
    // Moves the stored server time itself, so the label is tested against that clock and not
    // against the frames that have run.
    NetTimeData::m_time += 10;  // the server clock ten seconds on
    panel->updateCountdown();
    EXPECT_EQ(panel->getCountdown()->getString(), "22:59:50");
    NetTimeData::m_time += 10;
    passSeconds(1);
    // Only a change is asked for: this time the test does not call updateCountdown, so the new
    // text must come from the map's own one-second tick.
    EXPECT_NE(panel->getCountdown()->getString(), "22:59:50") << "the map's tick moves it on";
    map->removeFromParent();

    setIntSetting("daily_time", now - 86401);
    DailyLoginPanel* due = open(addMap());
    ASSERT_NE(due, nullptr);
    EXPECT_NE(due->getNextDailyCount(), -1);
    EXPECT_FALSE(due->getCountdown()->isVisible()) << "nothing to wait for";
}

// Pointers to the getters let one loop cover seven counters, each compared with its own value
// before the grant. The daily grant adds 1 and the general grant adds the 3 it is given, hence
// before + 4 at the end.
TEST_F(DailyLoginPanelTest, EachRewardKindFillsItsCounter) {
    struct Case {
        int type;
        int (UserData::*counter)() const;
    };
    const Case cases[] = {
        {kRewardSuperSight, &UserData::getSuperSightCount}, {kRewardSuperSwap, &UserData::getSuperSwapCount},
        {kRewardColourBubble, &UserData::getColorBubble},   {kRewardBadBoon, &UserData::getBadBoonCount},
        {kRewardDeath, &UserData::getDeathCount},           {kRewardParrot, &UserData::getParrotCount},
        {kRewardDarkPowers, &UserData::getDarkPowersCount},
    };
    MapLevelLayer* map = addMap();
    UserData* user = UserData::getInstance();
    for (const Case& c : cases) {
        const int before = (user->*c.counter)();
        map->grantDailyReward(c.type);
        EXPECT_EQ((user->*c.counter)(), before + 1) << c.type;
        map->grantReward(c.type, 3);
        EXPECT_EQ((user->*c.counter)(), before + 4) << c.type;
    }
    const int lightning = user->getLightningCount();
    map->grantDailyReward(kRewardLightning);
    EXPECT_EQ(user->getLightningCount(), lightning + 1);
    const int coins = user->getGoldCount();
    map->grantDailyReward(99);
    EXPECT_EQ(user->getGoldCount(), coins + kDailyCoins) << "an unknown kind gives the daily coins";
    // Starts at one life, so there is room for more. The amount of 3 is ignored for lives: the
    // count goes from 1 to 2.
    user->setLivesNum(1);
    map->updateLivesState();
    map->grantReward(kRewardLife, 3);
    EXPECT_EQ(user->getLivesNum(), 2) << "one life, not three";
}

}  // namespace
}  // namespace maptest

// The free-coins-and-more panel and the rewarded videos on the map: the free gift's clock and
// box, the drop refill, the video items' daily limits, the watch-video panel's rewards.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/LimitAdsNotice.h"
#include "game/map/FreeCoinsPanel.h"
#include "game/map/MapTestFixture.h"
#include "game/map/WatchVideoPanel.h"
#include "game/promo/NetTimeData.h"
#include "game/shop/PurchaseMailbox.h"

namespace maptest {
namespace {

constexpr auto kEnd = eng::Widget::TouchEventType::ENDED;

// Level 20 and 100 coins are the common start; the exact coin totals in the tests build on that
// 100.
class FreeCoinsPanelTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        UserData::getInstance()->setMaxLevelId(20);
        UserData::getInstance()->setLevelId(20);
        UserData::getInstance()->setGoldCount(100);
        setBoolSetting("firstBuildFull", true);
    }
    // Turns the seconds left into the stored start time. With 100 left of 7200, the stamp lies
    // 7100 seconds back; with 0 left it lies a full period back and the gift is ready. The check
    // is an EXPECT because ASSERT cannot be used in a function that returns a value.
    MapLevelLayer* openPanel(int giftSecondsLeft) {
        setIntSetting("free_coins_and_more_time", now() - (MapLevelLayer::kFreeCoinsSeconds - giftSecondsLeft));
        MapLevelLayer* map = addMap();
        map->showFreeCoinsAndMoreLayer();
        EXPECT_NE(map->getFreeCoinsPanel(), nullptr);
        return map;
    }
    // Tag 0 is the free gift, and tags 2 and 3 are the two video items, each with its own daily
    // counter.
    void tapItem(FreeCoinsPanel* panel, int tag) {
        panel->onBtnFreeCoinsAndMoreItem(panel->getItemButton(tag), eng::Widget::TouchEventType::ENDED);
    }
};

// The balance and the labels are checked apart: the 10 coins are in the user data right after the
// tap, while both labels show 110 only once the flight is over. Crediting at once means the reward
// does not depend on the animation reaching its end.
TEST_F(FreeCoinsPanelTest, TheFreeGiftPaysTenCoinsAndComesBackTwoHoursLater) {
    MapLevelLayer* map = openPanel(0);
    FreeCoinsPanel* panel = map->getFreeCoinsPanel();
    ASSERT_TRUE(panel->isGiftReady());
    const int tapped = now();
    tapItem(panel, 0);
    EXPECT_EQ(getIntSetting("free_coins_and_more_time", 0), tapped - 1) << "stamped a second back";
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 110) << "credited at once";
    EXPECT_TRUE(map->isAnimationBusy());
    runner.advance(2.5);
    EXPECT_FALSE(map->isAnimationBusy());
    EXPECT_EQ(map->getCoinLabel()->getString(), "110") << "the counter caught up";
    EXPECT_EQ(panel->getCoinLabel()->getString(), "110");
    tapItem(panel, 0);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 110) << "a tap during the countdown does nothing";
    // The stamp was set one second back, so 7198 seconds later 7199 of the 7200 have passed and
    // the countdown shows one second. The next second makes the gift ready, which pins the exact
    // end of the wait.
    passSeconds(7198);
    EXPECT_EQ(panel->getGiftCountdown()->getString(), "00:00:01");
    EXPECT_FALSE(panel->getItemButton(0)->isEnabled());
    passSeconds(1);
    EXPECT_TRUE(panel->getItemButton(0)->isEnabled());
    EXPECT_TRUE(panel->isGiftReady());
}

// Above zero the level follows 9 - left / 120 in whole numbers: 100 gives 9, 600 gives 4 and 1150
// gives 0. A finished countdown gives 10, not 9. With 1200 left the level is -1, and the label
// still shows 0.
TEST_F(FreeCoinsPanelTest, TheGiftBoxFillsOnceEveryTwoMinutesOfTheGiftsCountdown) {
    struct Case {
        int left, fill;
        const char* count;
    };
    // The box follows the gift's countdown even while the drop timer runs.
    setBoolSetting("bGiveDropFreeCountOldTime", true);
    setIntSetting("giveDropFreeCountOldTime", 1);
    for (const Case& c : {Case{0, 10, "10"}, Case{100, 9, "9"}, Case{600, 4, "4"}, Case{1150, 0, "0"}, Case{1200, -1, "0"}}) {
        MapLevelLayer* map = openPanel(c.left);
        EXPECT_EQ(map->getFreeCoinsPanel()->getFillLevel(), c.fill) << c.left;
        EXPECT_EQ(map->getFreeCoinsPanel()->getBoxCount()->getString(), c.count) << c.left;
        map->removeFromParent();
    }
}

// The stored time lies exactly one drop period back on the server clock, the earliest moment at
// which a drop is due. Opening the panel raises the count from 0 to 1 and moves the stamp to the
// present, so the same period is not paid twice.
TEST_F(FreeCoinsPanelTest, OpeningThePanelGivesAFreeDropDueOnTheServerClock) {
    const bool ready = NetTimeData::isReady;
    NetTimeData::isReady = true;
    const int serverNow = NetTimeData::getNetSecondsOfYear();
    setBoolSetting("bGiveDropFreeCountOldTime", true);
    setIntSetting("dropFreeCount", 0);
    setIntSetting("giveDropFreeCountOldTime", serverNow - MapLevelLayer::kFreeDropSeconds);
    MapLevelLayer* map = openPanel(100);
    EXPECT_EQ(getIntSetting("dropFreeCount", 0), 1);
    EXPECT_EQ(map->getFreeCoinsPanel()->getDropCount()->getString(), "1");
    EXPECT_EQ(getIntSetting("giveDropFreeCountOldTime", 0), serverNow) << "the drop timer restarts";
    // The flag is static, so it is put back for later tests. The checks above are EXPECTs, which
    // let the test reach this line even when one of them fails.
    NetTimeData::isReady = ready;
}

// With 19 watched the twentieth video is still requested; with 20 the limit notice opens instead.
// The two items are tested with separate keys, so the videos of one do not use up the other's
// allowance.
TEST_F(FreeCoinsPanelTest, EachVideoItemAllowsTwentyVideosADay) {
    struct Case {
        int tag;
        const char* key;
        int watched;
        bool requested;
    };
    for (const Case& c : {Case{2, "watchFreeCoinsVideoTime", 19, true}, Case{2, "watchFreeCoinsVideoTime", 20, false},
                          Case{3, "watchFreeCoinsVideoTime_2", 19, true}, Case{3, "watchFreeCoinsVideoTime_2", 20, false}}) {
        notifyVideoStatus(1);
        setIntSetting(c.key, c.watched);
        MapLevelLayer* map = openPanel(100);
        // Forgets what the map sent while it was opening, so the first message left belongs to the
        // tap.
        host->clear();
        tapItem(map->getFreeCoinsPanel(), c.tag);
        const std::vector<int> sent = messages();
        // The empty check has to come first, because front() on an empty vector is undefined.
        // Message 8 is what counts as the video request here.
        EXPECT_EQ(!sent.empty() && sent.front() == 8, c.requested) << c.key << " " << c.watched;
        EXPECT_EQ(map->isLimitNoticeOpen(), !c.requested) << c.key << " " << c.watched;
        map->removeFromParent();
        setIntSetting(c.key, 0);
    }
}

// A status of 0 means that no video is available. The tap then opens the same kind of notice as
// the daily limit, and asking for another one must leave the open notice in place.
TEST_F(FreeCoinsPanelTest, WithoutAVideoTheItemsOpenTheNoVideoNotice) {
    notifyVideoStatus(0);
    MapLevelLayer* map = openPanel(100);
    tapItem(map->getFreeCoinsPanel(), 2);
    ASSERT_TRUE(map->isLimitNoticeOpen());
    map->showLimitAdsLayer(1);  // a second notice while one is open is not made
    runner.advance(1);
    EXPECT_TRUE(map->isLimitNoticeOpen());
}

// The coin prize is random, so forty fixed seeds sample the range while a failure can still be
// repeated; the seed is printed with the range checks.
TEST_F(FreeCoinsPanelTest, AWatchedItemVideoOpensTheWatchPanelWithCoinsFourToThirty) {
    notifyVideoStatus(1);
    MapLevelLayer* map = openPanel(100);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        // Both counters go back to 0 in every round. Otherwise the fifth round would give the
        // colour bubble in place of coins, and after twenty rounds the daily limit would block the
        // tap.
        setIntSetting("upToTimes", 0);
        setIntSetting("watchFreeCoinsVideoTime", 0);
        tapItem(map->getFreeCoinsPanel(), 2);
        ASSERT_TRUE(map->isFreeCoinsVideoRequested());
        notifyVideoWatched();
        // The watched video is handled when the map's second passes, not inside the notification,
        // so the panel can be looked for only after this.
        passSeconds(1);
        ASSERT_NE(map->getWatchVideoPanel(), nullptr);
        EXPECT_EQ(getIntSetting("watchFreeCoinsVideoTime", 0), 1);
        EXPECT_GE(map->getVideoCoins(), 4) << seed;
        EXPECT_LE(map->getVideoCoins(), 30) << seed;
        EXPECT_EQ(map->getWatchVideoPanel()->getAmountLabel()->getString(), "+" + std::to_string(map->getVideoCoins()));
        map->removeWatchVideoLayer();
    }
    // Seed 1 is the state rand() has in a program that never calls srand, so the tests that follow
    // get the usual sequence.
    std::srand(1);
}

// Four videos are already counted, so this one is the fifth and fills the bar to 100%. The colour
// bubble is credited as the panel opens, before any tap on it.
TEST_F(FreeCoinsPanelTest, TheFifthVideoOfTheDayGivesAColourBubbleAndThenOnlyCloses) {
    notifyVideoStatus(1);
    UserData::getInstance()->setColorBubble(0);
    setIntSetting("upToTimes", 4);
    MapLevelLayer* map = openPanel(100);
    tapItem(map->getFreeCoinsPanel(), 2);
    notifyVideoWatched();
    passSeconds(1);
    WatchVideoPanel* panel = map->getWatchVideoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(UserData::getInstance()->getColorBubble(), 1);
    EXPECT_EQ(panel->getAmountLabel()->getString(), "+1");
    EXPECT_TRUE(panel->getColourIcon()->isVisible());
    EXPECT_EQ(map->getFreeCoinsPanel()->getProgressBar()->getPercent(), 100);
    const int coins = UserData::getInstance()->getGoldCount();
    // After the bubble, the button pays nothing: it moves the counter from 5 to 6 and brings the
    // close button back. The coins are compared with their value just before the tap.
    panel->onBtnWatchVideo(panel->getWatchButton(), kEnd);
    EXPECT_EQ(getIntSetting("upToTimes", 0), 6);
    EXPECT_TRUE(panel->getCloseButton()->isVisible());
    EXPECT_TRUE(panel->getCloseButton()->isEnabled());
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), coins) << "no coins for the fifth";
}

// No item was tapped, so no request is open when the video ends. The map pays nothing and opens no
// panel, but it still clears the watched mark, which otherwise could be taken for the answer to a
// later request.
TEST_F(FreeCoinsPanelTest, AVideoNothingAskedForPaysNothing) {
    MapLevelLayer* map = openPanel(100);
    notifyVideoWatched();
    passSeconds(1);
    EXPECT_EQ(map->getWatchVideoPanel(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 100);
    EXPECT_FALSE(isVideoWatched());
}

// Follows the ordinary coin prize to its end. The balance is raised within 0.4 s of the tap, while
// the close button returns only after the flight, so the panel is not closed under the moving
// coins.
TEST_F(FreeCoinsPanelTest, TheWatchPanelsCollectFliesItsCoins) {
    notifyVideoStatus(1);
    setIntSetting("upToTimes", 0);
    MapLevelLayer* map = openPanel(100);
    tapItem(map->getFreeCoinsPanel(), 2);
    notifyVideoWatched();
    passSeconds(1);
    WatchVideoPanel* panel = map->getWatchVideoPanel();
    ASSERT_NE(panel, nullptr);
    // The prize is random, so it is read from the map before collecting and the expected total is
    // worked out from it.
    const int prize = map->getVideoCoins();
    panel->onBtnWatchVideo(panel->getWatchButton(), kEnd);
    runner.advance(0.4);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 100 + prize);
    EXPECT_TRUE(map->isVideoCoinsCollected());
    runner.advance(2.5);
    EXPECT_TRUE(panel->getCloseButton()->isVisible()) << "the close comes back when the coins have landed";
    panel->onBtnWatchVideoClose(panel->getCloseButton(), kEnd);
    runner.advance(0.5);
    EXPECT_EQ(map->getWatchVideoPanel(), nullptr);
}

// The open request is dropped at the tap itself, while the panel is still closing; the panel is
// gone half a second later. Both are checked because a request that outlived its panel could still
// be answered by a video that ends afterwards.
TEST_F(FreeCoinsPanelTest, TheCloseButtonRemovesThePanelAndForgetsItsVideos) {
    notifyVideoStatus(1);
    MapLevelLayer* map = openPanel(100);
    tapItem(map->getFreeCoinsPanel(), 2);
    FreeCoinsPanel* panel = map->getFreeCoinsPanel();
    panel->onBtnCloseFreeCoinsAndMore(panel->getCloseButton(), kEnd);
    EXPECT_FALSE(map->isFreeCoinsVideoRequested());
    runner.advance(0.5);
    EXPECT_EQ(map->getFreeCoinsPanel(), nullptr);
}

}  // namespace
}  // namespace maptest

/*
 * Plays the star box and the level box on a real map layer and checks what is stored before and
 * after each tap on their shared popup. A new win's stars are added to the box count when the map
 * opens, and 20 of them pay for a box, but only at the collect. The level box has targets ten
 * levels apart and an hour's countdown, which can be waited out, cut by videos or skipped for
 * coins. UserData, the settings and the popup's static instance outlive a map layer, so the tests
 * set them up before opening a map and use a second map to show what is kept.
 */
#include <gtest/gtest.h>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/common/GameLayout.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/BuildLayer.h"
#include "game/map/MapTestFixture.h"
#include "game/map/TreasureBoxLayer.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

using maptest::MapTest;

constexpr auto kEnded = eng::Widget::TouchEventType::ENDED;

// The star box and the level box on a real map, with their popup; the clock is the engine's.
class MapBoxesTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        UserData* user = UserData::getInstance();
        user->setLevelId(16);
        user->setMaxLevelId(16);
        user->setLivesNum(5);
        user->setOldTime(now());
        // The gold checks below count from these 100 coins unless a test sets its own amount.
        user->setGoldCount(100);
        setBoolSetting("firstBuildFull", true);
        setBoolSetting("bEnjoy", true);
    }
    void TearDown() override {
        // The popup and the build layer are static instances. Left alive, they would carry an open
        // box or old state into the next test.
        TreasureBoxLayer::destroyInstance();
        BuildLayer::destroyInstance();
        MapTest::TearDown();
    }
    MapLevelLayer* openMap() {
        MapLevelLayer* map = addMap();
        // Two frames run before the map is handed out, so the tests look at it after its first
        // updates.
        runner.runFrames(2);
        return map;
    }
    // The level just won (the highest reached minus one) had `stars`.
    void winLevelWithStars(int stars) {
        UserData* user = UserData::getInstance();
        user->setLevelStarCount(stars, user->getMaxLevelId() - 1);
        // This flag marks the win as new. Stars stored without it stay out of the box, and the map
        // clears it once it has counted them.
        setBoolSetting("bCreateBoxStar", true);
    }
    // The same handler is called twice: the first call opens the box, the second collects the
    // reward. The waits let the popup's animations end in between, and the last one lets it close.
    // A failed ASSERT leaves only this helper, so the caller's checks still run.
    void collectStarBox(MapLevelLayer* map) {
        TreasureBoxLayer* box = map->getTreasureBoxLayer();
        ASSERT_NE(box, nullptr);
        runner.advance(1.5);
        box->onBtnClaimTouch(nullptr, kEnded);  // opens the box, like a tap on it
        runner.advance(3.0);
        box->onBtnClaimTouch(nullptr, kEnded);
        runner.advance(1.5);
    }
};

TEST_F(MapBoxesTest, AWinsStarsAreStoredAtOnceAndFlyIntoTheBox) {
    struct Case {
        int before, stars;
    };
    // 18 + 3 = 21 passes the 20 a box needs, so the label stops at "20/20" while the stored and
    // shown counts are 21. The other cases stay below, such as 3 + 2 = 5, shown as "5/20".
    for (const Case c : {Case{3, 0}, Case{3, 1}, Case{3, 2}, Case{3, 3}, Case{18, 3}}) {
        UserData::getInstance()->setBoxStarNum(c.before);
        winLevelWithStars(c.stars);
        MapLevelLayer* map = openMap();
        // The full sum is stored before any star has flown, so leaving the map during the flight
        // cannot lose stars. The animation only brings the shown count up to it.
        EXPECT_EQ(UserData::getInstance()->getBoxStarNum(), c.before + c.stars) << c.stars;
        EXPECT_FALSE(getBoolSetting("bCreateBoxStar", 0));
        EXPECT_EQ(map->getLevelStarsToFly(), c.stars);
        EXPECT_EQ(map->isAnimationBusy(), c.stars > 0);
        runner.advance(4.0);
        EXPECT_FALSE(map->isAnimationBusy());
        EXPECT_EQ(map->getStarBoxShown(), c.before + c.stars);
        const bool full = c.before + c.stars >= 20;
        EXPECT_EQ(map->getStarBoxFull()->isVisible(), full);
        EXPECT_EQ(map->getStarBoxLabel()->getString(), full ? "20/20" : std::to_string(c.before + c.stars) + "/20");
        map->removeFromParent();
        runner.runFrames(1);
    }
}

TEST_F(MapBoxesTest, ALevelWonAgainFliesNoStars) {
    UserData::getInstance()->setBoxStarNum(5);
    // Level 15 is the level just won for a highest level of 16, but bCreateBoxStar is not set, so
    // its three stars do not count again.
    UserData::getInstance()->setLevelStarCount(3, 15);
    MapLevelLayer* map = openMap();
    EXPECT_EQ(map->getLevelStarsToFly(), 0);
    EXPECT_EQ(UserData::getInstance()->getBoxStarNum(), 5);
    EXPECT_FALSE(map->isAnimationBusy());
}

TEST_F(MapBoxesTest, FortyFiveStarsOpenABoxPaidForWhenItIsCollected) {
    UserData* user = UserData::getInstance();
    // Enough for two boxes with 5 left over. The tap takes 20 off the display only, and 45 - 20 =
    // 25 is still a full bar. The stored count follows at the collect.
    user->setBoxStarNum(45);
    MapLevelLayer* map = openMap();
    EXPECT_TRUE(map->getStarBoxFull()->isVisible());
    map->onBtnStarBoxTouch(nullptr, kEnded);
    EXPECT_EQ(map->getStarBoxLabel()->getString(), "20/20") << "25 left, shown as a full box";
    EXPECT_FLOAT_EQ(map->getStarBoxPercent(), 100);
    EXPECT_FALSE(map->getStarBoxFull()->isVisible());
    EXPECT_FALSE(map->getStarBoxArrow()->isVisible());
    ASSERT_NE(map->getTreasureBoxLayer(), nullptr);
    EXPECT_EQ(map->getTreasureBoxLayer()->getShownMode(), static_cast<int>(TreasureBoxMode::StarBoxOpen));
    EXPECT_EQ(user->getBoxStarNum(), 45) << "nothing is taken before the collect";
    EXPECT_EQ(user->getBoxOpenTimes(), 0);
    // Read here because the fixture sets no booster count; the check below is for one more than
    // this.
    const int boosters = user->getColorBubble();
    collectStarBox(map);
    EXPECT_EQ(user->getBoxStarNum(), 25);
    EXPECT_EQ(user->getBoxOpenTimes(), 1);
    EXPECT_EQ(user->getGoldCount(), 100 + 12 + 11) << "row 0";
    EXPECT_EQ(user->getColorBubble(), boosters + 1) << "row 0's booster is kind 4, the colour bubble";
    EXPECT_EQ(map->getTreasureBoxLayer(), nullptr);
}

TEST_F(MapBoxesTest, AKillBetweenTheTapAndTheCollectLosesNoBox) {
    UserData* user = UserData::getInstance();
    user->setBoxStarNum(20);
    MapLevelLayer* map = openMap();
    map->onBtnStarBoxTouch(nullptr, kEnded);
    runner.advance(2.0);
    // Opens the box without collecting it. Stars, box count and gold must still be untouched at
    // this point.
    map->getTreasureBoxLayer()->onBoxOpenTouch(nullptr, kEnded);
    runner.advance(1.0);
    // The process dies here; the next start finds the box still full.
    EXPECT_EQ(user->getBoxStarNum(), 20);
    EXPECT_EQ(user->getBoxOpenTimes(), 0);
    EXPECT_EQ(user->getGoldCount(), 100);
    map->removeFromParent();
    // Removing the map and the popup instance stands in for the restart. UserData stays as it was,
    // as if loaded again.
    TreasureBoxLayer::destroyInstance();
    runner.runFrames(1);
    map = openMap();
    EXPECT_TRUE(map->getStarBoxFull()->isVisible());
    map->onBtnStarBoxTouch(nullptr, kEnded);
    EXPECT_EQ(map->getTreasureBoxLayer()->getShownMode(), static_cast<int>(TreasureBoxMode::StarBoxOpen));
    EXPECT_EQ(map->getTreasureBoxLayer()->getRowIndex(), 0) << "the same box, row 0";
}

TEST_F(MapBoxesTest, BoxesPastTheTableShowAndGrantTheLastRow) {
    UserData* user = UserData::getInstance();
    // Row 149 is the last one in the table, and the count of opened boxes picks the row. After the
    // collect the count stays at 149 instead of growing, so later boxes keep getting this row. Its
    // coins are 16 + 18 = 34.
    user->setBoxOpenTimes(149);
    user->setBoxStarNum(20);
    MapLevelLayer* map = openMap();
    map->onBtnStarBoxTouch(nullptr, kEnded);
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    runner.advance(1.5);
    box->onBoxOpenTouch(nullptr, kEnded);
    EXPECT_EQ(box->getRowIndex(), 149);
    EXPECT_TRUE(box->getSlotIcon(2, 3)->isVisible());
    EXPECT_EQ(box->getSlotAmount(1)->getString(), "+16");
    EXPECT_EQ(box->getSlotAmount(3)->getString(), "+18");
    runner.advance(3.0);
    box->onBtnClaimTouch(nullptr, kEnded);
    runner.advance(1.5);
    EXPECT_EQ(user->getBoxOpenTimes(), 149);
    EXPECT_EQ(user->getGoldCount(), 100 + 34);
}

TEST_F(MapBoxesTest, BelowTwentyTheStarBoxOnlyPreviews) {
    UserData::getInstance()->setBoxStarNum(7);
    MapLevelLayer* map = openMap();
    map->onBtnStarBoxTouch(nullptr, kEnded);
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getMainPanel()->isVisible());
    EXPECT_FALSE(box->getOpenPanel()->isVisible());
    // On the bare map this key would open the settings, so a closed settings panel shows that the
    // popup holds the key back.
    map->onKeyReleased(eng::KeyCode::Back, nullptr);
    EXPECT_FALSE(map->isSettingOpen()) << "the Back key waits while the box popup shows";
    box->onBtnCloseTouch(nullptr, kEnded);
    runner.advance(0.5);
    EXPECT_EQ(map->getTreasureBoxLayer(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getBoxStarNum(), 7);
}

TEST_F(MapBoxesTest, TheHighestLevelSetsTheLevelBoxTarget) {
    struct Case {
        int maxLevel, index;
    };
    // Mostly the level divided by ten and rounded down: 9 gives 0, 10 gives 1, 57 gives 5. The
    // exception is 840, which still gives 83 and not 84; 841 is the first level to give 84.
    for (const Case c : {Case{9, 0}, Case{10, 1}, Case{57, 5}, Case{839, 83}, Case{840, 83}, Case{841, 84}}) {
        UserData::getInstance()->setMaxLevelId(c.maxLevel);
        // Reset for each case, so the index found below comes from this level and not from the
        // case before.
        setIntSetting("openBoxLevelIndex", 0);
        MapLevelLayer* map = openMap();
        map->updateLevelBoxTarget();
        EXPECT_EQ(getIntSetting("openBoxLevelIndex", -1), c.index) << c.maxLevel;
        map->removeFromParent();
    }
}

TEST_F(MapBoxesTest, VideosTakeHalfAnHourOffTheCountdown) {
    notifyVideoStatus(1);
    UserData::getInstance()->setMaxLevelId(20);
    // Marks the free first opening as used, so the box has to be waited for, paid for or shortened
    // by a video.
    setBoolSetting("bFirstLevelOpen", true);
    MapLevelLayer* map = openMap();
    map->startLevelBox();
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getShownMode(), static_cast<int>(TreasureBoxMode::LevelBox));
    // The countdown is 3,600 s: after 1,200 s there are 2,400 left, and the video takes off 1,800,
    // which leaves 600 s or "00:10:00".
    passSeconds(20 * 60);  // 40 minutes left
    box->onBtnVideoOpenTouch(nullptr, kEnded);
    notifyVideoWatched();
    // The popup notices the watched video while time runs, not inside notifyVideoWatched, so the
    // checks need this short wait.
    runner.advance(0.1);
    EXPECT_EQ(box->getTimerText()->getString(), "00:10:00");
    // getBOpenBox is true while the countdown runs and the box is still closed; opening the box
    // turns it false.
    EXPECT_TRUE(UserData::getInstance()->getBOpenBox());
    EXPECT_TRUE(box->getCoinButton()->isVisible()) << "still closed";
    EXPECT_FALSE(isVideoWatched()) << "the popup took the video";
}

TEST_F(MapBoxesTest, AVideoWithTwentyMinutesLeftOpensTheBox) {
    notifyVideoStatus(1);
    UserData::getInstance()->setMaxLevelId(20);
    setBoolSetting("bFirstLevelOpen", true);
    MapLevelLayer* map = openMap();
    map->startLevelBox();
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    // 3,600 - 2,400 leaves 1,200 s, less than the 1,800 s a video is worth, so the box opens at
    // once instead of the time going below zero.
    passSeconds(40 * 60);
    box->onBtnVideoOpenTouch(nullptr, kEnded);
    notifyVideoWatched();
    runner.advance(0.1);
    EXPECT_FALSE(UserData::getInstance()->getBOpenBox());
    EXPECT_FALSE(box->getCoinButton()->isVisible());
    // The target is marked as opened before the claim, but the 60 coins come only with the claim:
    // 100 + 60 = 160.
    EXPECT_TRUE(getBoolSetting("openBoxLevel_20", 0));
    runner.advance(2.0);
    box->onBtnClaimTouch(nullptr, kEnded);
    runner.advance(1.5);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 160);
    EXPECT_EQ(map->getTreasureBoxLayer(), nullptr);
}

TEST_F(MapBoxesTest, TheFirstLevelBoxOpensFreeThenThirtyCoins) {
    UserData* user = UserData::getInstance();
    user->setMaxLevelId(20);
    MapLevelLayer* map = openMap();
    map->startLevelBox();
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    EXPECT_TRUE(box->getFreeCaption()->isVisible());
    // The coin button also does the free opening. It takes no coins the first time and sets
    // bFirstLevelOpen, which makes the next box cost 30.
    box->onBtnCoinOpenTouch(nullptr, kEnded);
    EXPECT_TRUE(getBoolSetting("bFirstLevelOpen", 0));
    EXPECT_EQ(user->getGoldCount(), 100);
    runner.advance(2.0);
    box->onBtnClaimTouch(nullptr, kEnded);
    runner.advance(1.5);
    EXPECT_EQ(user->getGoldCount(), 160);

    user->setMaxLevelId(30);
    // One coin short: the tap opens the store and neither takes coins nor opens the box. With
    // exactly 30 the same tap opens it and leaves 0, since this box's reward is not claimed here.
    user->setGoldCount(29);
    map->startLevelBox();
    box = map->getTreasureBoxLayer();
    EXPECT_FALSE(box->getFreeCaption()->isVisible());
    box->onBtnCoinOpenTouch(nullptr, kEnded);
    EXPECT_NE(map->getStoreCoinsLayer(), nullptr) << "29 coins: the store";
    EXPECT_TRUE(user->getBOpenBox()) << "the box stays closed";
    user->setGoldCount(30);
    box->onBtnCoinOpenTouch(nullptr, kEnded);
    EXPECT_EQ(user->getGoldCount(), 0);
    EXPECT_FALSE(user->getBOpenBox());
}

TEST_F(MapBoxesTest, ALevelBoxWhoseHourEndedStaysClaimable) {
    UserData* user = UserData::getInstance();
    user->setMaxLevelId(20);
    setBoolSetting("bFirstLevelOpen", true);
    MapLevelLayer* map = openMap();
    map->startLevelBox();
    // Closing the popup does not stop the countdown; it goes on with its timer on the map.
    map->getTreasureBoxLayer()->onBtnCloseTouch(nullptr, kEnded);
    runner.advance(0.5);
    ASSERT_EQ(map->getTreasureBoxLayer(), nullptr);
    passSeconds(30);
    EXPECT_TRUE(map->getLevelBoxTimer()->isVisible());
    // 30 + 3,600 s is past the hour. The timer goes and getBOpenBox turns false although nobody
    // opened the box, so that flag alone cannot tell a waiting box from a collected one.
    passSeconds(3600);
    EXPECT_FALSE(map->getLevelBoxTimer()->isVisible());
    EXPECT_TRUE(map->getLevelBoxButton()->isVisible());
    EXPECT_FALSE(user->getBOpenBox());
    // A new map scene (a level played meanwhile) still has it.
    map->removeFromParent();
    // The waiting box has to be found again from stored state, since the layer that ran the
    // countdown is gone.
    map = openMap();
    map->onBtnLevelBoxTouch(nullptr, kEnded);
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr) << "the button opens the waiting box, not the next target's panel";
    EXPECT_EQ(map->getLevelBoxPanel(), nullptr);
    EXPECT_TRUE(box->isOpenFree());
    EXPECT_TRUE(box->getFreeCaption()->isVisible());
    // The hour has been waited out, so the coin button opens the box without taking the 30 coins.
    box->onBtnCoinOpenTouch(nullptr, kEnded);
    EXPECT_EQ(user->getGoldCount(), 100) << "free";
    runner.advance(2.0);
    box->onBtnClaimTouch(nullptr, kEnded);
    runner.advance(1.5);
    EXPECT_EQ(user->getGoldCount(), 160);
    runner.advance(3.0);  // the coins land
    map->onBtnLevelBoxTouch(nullptr, kEnded);
    EXPECT_EQ(map->getTreasureBoxLayer(), nullptr);
    EXPECT_NE(map->getLevelBoxPanel(), nullptr) << "collected: the next target's panel";
}

TEST_F(MapBoxesTest, ANewTargetReachedWhileAnEndedBoxWaitsIsNotSkipped) {
    UserData* user = UserData::getInstance();
    user->setMaxLevelId(20);
    setBoolSetting("bFirstLevelOpen", true);
    MapLevelLayer* map = openMap();
    map->startLevelBox();
    map->getTreasureBoxLayer()->onBtnCloseTouch(nullptr, kEnded);
    runner.advance(0.5);
    passSeconds(3601);
    // levelBoxReady is the stored sign that the hour is over and the box still waits to be
    // collected.
    ASSERT_TRUE(getBoolSetting("levelBoxReady", 0));
    user->setMaxLevelId(31);  // ten more levels before the box was collected
    map->startLevelBox();     // the arrival chooser finds target 30 reached
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(user->getBOpenBox()) << "the waiting box first, no new countdown";
    EXPECT_TRUE(box->isOpenFree());
    box->onBtnCoinOpenTouch(nullptr, kEnded);
    runner.advance(2.0);
    box->onBtnClaimTouch(nullptr, kEnded);
    runner.advance(1.5);
    EXPECT_EQ(user->getGoldCount(), 160);
    EXPECT_TRUE(getBoolSetting("openBoxLevel_20", 0));
    EXPECT_FALSE(getBoolSetting("openBoxLevel_30", 0));
    // The target is (index + 1) * 10, so 2 stands for level 30. Had the call made while the box
    // waited moved the index on, target 30 would have been lost. Only the next startLevelBox moves
    // it to 3, together with starting the countdown.
    EXPECT_EQ(getIntSetting("openBoxLevelIndex", -1), 2) << "target 30 is still the one due";
    map->startLevelBox();
    EXPECT_TRUE(user->getBOpenBox()) << "its countdown runs now";
    EXPECT_EQ(getIntSetting("openBoxLevelIndex", -1), 3);
}

TEST_F(MapBoxesTest, ATapOnTheLevelBoxGrantsNothing) {
    UserData::getInstance()->setMaxLevelId(20);
    MapLevelLayer* map = openMap();
    map->startLevelBox();
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    runner.advance(1.0);
    // The tap that opens a star box must not open a level box, which would skip its wait and its
    // price. The count of opened boxes stays at 0 too, as it picks the star box's reward row.
    box->onBoxOpenTouch(nullptr, kEnded);
    EXPECT_FALSE(box->isBoxOpened());
    EXPECT_EQ(UserData::getInstance()->getBoxOpenTimes(), 0);
}

TEST_F(MapBoxesTest, TheProgressPanelShowsTheWayToTheTarget) {
    UserData* user = UserData::getInstance();
    user->setMaxLevelId(57);
    // Index 5 makes level 60 the target, and 57 / 60 fills the bar to 95 percent.
    setIntSetting("openBoxLevelIndex", 5);
    MapLevelLayer* map = openMap();
    map->onBtnLevelBoxTouch(nullptr, kEnded);
    eng::Node* panel = map->getLevelBoxPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dynamic_cast<eng::Text*>(findLayoutChild(panel, "txt_bar"))->getString(), "57 / 60");
    EXPECT_FLOAT_EQ(dynamic_cast<eng::LoadingBar*>(findLayoutChild(panel, "star_progress"))->getPercent(), 95);
    EXPECT_EQ(dynamic_cast<eng::Text*>(findLayoutChild(panel, "txt_progress_title"))->getString(), "Reach level 60");
    map->onBtnLevelBoxCloseTouch(nullptr, kEnded);
    map->onBtnLevelBoxCloseTouch(nullptr, kEnded);  // a second tap while it closes does nothing
    runner.advance(0.5);
    EXPECT_EQ(map->getLevelBoxPanel(), nullptr);
}

}  // namespace

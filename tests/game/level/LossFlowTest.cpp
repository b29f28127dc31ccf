/*
 * Covers what follows a lost level, in two groups. LossFlowTest enters a level and follows the HUD
 * from the game-over box or the breaking heart to the lost screen and its retry button.
 * LossOffersTest calls LossOffers::decide directly, without a level, and checks which offer flags
 * and counters it leaves in the settings. Both depend on stored values, so cases that need a clean
 * start call freshStore first.
 */
#include <gtest/gtest.h>

#include "game/common/TimeStamp.h"
#include "game/level/LevelEndTest.h"
#include "game/level/LossOffers.h"

namespace levelendtest {
namespace {

class LossFlowTest : public LevelEndTest {};

TEST_F(LossFlowTest, EverySixthPassThroughTheBoxOffersThePlanetGift) {
    struct Case {
        int loseTimes;
        bool gift;
        int after;
    };
    // The stored count rises by one per pass until it would reach six: 0 becomes 1, 4 becomes 5,
    // and 5 brings the gift and goes back to 0.
    for (const Case& c : {Case{0, false, 1}, Case{4, false, 5}, Case{5, true, 0}}) {
        freshStore();
        setIntSetting("loseTimes", c.loseTimes);
        enterLevel(30);
        hud->showGameOverBox();
        EXPECT_EQ(getIntSetting("ConsecutiveVictories", -1), 0);
        // The box needs 2.3 + 0.92 seconds; the extra 0.1 puts the checks just past its end.
        runner.advance(2.3 + 0.92 + 0.1);
        EXPECT_EQ(getIntSetting("loseTimes", -1), c.after) << c.loseTimes;
        EXPECT_EQ(hud->isGiftOfferShown(), c.gift);
        // The gift holds the loss flow back: lossFlowStarted stays false until the offer is
        // closed, while without a gift it is already true here.
        EXPECT_EQ(hud->lossFlowStarted, !c.gift);
        if (c.gift) {
            runner.advance(5);
            EXPECT_EQ(level->loseLayer, nullptr);  // the offer waits for its close button
            // Clearing the host's record leaves only the message sent by the buy button, so the
            // list can be compared with exactly one 65.
            host->clear();
            dialogtest::DialogTest::press(hud, &PropLayer::onBtnPlanetGiftBuyTouch, hud->planetGiftBuyButton);
            EXPECT_EQ(messages(), std::vector<int>{65});
            hud->onBtnPlanetGiftCloseTouch(nullptr, eng::Widget::TouchEventType::ENDED);
            // The second close arrives while the offer is still closing and must not upset the
            // single start of the loss flow.
            hud->onBtnPlanetGiftCloseTouch(nullptr, eng::Widget::TouchEventType::ENDED);
            runner.advance(0.4);
            EXPECT_FALSE(hud->isGiftOfferShown());
            EXPECT_TRUE(hud->lossFlowStarted);
        }
        runner.advance(2);
        ASSERT_NE(level->loseLayer, nullptr) << c.loseTimes;
        EXPECT_TRUE(level->loseLayer->isVisible());
    }
}

TEST_F(LossFlowTest, UnlimitedLivesSkipTheBreakingHeart) {
    UserData::getInstance()->setMaxLevelId(5);  // from level 3 on the level end reaches the host as 3
    setIntSetting("lives_type", 3);
    enterLevel(30);
    hud->showLoseLife();
    ASSERT_NE(level->loseLayer, nullptr);
    // With lives_type 3 the lost screen exists as soon as showLoseLife returns, without advancing
    // the clock, and no heart node was made.
    EXPECT_EQ(hud->loseLifeHeart, nullptr);
    EXPECT_EQ(messages(), (std::vector<int>{21, 20, 3}));
}

TEST_F(LossFlowTest, TheLostLevelKeepsItsOwnRescueCount) {
    // Level 0 is the lowest index and has no level before it, so the neighbour check below runs
    // for 7 only, where level 6 must keep a count of 0.
    for (int levelId : {0, 7}) {
        freshStore();
        UserData::getInstance()->setMaxLevelId(5);
        enterLevel(levelId);
        level->bubbleLayer->normalBubbleSubPandaCount = 3;
        level->showLoseLayer();
        level->showLoseLayer();  // a second call changes nothing
        EXPECT_EQ(UserData::getInstance()->getLevelBabiesCount(levelId), 3) << levelId;
        if (levelId > 0) {
            EXPECT_EQ(UserData::getInstance()->getLevelBabiesCount(levelId - 1), 0);
        }
        // The list holds a single 3 although showLoseLayer ran twice, so the repeat sends nothing
        // to the host.
        EXPECT_EQ(messages(), (std::vector<int>{21, 20, 3}));
    }
}

TEST_F(LossFlowTest, RetryFromTheLostScreenReplaysThroughTheLevelScene) {
    enterLevel(30);
    level->showLoseLayer();
    dialogtest::DialogTest::press(level->loseLayer, &GameLoseLayer::onBtnRetryTouch, level->loseLayer->getRetryButton());
    runner.advance(0.6);
    // Either back type is accepted, but the loading scene's target must be kTargetMap in both
    // cases.
    EXPECT_TRUE(gameBackType == 5 || gameBackType == 3);
    LoadingLayer* loading = loadingScene();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), kTargetMap);
}

// Each call to lose stands for one lost level. State builds up in the settings between calls
// unless the test resets the store.
class LossOffersTest : public dialogtest::DialogTest {
protected:
    void lose(int levelIndex, bool unlimited = false) { LossOffers::decide(levelIndex, unlimited); }
};

TEST_F(LossOffersTest, SpecialOfferFollowsItsLevelThresholds) {
    struct Case {
        int position, level;
        bool shows;
    };
    // Each position has its own lowest level: position 0 refuses 19 and takes 20, position 9
    // refuses 229 and takes 230, position 10 refuses 259 and takes 260. A showing moves the
    // position on by one; a refusal leaves it alone.
    for (const Case& c : {Case{0, 19, false}, Case{0, 20, true}, Case{8, 200, true}, Case{9, 229, false},
                          Case{9, 230, true}, Case{10, 259, false}, Case{10, 260, true}}) {
        freshStore();
        setIntSetting("levelIdLimitPos_", c.position);
        lose(c.level);
        EXPECT_EQ(getBoolSetting("bShowSpecialLimitedOfferLayer", 0), c.shows) << c.position << " " << c.level;
        EXPECT_EQ(getIntSetting("levelIdLimitPos_", -1), c.position + (c.shows ? 1 : 0));
        if (c.shows) {
            EXPECT_EQ(UserData::getInstance()->getSpecialLimitedOfferOldTime(), getTimeStampSeconds());
        }
    }
    // The store still holds the last case, with position 11 and its offer flag set. A far higher
    // level must not move the position while that flag is pending.
    lose(500);  // pending already: not again
    EXPECT_EQ(getIntSetting("levelIdLimitPos_", -1), 11);
}

TEST_F(LossOffersTest, ColourBubbleOfferFollowsTheLossThresholds) {
    struct Case {
        int failedTimes, index;
        bool shows;
    };
    // The count is compared before this loss is added: a stored 5 at index 0 shows the offer and
    // is then saved as 6. Index 4 needs 105 and index 5 needs 145. The count grows on every loss,
    // the index only on a showing.
    for (const Case& c : {Case{5, 0, true}, Case{4, 0, false}, Case{104, 4, false}, Case{105, 4, true},
                          Case{145, 5, true}, Case{144, 5, false}}) {
        freshStore();
        setIntSetting("failedTimes", c.failedTimes);
        setIntSetting("failedTimesIndex", c.index);
        lose(3);
        EXPECT_EQ(getBoolSetting("bShowColorBubbleLayer", 0), c.shows) << c.failedTimes << " " << c.index;
        EXPECT_EQ(getIntSetting("failedTimesIndex", -1), c.index + (c.shows ? 1 : 0));
        EXPECT_EQ(getIntSetting("failedTimes", -1), c.failedTimes + 1);
    }
}

TEST_F(LossOffersTest, CoinsAndBoosterShowOnEverySecondQualifyingLoss) {
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        setBoolSetting("bShowCoinsAndBoosterLayer", false);
        // The levels run 25, 25, 45, 45. The first loss of each pair only counts and the second
        // shows, so the flag is cleared before every call to tell a new showing from an old one.
        lose(i < 2 ? 25 : 45);
        shown.push_back(getBoolSetting("bShowCoinsAndBoosterLayer", 0));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    setBoolSetting("bShowCoinsAndBoosterLayer", false);
    lose(64);  // the bar is at 65 after two showings
    lose(64);
    EXPECT_FALSE(getBoolSetting("bShowCoinsAndBoosterLayer", 0));
}

TEST_F(LossOffersTest, StarterPacksComeOnTheirLossCounts) {
    struct Case {
        int failedTimes, level;
        bool starter, small;
    };
    // The two flags are independent: 21 failed times at level 49 sets both, 10 sets only the small
    // pack, and 1 or 11 only the starter pack.
    for (const Case& c : {Case{1, 10, true, false}, Case{11, 10, true, false}, Case{12, 10, false, false},
                          Case{10, 10, false, true}, Case{21, 49, true, true}, Case{32, 50, false, false}}) {
        freshStore();
        setIntSetting("failedTimes", c.failedTimes);
        lose(c.level);
        EXPECT_EQ(getBoolSetting("bShowStarterPackLayer", 0), c.starter) << c.failedTimes;
        EXPECT_EQ(getBoolSetting("bShowSmallStarterPackLayer", 0), c.small) << c.failedTimes;
    }
}

TEST_F(LossOffersTest, LivesAndBirdBundlesNeedTheirConditions) {
    // Having no lives is not enough. Index 27 is refused, 28 is refused with unlimited lives, and
    // 28 without them shows the bundle.
    UserData::getInstance()->setLivesNum(0);
    lose(27);
    EXPECT_FALSE(getBoolSetting("bShowLivesBundleLayer", 0));
    lose(28, true);  // not with unlimited lives
    EXPECT_FALSE(getBoolSetting("bShowLivesBundleLayer", 0));
    lose(28);
    EXPECT_TRUE(getBoolSetting("bShowLivesBundleLayer", 0));
    EXPECT_EQ(getIntSetting("showLivesBundleTimes", -1), 1);

    freshStore();
    lose(20);
    EXPECT_EQ(getIntSetting("showBirdBundleFailedTimes", -1), -1);  // below level 22 nothing counts
    lose(21);
    // The first counted loss leaves 2 in the setting, not 1. The next one shows the bundle and
    // puts the count back to 0.
    EXPECT_EQ(getIntSetting("showBirdBundleFailedTimes", -1), 2);
    lose(21);
    EXPECT_TRUE(getBoolSetting("bShowBirdBundleLayer", 0));
    EXPECT_TRUE(getBoolSetting("bFirstshowBirdBundle", 0));
    EXPECT_EQ(getIntSetting("showBirdBundleFailedTimes", -1), 0);
}

}  // namespace
}  // namespace levelendtest

/*
 * Builds a whole GameScene for each test and checks what it does to state outside itself: the
 * global gameType, gameSceneType and gameBackType, the settings store, the UserData singleton and
 * the Director's running scene. Tests either call UpdateVar() with a chosen time step or let the
 * runner advance frames, then read the outcome from propLayer and bubbleLayer. levelRunning stays
 * false until onShowToolAni(), so tests that need running play call it first. Where a test loops
 * over cases, each starts with freshStore() and ends by detaching the level or replacing its
 * scene, as stored values outlive a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LevelSceneFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/app/LoadingLayer.h"
#include "game/board/BubbleLayer.h"
#include "game/common/UserData.h"
#include "game/shop/PurchaseMailbox.h"

namespace level_test {
namespace {

class GameSceneSetUpTest : public LevelSceneFixture {};

TEST_F(GameSceneSetUpTest, SetUpAnnouncesTheLevelAndTakesTheScenesPlace) {
    // Seeded with a non-zero value so that the check for 0 below proves the set-up resets it.
    gameBackType = 7;
    GameScene* level = makeLevel();
    ASSERT_NE(level, nullptr);
    // Comparing the whole vector pins the count too: message 201 goes out once and nothing else
    // does.
    EXPECT_EQ(messages(), (std::vector<int>{201}));
    EXPECT_EQ(gameType, 2);
    EXPECT_EQ(gameSceneType, 2);
    EXPECT_EQ(gameBackType, 0);
    EXPECT_EQ(level->propLayer->getParent(), level);
    EXPECT_EQ(level->propLayer->getLocalZOrder(), 2);
    ASSERT_NE(level->bubbleLayer, nullptr);
    EXPECT_EQ(level->bubbleLayer->getParent(), level);
    EXPECT_EQ(level->settingLayer->getParent(), level);
    EXPECT_EQ(level->settingLayer->levelScene, level);
    EXPECT_FALSE(level->levelRunning);
    EXPECT_FALSE(level->playerSkeleton->isVisible());
    EXPECT_FALSE(level->gameBox->isVisible());
    ASSERT_NE(level->bannerTitle, nullptr);
    EXPECT_EQ(level->bannerTitle->getString(), "You got");
}

TEST_F(GameSceneSetUpTest, EnteringALevelStakesOneLifeUnlessLivesAreUnlimited) {
    struct Case {
        int livesType, lives, maxLives, expected;
    };
    // Types 0, 1 and 6 pay one life and stop at 0, so 5 becomes 4 and 0 stays 0. Types 2 and 5
    // ignore the stored count and end at the maximum: 1 of 5 reads 5, and 0 of 7 reads 7.
    const Case cases[] = {
        {0, 5, 5, 4}, {0, 2, 5, 1}, {0, 1, 5, 0}, {0, 0, 5, 0}, {1, 3, 5, 2},
        {2, 1, 5, 5}, {5, 0, 7, 7}, {6, 3, 5, 2},
    };
    for (const Case& c : cases) {
        freshStore();
        // The settings go in before makeLevel(), because the life is staked while the level is
        // built; no frame or start of play is needed for it.
        setIntSetting("lives_type", c.livesType);
        setIntSetting("livesNum", c.lives);
        setIntSetting("maxLivesNum", c.maxLives);
        GameScene* level = makeLevel();
        EXPECT_EQ(UserData::getInstance()->getLivesNum(), c.expected) << "type " << c.livesType << " lives " << c.lives;
        level->removeFromParent();
        runner.stepFrame();
    }
}

TEST_F(GameSceneSetUpTest, AStoredLevelOutsideTheTableIsBroughtIntoIt) {
    // Indexes run from 0 to 839: 900 is pulled down to 839, -5 up to 0, and 839 itself is left
    // alone.
    for (auto [stored, played] : {std::pair{900, 839}, std::pair{-5, 0}, std::pair{839, 839}}) {
        freshStore();
        setIntSetting("levelId", stored);
        GameScene* level = makeLevel();
        EXPECT_EQ(level->levelIndex, played) << stored;
        EXPECT_EQ(level->propLayer->levelIndex, played) << stored;
        // A positive countdown is required as well, so an index that was corrected while the rest
        // of the HUD stayed unset would fail.
        EXPECT_GT(level->propLayer->countdownSeconds, 0) << stored;
        level->removeFromParent();
        runner.stepFrame();
    }
}

// The loop's star-bar step raises the bar 0.3 percent per call: the bar counts the calls.
TEST_F(GameSceneSetUpTest, TheLoopRunsOnlyOncePlayStartsAHundredStepsAndOneTickPerSecond) {
    GameScene* level = makeLevel();
    PropLayer* hud = level->propLayer;
    // With the target at 100 the bar can't fill during the test: three seconds of play bring it to
    // about 90.
    hud->starTargetPercent = 100;
    runner.advance(1);
    ASSERT_FALSE(level->levelRunning) << "the board is still scrolling in";
    EXPECT_EQ(hud->starProgress->getPercent(), 0);
    EXPECT_EQ(hud->tickCount, 0);

    level->onShowToolAni();
    EXPECT_TRUE(level->levelRunning);
    EXPECT_TRUE(level->idleTimerOn);
    runner.advance(1);
    // A hundred steps of 0.3 make 30; the tolerance of 0.31 allows for one step more or less at
    // the edge of the second.
    EXPECT_NEAR(hud->starProgress->getPercent(), 30, 0.31);
    EXPECT_EQ(hud->tickCount, 1);
    runner.advance(2);
    EXPECT_NEAR(hud->starProgress->getPercent(), 90, 0.31);
    EXPECT_EQ(hud->tickCount, 3);
}

TEST_F(GameSceneSetUpTest, TheTickTakesTheWholeAccumulatedTimeOnceAndDropsTheExcess) {
    GameScene* level = makeLevel();
    // 0.99 + 0.51 makes 1.5 s, which crosses the one-second mark. That gives a single tick, the
    // pass clock gets the full 1.5, and the accumulator goes back to 0 instead of keeping 0.5.
    level->tickAccumulator = 0.99f;
    float passClock = level->bubbleLayer->passCheckTimer;
    level->UpdateVar(0.51f);
    EXPECT_EQ(level->propLayer->tickCount, 1);
    EXPECT_EQ(level->tickAccumulator, 0);
    EXPECT_NEAR(level->bubbleLayer->passCheckTimer - passClock, 1.5f, 1e-4);
    // Had the excess 0.5 been kept, this step would reach 1.0 and tick again; from 0 it only gets
    // halfway.
    level->UpdateVar(0.5f);
    EXPECT_EQ(level->propLayer->tickCount, 1);
    EXPECT_FLOAT_EQ(level->tickAccumulator, 0.5f);
}

TEST_F(GameSceneSetUpTest, ReplayLeavesForTheMapWithTheRightReturnCode) {
    struct Case {
        int livesType, lives, backType;
    };
    // Code 5 goes with a life in hand or with type 2, which needs none; code 3 goes with no lives
    // under types 0 and 3.
    for (const Case& c : {Case{2, 0, 5}, Case{0, 3, 5}, Case{0, 0, 3}, Case{3, 0, 3}}) {
        freshStore();
        setIntSetting("lives_type", c.livesType);
        GameScene* level = makeLevel();
        level->onShowToolAni();
        // Set after the level is built, because entering takes a life: 3 stored beforehand would
        // be down to 2 by now under type 0.
        UserData::getInstance()->setLivesNum(c.lives);
        // Makes the later check that the loop is unscheduled meaningful, since it must have been
        // scheduled first.
        ASSERT_TRUE(level->isScheduled(GameScene::kLoopKey));
        level->onReplayButton();
        EXPECT_EQ(gameBackType, c.backType) << "type " << c.livesType << " lives " << c.lives;
        EXPECT_FALSE(level->levelRunning);
        EXPECT_FALSE(level->isScheduled(GameScene::kLoopKey));
        // The scene change takes effect on the next frame, so the running scene is read only after
        // it.
        runner.stepFrame();
        auto* loading = dynamic_cast<LoadingLayer*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getTarget(), kTargetMap);
        // The level's scene has been replaced by the loading one, so the fixture gets a fresh
        // empty scene for the next case.
        scene = eng::Scene::create();
        eng::Director::getInstance()->replaceScene(scene);
        runner.stepFrame();
    }
}

TEST_F(GameSceneSetUpTest, PurchaseFlagsAreConsumedOnce) {
    struct Case {
        const char* pack;
        // Sets the mailbox flag on UserData that the next UpdateVar() is to pick up.
        std::function<void(UserData*)> raise;
        int coins;        // coins the loop credits
        int colorBubbles; // colour bubbles it grants
        bool bonusDialog;
    };
    // Extra coins 24 takes 10 coins to 1310 with no dialog, while coins gift 30 gives 1010 coins,
    // two bubbles and the dialog. The unknown numbers 26 and 34 still have their flags cleared,
    // but grant nothing and open nothing.
    const Case cases[] = {
        {"planet gift", [](UserData* u) { u->setBuyPlanetGift(true); }, 0, 2, true},
        {"delete-five gift", [](UserData* u) { u->setBuyGiftDelectFiveBubble(true); }, 500, 2, true},
        {"extra coins 24", [](UserData* u) { u->setBuyExtraCoins(24); }, 1300, 0, false},
        {"coins gift 30", [](UserData* u) { u->setBuyCoinsGift(30); }, 1000, 2, true},
        {"unknown extra coins 26", [](UserData* u) { u->setBuyExtraCoins(26); }, 0, 0, false},
        {"unknown coins gift 34", [](UserData* u) { u->setBuyCoinsGift(34); }, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        freshStore();
        GameScene* level = makeLevel();
        UserData* user = UserData::getInstance();
        // A balance other than 0 shows that the reward is added to the coins and doesn't overwrite
        // them.
        user->setGoldCount(10);
        c.raise(user);
        // Called without onShowToolAni(), so purchases are picked up even while the level is not
        // running.
        level->UpdateVar(0.01f);
        EXPECT_FALSE(user->getBuyPlanetGift());
        EXPECT_FALSE(user->getBuyGiftDelectFiveBubble());
        EXPECT_EQ(user->getBuyExtraCoins(), 0);
        EXPECT_EQ(user->getBuyCoinsGift(), 0);
        EXPECT_EQ(user->getGoldCount(), 10 + c.coins);
        EXPECT_EQ(user->getColorBubble(), c.colorBubbles);
        EXPECT_EQ(level->bonusDialog != nullptr, c.bonusDialog);
        level->UpdateVar(0.01f);
        EXPECT_EQ(user->getGoldCount(), 10 + c.coins) << "granted once";
        EXPECT_EQ(user->getColorBubble(), c.colorBubbles);
        level->removeFromParent();
    }
}

TEST_F(GameSceneSetUpTest, AWatchedVideoForAPlayOnIsConsumedWithItsStatistic) {
    GameScene* level = makeLevel();
    level->propLayer->videoPlayOnRequested = true;
    // The pending number ends up in the name of the statistic: 17 gives video_rewarded_17.
    setPendingVideoReward(17);
    notifyVideoWatched();
    level->UpdateVar(0.01f);
    EXPECT_FALSE(isVideoReportedWatched());
    // An assertion, since the next line indexes the first call and needs it to exist.
    ASSERT_EQ(callsOf("sendStatistics").size(), 1u);
    EXPECT_EQ(std::get<std::string>(callsOf("sendStatistics")[0].at(0)), "video_rewarded_17");

    // With the lives flag raised and no play-on requested, the loop must leave the report
    // standing.
    UserData::getInstance()->setLifeWatchVideo(true);
    level->propLayer->videoPlayOnRequested = false;
    notifyVideoWatched();
    level->UpdateVar(0.01f);
    EXPECT_TRUE(isVideoReportedWatched()) << "a video for lives waits for the screen that asked";
    // The loop left this report alone, so the test takes it itself and leaves none pending.
    consumeVideoWatched();
}

TEST_F(GameSceneSetUpTest, NextLeavesForTheMapAsTheWonScreenAsked) {
    GameScene* level = makeLevel();
    level->onShowToolAni();
    // Set after makeLevel(), which zeroes it. Unlike the replay button, onBtnNext() writes no code
    // of its own, so the 1 must survive.
    gameBackType = 1;
    level->onBtnNext();
    EXPECT_EQ(gameBackType, 1);
    EXPECT_FALSE(level->levelRunning);
    EXPECT_FALSE(level->isScheduled(GameScene::kLoopKey));
    runner.stepFrame();
    EXPECT_NE(dynamic_cast<LoadingLayer*>(eng::Director::getInstance()->getRunningScene()), nullptr);
}

// Without its layouts, pictures and level files the scene still plays through its reports.
TEST_F(GameSceneSetUpTest, ALevelWithoutItsAssetsStillRuns) {
    // Search paths, layout cache and sprite frames are shared by the whole process, so the paths
    // are saved here and everything is put back at the end.
    std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    eng::FileUtils::getInstance()->setSearchPaths({});
    // Emptying the paths is not enough: layouts and frames already cached by earlier tests would
    // still be found.
    eng::LayoutReader::purgeCache();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    GameScene* level = makeLevel();
    ASSERT_NE(level, nullptr);
    // A null HUD root confirms that the assets really are out of reach, so the calls below run
    // without them.
    EXPECT_EQ(level->propLayer->hudRoot, nullptr);
    level->onTargetPandaAni();
    level->onShowToolAni();
    level->onRemainingBubblesChanged(3, false);
    level->onScoreChanged(100, true);
    level->onShowScorePanel(50, 0, eng::Vec2(300, 600), true, false, 2, true);
    level->onTargetCountChanged(1);
    level->onTargetAni(eng::Vec2(100, 100), eng::Vec2(530, 1189.89f), 0);
    level->onPandaSaved();
    level->onShowMovesPanel();
    level->onShowWinLayer();
    level->onShowGameOver(GameOverOutOfShots);
    level->propLayer->showAlmostTherePanel();
    level->propLayer->showAddBubbleCount(5);
    level->propLayer->showAddBubbleEffect();
    level->propLayer->freeSpinCountdownOn = true;
    runner.pressBack();
    runner.advance(3);
    // The two reports add up: 100 from onScoreChanged() and 50 from onShowScorePanel().
    EXPECT_EQ(UserData::getInstance()->getScore(), 150);
    level->onLevelPassed(0);
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    eng::LayoutReader::purgeCache();
    // The sheets can be loaded again only now that the search paths are back; later tests expect
    // their frames.
    for (const char* sheet : {"eh_mul_cascading.plist", "eh_unb_shy.plist", "praise/oran_examination.plist"}) {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
}

TEST_F(GameSceneSetUpTest, PausingTheTreeStopsItsActionsAndResumingRestartsThem) {
    GameScene* level = makeLevel();
    level->onShowToolAni();
    level->pauseNodeTree(level, OperatePause);
    int ticks = level->propLayer->tickCount;
    // Longer than the one-second tick period, so a loop that was still running would have ticked
    // at least once.
    runner.advance(1.5);
    EXPECT_EQ(level->propLayer->tickCount, ticks);
    // A value that is neither pause nor resume must not wake the paused tree.
    level->pauseNodeTree(level, static_cast<OperateFlag>(7));
    runner.advance(1.5);
    EXPECT_EQ(level->propLayer->tickCount, ticks) << "other flags do nothing";
    level->pauseNodeTree(level, OperateResume);
    runner.advance(1.5);
    EXPECT_GT(level->propLayer->tickCount, ticks);
}

}  // namespace
}  // namespace level_test

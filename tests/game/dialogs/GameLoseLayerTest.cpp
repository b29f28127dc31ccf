/*
 * Checks the level-lost screen: which hearts it draws, and what its retry and back buttons do to
 * the lives, the refill clock and the scene. showLoss() stores the lives, then attaches, arms and
 * shows the shared screen on a fresh FakeLevel, which counts the replays and schedule stops asked
 * of it. Whichever button is pressed first ends the screen, and a retry reaches the level only
 * after a delay of about half a second.
 */
#include "game/dialogs/GameLoseLayer.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/dialogs/DialogTest.h"

namespace dialogtest {
namespace {

class GameLoseLayerTest : public DialogTest {
protected:
    GameLoseLayer* showLoss(int lives, int max = 5, int livesType = 0) {
        UserData::getInstance()->setMaxLivesNum(max);
        UserData::getInstance()->setLivesNum(lives);
        setIntSetting("lives_type", livesType);
        level = addHost<FakeLevel>();
        GameLoseLayer* lose = screen();
        // The screen is one shared instance and may still hang on the level of an earlier call; it
        // has to leave that parent before addChild() below.
        lose->removeFromParentAndCleanup(false);
        lose->InitActAction();
        level->addChild(lose, 2);
        lose->show(0);
        return lose;
    }
    static GameLoseLayer* screen() { return GameLoseLayer::getInstance(); }
    void retry() { press(screen(), &GameLoseLayer::onBtnRetryTouch, screen()->getRetryButton()); }
    void back() { press(screen(), &GameLoseLayer::onBtnBackToMapTouch, screen()->getBackButton()); }

    FakeLevel* level = nullptr;
};

TEST_F(GameLoseLayerTest, HeartsShowTheLivesKeptAndTheOneBreaking) {
    eng::test::LogCapture log;
    struct Case {
        int lives;
        int breaking;  // 0: none
    };
    // The heart after the last life kept is the one breaking: with 3 lives, hearts 1 to 3 are full
    // and heart 4 breaks. With all 5 lives no heart breaks.
    for (const Case& c : {Case{3, 4}, Case{0, 1}, Case{4, 5}, Case{5, 0}}) {
        showLoss(c.lives);
        for (int k = 1; k <= GameLoseLayer::kHeartCount; ++k) {
            EXPECT_EQ(screen()->getFullHeart(k)->isVisible(), k <= c.lives) << c.lives << " " << k;
            EXPECT_EQ(screen()->getLosingHeart(k)->isVisible(), k == c.breaking) << c.lives << " " << k;
        }
        level->removeFromParent();
    }
    EXPECT_FALSE(log.contains("no child named"));
}

TEST_F(GameLoseLayerTest, RetryReplaysOnceAndKeepsTheRefillClockRight) {
    struct Case {
        int lives, max, livesType;
        bool clockStarts;
        int livesAfter;
    };
    // The clock starts only when the lives stand one below the maximum, as with 4 of 5 or 6 of 7.
    // With 3 of 5 the stored time 77 stays, since resetting it would lose the waiting already
    // done. Lives type 3 refills to 5 and leaves the clock alone.
    for (const Case& c : {Case{4, 5, 0, true, 4}, Case{3, 5, 0, false, 3}, Case{2, 5, 3, false, 5},
                          Case{6, 7, 0, true, 6}}) {
        freshStore();
        UserData::getInstance()->setOldTime(77);
        showLoss(c.lives, c.max, c.livesType);
        retry();
        retry();
        back();  // retry has already ended the screen
        EXPECT_FALSE(screen()->getBackButton()->isEnabled());
        EXPECT_EQ(UserData::getInstance()->getOldTime(), c.clockStarts ? getTimeStampSeconds() : 77) << c.lives;
        EXPECT_EQ(UserData::getInstance()->getLivesNum(), c.livesAfter);
        EXPECT_EQ(messages(), std::vector<int>{21});
        EXPECT_NE(gameBackType, 2);
        // The two steps pin the delay: no replay after 0.45 seconds, exactly one after 0.55,
        // despite the second press.
        runner.advance(0.45);
        EXPECT_EQ(level->replays, 0);
        runner.advance(0.1);
        EXPECT_EQ(level->replays, 1);
        level->removeFromParent();
    }
}

TEST_F(GameLoseLayerTest, BackLeavesForTheMapAndNeverReplays) {
    showLoss(3);
    back();
    retry();
    EXPECT_EQ(gameBackType, 2);
    EXPECT_FALSE(screen()->getRetryButton()->isEnabled());
    EXPECT_EQ(level->scheduleStops, 1);
    EXPECT_EQ(messages(), std::vector<int>{21});
    LoadingLayer* loading = loadingScene();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), kTargetMap);
    runner.advance(1);
    EXPECT_EQ(level->replays, 0);
}

TEST_F(GameLoseLayerTest, AReplayStillWaitingNeverReachesTheNextScene) {
    showLoss(3);
    eng::RefPtr<FakeLevel> first(level);
    retry();
    EXPECT_TRUE(screen()->isReplayPending());
    // Passing false skips the node cleanup, so the screen itself has to drop its waiting replay
    // when it leaves.
    first->removeChild(screen(), false);  // the retained screen leaves its scene uncleaned
    EXPECT_FALSE(screen()->isReplayPending());
    FakeLevel* next = addHost<FakeLevel>();
    next->addChild(screen(), 2);
    // Longer than the replay delay, so a replay left over would show up in one of the two
    // counters.
    runner.advance(1);
    EXPECT_EQ(first->replays, 0);
    EXPECT_EQ(next->replays, 0);
}

}  // namespace
}  // namespace dialogtest

/*
 * Checks that GameScene passes the board's reports on to the HUD, the characters and the stored
 * progress, and that bought boosters travel the other way to the board. One table covers the
 * reports, each on a new level with a fresh store; the other tests go deeper into touch blocking,
 * fear, the record of a passed level, boosters, the settings button and the board reset. They call
 * the scene's methods directly and read its fields and its children's, so little of the board's
 * own play is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LevelSceneFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/board/BubbleLayer.h"
#include "game/common/UserData.h"

namespace level_test {
namespace {

class GameSceneRelayTest : public LevelSceneFixture {
public:
    // Public because the check functions call it through a GameSceneRelayTest pointer; from inside
    // a test, which is a derived class, a protected member couldn't be reached that way.
    int played(const std::string& file) const {
        std::vector<std::string> all = effectsPlayed();
        return static_cast<int>(std::count(all.begin(), all.end(), file));
    }
};

// One board report and its effect: report makes the call on a new level, and check looks at the
// result 0.05 s later. Check also gets the test itself, for the sounds played.
struct RelayCase {
    const char* event;
    std::function<void(GameScene*)> report;
    std::function<void(GameScene*, GameSceneRelayTest*)> check;
};

TEST_F(GameSceneRelayTest, EveryBoardReportReachesTheHud) {
    const RelayCase cases[] = {
        {"target count", [](GameScene* s) { s->onTargetCountChanged(3); },
         [](GameScene* s, GameSceneRelayTest*) {
             EXPECT_EQ(s->propLayer->targetsReached, 3);
             EXPECT_EQ(s->propLayer->targetCountText->getString(), "3");
             EXPECT_TRUE(s->propLayer->targetWobbling);
         }},
        {"target flight", [](GameScene* s) { s->onTargetAni(eng::Vec2(100, 700), eng::Vec2(530, 1189.89f), 0); },
         [](GameScene* s, GameSceneRelayTest*) {
             bool flying = false;
             for (eng::Node* child : s->propLayer->getChildren()) {
                 // The panda has no field of its own here, so it is found among the children by
                 // its z-order of 100 and its start position.
                 flying = flying || (child->getLocalZOrder() == 100 && child->getPosition() == eng::Vec2(100, 700));
             }
             EXPECT_TRUE(flying) << "the rescued panda waits at its cell before it flies";
         }},
        {"shots", [](GameScene* s) { s->onRemainingBubblesChanged(4, false); },
         [](GameScene* s, GameSceneRelayTest*) {
             // At 4 shots the warning label takes the place of the plain one, so both are checked.
             EXPECT_EQ(s->propLayer->remainingShots, 4);
             EXPECT_TRUE(s->propLayer->shotsWarnLabel->isVisible());
             EXPECT_EQ(s->propLayer->shotsWarnLabel->getString(), "4");
             EXPECT_FALSE(s->propLayer->shotsLabel->isVisible());
         }},
        {"moves panel", [](GameScene* s) { s->onShowMovesPanel(); },
         [](GameScene* s, GameSceneRelayTest* t) {
             EXPECT_TRUE(s->propLayer->slideBanner->isVisible());
             EXPECT_TRUE(s->propLayer->bannerMovesText->isVisible());
             EXPECT_FALSE(s->propLayer->bannerGoodLuckText->isVisible());
             EXPECT_EQ(t->played("dh_beg_exercise.ogg"), 1);
         }},
        {"you win", [](GameScene* s) { s->onShowWinLayer(); },
         [](GameScene* s, GameSceneRelayTest* t) {
             EXPECT_EQ(s->propLayer->statusTitle->getString(), "You win!");
             EXPECT_NE(s->propLayer->winSkeleton, nullptr);
             EXPECT_EQ(t->played("dh_fli_restless.ogg"), 1);
         }},
        {"score", [](GameScene* s) { s->onScoreChanged(500, false); },
         [](GameScene* s, GameSceneRelayTest*) {
             // The label pads the score to five digits, while UserData holds the plain number 500.
             EXPECT_EQ(s->propLayer->scoreLabel->getString(), "00500");
             EXPECT_EQ(UserData::getInstance()->getScore(), 500);
             EXPECT_EQ(s->propLayer->seeds, 3);
         }},
        {"panda saved", [](GameScene* s) { s->onPandaSaved(); },
         [](GameScene* s, GameSceneRelayTest*) {
             EXPECT_TRUE(s->propLayer->pandaSavedShowing);
             EXPECT_TRUE(s->propLayer->pandaSavedLabel->isVisible());
         }},
        {"score popup", [](GameScene* s) { s->onShowScorePanel(120, 0, eng::Vec2(20, 700), false, false, 2, false); },
         [](GameScene* s, GameSceneRelayTest*) {
             EXPECT_EQ(s->lastPopupScore, 120);
             EXPECT_EQ(s->propLayer->scorePopupNumber->getString(), "120");
             // The report asks for x = 20 and the popup stands at 50, so a popup near the edge is
             // moved inwards.
             EXPECT_FLOAT_EQ(s->propLayer->scorePopup->getPositionX(), 50);
         }},
        {"game over", [](GameScene* s) { s->onShowGameOver(GameOverWithShotsLeft); },
         [](GameScene* s, GameSceneRelayTest*) { EXPECT_FALSE(s->idleTimerOn); }},
        {"level entrance", [](GameScene* s) { s->onTargetPandaAni(); },
         [](GameScene* s, GameSceneRelayTest*) {
             EXPECT_TRUE(s->propLayer->shotsPanel->isVisible());
             // After 0.05 s the panel is visible but hasn't reached its place at 265 yet.
             EXPECT_LT(s->propLayer->shotsPanel->getPositionY(), 265) << "sliding in from below";
             EXPECT_TRUE(s->playerSkeleton->isVisible());
             EXPECT_TRUE(s->catSkeleton->isVisible());
         }},
        {"result", [](GameScene* s) { s->onCharacterHappy(true); },
         [](GameScene* s, GameSceneRelayTest*) {
             // Both countdownRunning and idleTimerOn were set to true before the report, so false
             // here is the work of the report.
             EXPECT_FALSE(s->propLayer->countdownRunning);
             EXPECT_TRUE(s->levelFinished);
             EXPECT_FALSE(s->idleTimerOn);
             EXPECT_FALSE(s->aimArrow->isVisible());
         }},
        {"fever end", [](GameScene* s) { s->setSeedsState(3); },
         [](GameScene* s, GameSceneRelayTest*) { EXPECT_TRUE(s->propLayer->seedsTriple); }},
        {"shots sign", [](GameScene* s) {
             s->showRemainingCountChange(true, 0, eng::Vec2(300, 700), eng::Vec2(330, 255), 0.5f);
         },
         [](GameScene* s, GameSceneRelayTest*) {
             bool sign = false;
             for (eng::Node* child : s->propLayer->getChildren()) {
                 // The sign is told from the other children by its user value 1 together with
                 // z-order 20.
                 sign = sign || (child->getUserInt() == 1 && child->getLocalZOrder() == 20);
             }
             EXPECT_TRUE(sign);
         }},
    };
    for (const RelayCase& c : cases) {
        SCOPED_TRACE(c.event);
        // Score, seeds and sounds of one case must not leak into the next; the checks expect exact
        // values, such as a sound played once.
        freshStore();
        setBoolSetting("sound", true);
        audio->clearRequests();
        GameScene* level = makeLevel();
        // Switched on by hand so that the game over and result rows can show that they switch them
        // off.
        level->propLayer->countdownRunning = true;
        level->idleTimerOn = true;
        c.report(level);
        // Short on purpose: long enough for a frame to run, but the panda is still at its cell and
        // the shots panel is still below its final height.
        runner.advance(0.05f);
        c.check(level, this);
        level->removeFromParent();
        runner.stepFrame();
    }
}

// Each reason to refuse a touch is tried alone, and the one before it is taken back first;
// otherwise an older reason could hide one that no longer works.
TEST_F(GameSceneRelayTest, TheBoardAsksBeforeEachTouch) {
    GameScene* level = makeLevel();
    EXPECT_TRUE(level->checkCanTouch());
    level->notMatchActive = true;
    EXPECT_FALSE(level->checkCanTouch());
    level->notMatchActive = false;
    level->smileActive = true;
    EXPECT_FALSE(level->checkCanTouch());
    level->smileActive = false;
    level->propLayer->toolIntroPanel->setVisible(true);
    EXPECT_FALSE(level->checkCanTouch());
}

TEST_F(GameSceneRelayTest, FewShotsLeftFrightenTheCharactersOnceAndMoreShotsCalmThem) {
    GameScene* level = makeLevel();
    struct Step {
        int shots;
        bool levelWon, notMatch, fear;
    };
    // All steps run on one level, so the order counts. Fear starts at 5 shots, holds down to 3 and
    // ends at 6. With the no-match notice up, 5 shots don't start it; without the notice they do.
    // A won level leaves fear as it was: 7 shots keep it on, and at the end 5 shots don't start
    // it. In between, 9 shots without a win calm it.
    const Step steps[] = {
        {6, false, false, false}, {5, false, false, true}, {4, false, false, true}, {3, false, false, true},
        {6, false, false, false}, {5, false, true, false}, {5, false, false, true},  {7, true, false, true},
        {9, false, false, false}, {5, true, false, false},
    };
    for (const Step& s : steps) {
        level->notMatchActive = s.notMatch;
        level->onRemainingBubblesChanged(s.shots, s.levelWon);
        EXPECT_EQ(level->fearMode, s.fear) << s.shots << " shots, won " << s.levelWon << ", no match " << s.notMatch;
    }
}

// The two purchases judge fear by different numbers: onAddBubblesBought by the shots still on the
// board, onPlayOnBought by the number passed to it.
TEST_F(GameSceneRelayTest, BoughtShotsJudgeFearByTheShotsBeforeTheyArrive) {
    GameScene* level = makeLevel();
    level->bubbleLayer->remainingBubbleCount = 4;
    level->levelFinished = true;
    // The board has 4 shots, so fear starts. The purchase also takes the level out of its finished
    // state, since play goes on.
    level->onAddBubblesBought(-1);
    EXPECT_TRUE(level->fearMode);
    EXPECT_FALSE(level->levelFinished);
    level->bubbleLayer->remainingBubbleCount = 8;
    level->onAddBubblesBought(0);
    EXPECT_FALSE(level->fearMode);
    // The test leaves the board's count alone between these two calls; 5 brings fear and 10 ends
    // it, so the argument decides.
    level->onPlayOnBought(5);
    EXPECT_TRUE(level->fearMode);
    level->onPlayOnBought(10);
    EXPECT_FALSE(level->fearMode);
}

TEST_F(GameSceneRelayTest, APassedLevelGivesTheLifeBackOnceAndRecordsTheLevel) {
    setIntSetting("levelId", 5);
    setIntSetting("livesNum", 5);
    GameScene* level = makeLevel();
    // Entering the level takes one life, 5 to 4; passing it gives that life back.
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), 4);
    UserData::getInstance()->setLevelId(6);  // the board moves on before it reports the pass
    // The seeds are added to the experience, so one pass adds 12 and a pass counted twice would
    // add 24.
    level->propLayer->seeds = 12;
    int experience = UserData::getInstance()->getExperienceCount();
    level->onLevelPassed(0);
    // The repeated report must change nothing: the lives stay at 5, the experience grows by 12
    // once and one statistics call is made.
    level->onLevelPassed(0);
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), 5);
    // Level 5 is the one played; the stored id is already 6 by now, so the scene can't simply take
    // the current value.
    EXPECT_EQ(getIntSetting("passLevelId", -1), 5);
    EXPECT_EQ(UserData::getInstance()->getExperienceCount(), experience + 12);
    // An ASSERT, because the next line reads the first entry and an empty list has none.
    ASSERT_EQ(callsOf("sendStatistics").size(), 1u);
    EXPECT_EQ(std::get<std::string>(callsOf("sendStatistics")[0].at(0)), "level_score*score*level5*0");
}

TEST_F(GameSceneRelayTest, WinningTheLastLevelRecordsThatLevel) {
    setIntSetting("levelId", 839);
    // The stored pass is one behind. If the scene took the current level id minus one, it would
    // record 838 again and the check would fail.
    setIntSetting("passLevelId", 838);
    GameScene* level = makeLevel();
    level->onLevelPassed(0);  // the board keeps "levelId" at 839
    EXPECT_EQ(getIntSetting("passLevelId", -1), 839);
    EXPECT_EQ(std::get<std::string>(callsOf("sendStatistics").at(0).at(0)), "level_score*score*level839*0");
}

TEST_F(GameSceneRelayTest, AlreadyPassedOnlyWhenALaterLevelWasPassed) {
    struct Case {
        int passLevelId, stored;
    };
    // Level 2 is passed each time and the higher number wins: nothing stored (-1) or 1 becomes 2,
    // 2 stays 2, and 7 is kept, so replaying an early level doesn't lower the progress.
    for (const Case& c : {Case{-1, 2}, Case{2, 2}, Case{7, 7}, Case{1, 2}}) {
        freshStore();
        setIntSetting("levelId", 2);
        setIntSetting("passLevelId", c.passLevelId);
        GameScene* level = makeLevel();
        // The id moves from 2 to 3 before the report, as after a normal win.
        UserData::getInstance()->setLevelId(3);
        level->onLevelPassed(0);
        EXPECT_EQ(getIntSetting("passLevelId", -1), c.stored) << c.passLevelId;
        level->removeFromParent();
        runner.stepFrame();
    }
}

TEST_F(GameSceneRelayTest, TheDailyChallengeRecordsNothing) {
    setBoolSetting("bDailychallenge", true);
    GameScene* level = makeLevel();
    level->onLevelPassed(0);
    // -1 is the default given to the read, so it means that no pass was stored.
    EXPECT_EQ(getIntSetting("passLevelId", -1), -1);
    EXPECT_TRUE(callsOf("sendStatistics").empty());
}

// A purchase sets a use key in the settings, the board takes it over and the key is cleared again.
// The test watches both ends: the board's flag goes on and the key reads false.
TEST_F(GameSceneRelayTest, BoughtBoostersAreAppliedToTheBoardThroughTheirUseKeys) {
    GameScene* level = makeLevel();
    ASSERT_NE(level->bubbleLayer, nullptr);
    struct Case {
        ShowBuyToolType kind;
        const char* key;
        // A pointer to a member, so one loop can read a different flag of the board for each
        // booster.
        bool BubbleLayer::*applied;
    };
    const Case cases[] = {
        {ShowBuyToolType::SuperSight, "bUseSight", &BubbleLayer::superSightOn},
        {ShowBuyToolType::BadBoon, "bUseBadBoon", &BubbleLayer::badBoonUsed},
        {ShowBuyToolType::Death, "bUseDeath", &BubbleLayer::deathUsed},
        {ShowBuyToolType::DarkPowers, "bUseDarkPowers", &BubbleLayer::darkPowersUsed},
    };
    for (const Case& c : cases) {
        // The rows share one level; this shows that an earlier booster hasn't already switched the
        // flag on.
        EXPECT_FALSE(level->bubbleLayer->*c.applied) << c.key;
        level->applyBoughtBooster(c.kind, 1);
        EXPECT_TRUE(level->bubbleLayer->*c.applied) << c.key;
        EXPECT_FALSE(getBoolSetting(c.key, 0)) << "applied once: " << c.key;
    }
    // The bar applies a bought super swap at once: the board takes the third bubble.
    UserData::getInstance()->setSuperSwapCount(1);
    level->applyBoughtBooster(ShowBuyToolType::SuperSwap, 1);
    EXPECT_FALSE(getBoolSetting("bUseSwap", 0)) << "applied once";
    EXPECT_TRUE(level->bubbleLayer->superSwapOn);
    // The single swap given above is used up: 1 goes to 0.
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), 0);
    level->applyBoughtBooster(ShowBuyToolType::DeleteFive, 3);
    EXPECT_TRUE(level->propLayer->deleteFiveArmed);
    EXPECT_TRUE(level->propLayer->toolUsed[PropLayer::kSuperSwap]);
    // The value 99 matches no booster used here. Nothing is checked afterwards; the call only has
    // to return.
    level->applyBoughtBooster(static_cast<ShowBuyToolType>(99), 1);  // nothing to apply
}

// No time passes between the two calls, so the second meets a panel that is still opening and
// closes it all the same. The back key differs: it is ignored while the panel moves.
TEST_F(GameSceneRelayTest, TheSettingsButtonOpensAndClosesEvenWhileThePanelMoves) {
    GameScene* level = makeLevel();
    level->onSettingButton();
    EXPECT_TRUE(level->isSettingOpen());
    EXPECT_FALSE(level->settingLayer->isClosed());
    level->onSettingButton();
    EXPECT_FALSE(level->isSettingOpen());
    EXPECT_TRUE(level->settingLayer->isClosed());
}

TEST_F(GameSceneRelayTest, ResettingTheBoardHidesTheCharactersAndClearsThePass) {
    GameScene* level = makeLevel();
    // Brings the characters into view first; without this the checks for hidden characters could
    // pass with no work done by the reset.
    level->onTargetPandaAni();
    // Set by hand for the same reason: both flags must be on before the reset for their false
    // values to mean anything.
    level->levelPassHandled = true;
    level->aimLightOn = true;
    level->onResetBoard();
    EXPECT_FALSE(level->playerSkeleton->isVisible());
    EXPECT_FALSE(level->catSkeleton->isVisible());
    EXPECT_FALSE(level->levelPassHandled);
    EXPECT_FALSE(level->aimLightOn);
}

}  // namespace
}  // namespace level_test

namespace level_test {
namespace {

// Uses the button's own method instead of applyBoughtBooster; both ways end at the same flag on
// the board. The check before the press shows that a new level starts with the flag off.
TEST_F(GameSceneRelayTest, TheSightBoosterTurnsTheLongAimLineOnForTheLevel) {
    GameScene* level = makeLevel();
    ASSERT_NE(level->bubbleLayer, nullptr);
    EXPECT_FALSE(level->bubbleLayer->superSightOn);
    level->onSightBoosterButton();
    EXPECT_TRUE(level->bubbleLayer->superSightOn);
}

}  // namespace
}  // namespace level_test

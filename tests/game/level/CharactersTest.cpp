/*
 * Puts the level's player and cat skeletons, its aim arrow and its fever overlay into known
 * states, then checks what they show. Tests mostly write the level's public fields, call
 * setPeopleState with a state number and read back the animation queue of track 0. The fixture
 * enters level 30 for each test; those that depend on timers must also call startPlay before they
 * advance the clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/common/SpriteFactory.h"
#include "game/level/LevelEndTest.h"

namespace levelendtest {
namespace {

// The animations of track 0: the current one, then those queued after it.
std::vector<std::string> playing(eng::SkeletonAnimation* skeleton) {
    std::vector<std::string> names;
    // A null skeleton gives an empty list, so a missing character fails a comparison instead of
    // crashing.
    for (eng::TrackEntry* e = skeleton ? skeleton->getCurrent(0) : nullptr; e; e = e->getNext()) {
        names.push_back(e->getAnimationName());
    }
    return names;
}

class CharactersTest : public LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        // Seeded before the level is entered, so std::rand draws made while it is set up repeat
        // from run to run.
        std::srand(1);
        enterLevel(30);
    }
    // The character timers run with the level loop, once play has started.
    void startPlay() {
        for (float t = 0; t < 30 && !level->levelRunning; t += 0.1f) runner.advance(0.1f);
        ASSERT_TRUE(level->levelRunning);
        // Fear is cleared once play runs, so a test starts calm whatever the opening of the level
        // left behind.
        level->fearMode = false;
    }
    std::string first(eng::SkeletonAnimation* s) {
        auto names = playing(s);
        return names.empty() ? "" : names.front();
    }
};

TEST_F(CharactersTest, EachStateSetsItsAnimations) {
    struct Case {
        int state;
        bool fear;
        std::vector<std::string> player;  // the leading animations, in order
        std::string cat;                  // the cat's current one; empty: unchanged
    };
    // State 9 appears twice to show the effect of fear: the ball change still comes first, with
    // fear_ani queued behind it.
    for (const Case& c : {Case{1, false, {}, "happy"}, Case{2, false, {"lose1_ani", "lose2_ani"}, "lose2"},
                          Case{6, false, {"launch_bubble"}, ""}, Case{9, false, {"change_the_ball"}, ""},
                          Case{9, true, {"change_the_ball", "fear_ani"}, ""}, Case{7, true, {"fear_ani"}, "fear"},
                          Case{0, true, {"fear_ani"}, ""}}) {
        // The rows share one level, so both tracks are reset; otherwise the "lose2" that state 2
        // leaves on the cat would fail the next row, which expects "idle".
        level->catSkeleton->setAnimation(0, "idle", true);
        level->playerSkeleton->setAnimation(0, "normal_ani", true);
        level->fearMode = c.fear;
        level->setPeopleState(c.state);
        std::vector<std::string> player = playing(level->playerSkeleton);
        // Only the expected prefix is compared. Taking the minimum means a queue that is too short
        // stays short and fails, while an empty expectation, as for state 1, accepts whatever the
        // player does.
        player.resize(std::min(player.size(), c.player.size()));
        EXPECT_EQ(player, c.player) << "state " << c.state;
        EXPECT_EQ(first(level->catSkeleton), c.cat.empty() ? "idle" : c.cat) << "state " << c.state;
    }
    // The cat queues its two losing animations in the reverse order of the player's.
    level->setPeopleState(2);
    EXPECT_EQ(playing(level->catSkeleton), (std::vector<std::string>{"lose2", "lose1"}));
}

TEST_F(CharactersTest, ALaunchSpeedsThePlayerUpUntilTheNextStateThatActs) {
    level->setPeopleState(6);
    EXPECT_FLOAT_EQ(level->playerSkeleton->getTimeScale(), 1.5f);
    // These states must leave both the speed and the running animation alone; state 0 below then
    // restores normal speed.
    for (int ignored : {3, 4, 10, 42}) {
        level->setPeopleState(ignored);
        EXPECT_FLOAT_EQ(level->playerSkeleton->getTimeScale(), 1.5f) << ignored;
        EXPECT_EQ(first(level->playerSkeleton), "launch_bubble") << ignored;
    }
    level->setPeopleState(0);
    EXPECT_FLOAT_EQ(level->playerSkeleton->getTimeScale(), 1.0f);
}

TEST_F(CharactersTest, TheSmileGrowsWithThePointsAndTheFreedTargets) {
    struct Case {
        int points, freed;
        const char* smile;  // nullptr: no smile
    };
    // Limits belong to the lower step: with no target freed, 3000 points still give smile1 and
    // 3001 give smile2. One freed target gives smile3 at 2000 and at 5500 points, and two give
    // smile4 even with 0 points.
    for (const Case& c : {Case{1000, 0, nullptr}, Case{1001, 0, "smile1"}, Case{3000, 0, "smile1"},
                          Case{3001, 0, "smile2"}, Case{5500, 0, "smile2"}, Case{5501, 0, "smile4"},
                          Case{2000, 1, "smile3"}, Case{5500, 1, "smile3"}, Case{0, 2, "smile4"}}) {
        // Clears what the previous row set, so the smileActive read below comes from this call
        // alone.
        level->smileActive = level->notMatchActive = false;
        level->playerSkeleton->setAnimation(0, "normal_ani", true);
        level->lastPopupScore = c.points;
        level->bubbleLayer->popScoreSum = 0;
        level->bubbleLayer->poppedTargetCount = c.freed;
        level->setPeopleState(8);
        EXPECT_EQ(first(level->playerSkeleton), c.smile ? c.smile : "normal_ani") << c.points << " " << c.freed;
        EXPECT_EQ(level->smileActive, c.smile != nullptr) << c.points;
        // The points are used up even when they earn no smile, as in the 1000 row.
        EXPECT_EQ(level->lastPopupScore, 0);
    }
}

TEST_F(CharactersTest, AMissWithSixShotsLeftTurnsToFear) {
    startPlay();
    for (int shots : {6, 7}) {
        // The row with 6 shots turns fear on, so without this reset the row with 7 would fail.
        level->fearMode = false;
        level->notMatchActive = false;
        level->bubbleLayer->remainingBubbleCount = shots;
        level->setPeopleState(5);
        EXPECT_EQ(level->fearMode, shots == 6) << shots;
        const std::vector<std::string> player = playing(level->playerSkeleton);
        // Guards the indexing below; with 7 shots something must also follow the miss, but its
        // name is left open.
        ASSERT_GE(player.size(), 2u);
        EXPECT_EQ(player[0], "not_match");
        if (shots == 6) {
            EXPECT_EQ(player[1], "fear_ani");
        }
        EXPECT_TRUE(level->notMatchActive);
        runner.advance(0.35);
        EXPECT_FALSE(level->notMatchActive) << "a miss reacts for 0.3 s";
    }
}

TEST_F(CharactersTest, TheArrowPointsFromTheCannonAndTakesTheLoadedColour) {
    struct Case {
        float x, y, degrees;
    };
    // The angle is measured from straight up, positive to the right. A target 100 to the right
    // giving 45 degrees puts the pivot 100 below these points, at (363, 332).
    for (const Case& c : {Case{363, 432, 0}, Case{463, 432, 45}, Case{263, 432, -45}}) {
        level->setAimArrowAngle(eng::Vec2(c.x, c.y));
        EXPECT_NEAR(level->aimArrow->getRotation(), c.degrees, 1e-3) << c.x;
        EXPECT_TRUE(level->aimArrow->isVisible());
        EXPECT_TRUE(level->playerSkeleton->isVisible());
    }
    level->updateAimArrow(static_cast<BubbleType>(71), false);
    EXPECT_EQ(level->aimArrow->getSpriteFrame(), findSpriteFrame("arrow_blue_2.png"));
    // With the flag set the arrow is gray instead of taking a bubble colour.
    level->updateAimArrow(static_cast<BubbleType>(1), true);
    EXPECT_EQ(level->aimArrow->getSpriteFrame(), findSpriteFrame("arrow_gray.png"));
    level->updateAimArrow(static_cast<BubbleType>(9), false);
    EXPECT_EQ(level->aimArrow->getSpriteFrame(), findSpriteFrame("arrow_red.png"));
}

TEST_F(CharactersTest, AimingHoldsTheStanceAfterAFifthOfASecond) {
    startPlay();
    level->startAimStance();
    runner.advance(0.1);
    EXPECT_NE(first(level->playerSkeleton), "launch_standy");
    // Brings the total to 0.25 s, past the 0.2 s delay that the first check at 0.1 s falls short
    // of.
    runner.advance(0.15);
    EXPECT_EQ(first(level->playerSkeleton), "launch_standy");
    level->playDropBallAni();
    EXPECT_EQ(first(level->playerSkeleton), "launch_bubble");
    EXPECT_TRUE(level->idleTimerOn);
}

TEST_F(CharactersTest, FeverShowsTheOverlayWithItsParticlesAndHidesThemAll) {
    level->showFeverEffect(false);
    EXPECT_TRUE(level->feverOverlay->isVisible());
    EXPECT_EQ(level->feverOverlay->getChildrenCount(), 2u);
    level->hideFeverEffect();
    EXPECT_FALSE(level->feverOverlay->isVisible());
    EXPECT_EQ(level->feverOverlay->getChildrenCount(), 0u);
    level->showFeverEffect(true);
    // Passing true adds one child where false adds two; the count is 1 and not 3 because hiding
    // removed the earlier ones.
    EXPECT_EQ(level->feverOverlay->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace levelendtest

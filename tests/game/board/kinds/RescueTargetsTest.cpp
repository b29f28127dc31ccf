/*
 * Follows a rescue target from the moment it is freed until the counter hears of it. The board
 * counts the target at once, while the listener is told only after a delay, a flight whose length
 * depends on the distance, and a closing wait. Most tests call runSaveTargetAni directly to
 * control cell and delay; the last one frees a target by a real shot.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/board/PlayFixture.h"

using playtest::PlayFixture;

namespace {
// The flight ends here and takes 0.0015 s per unit of distance, so a target 1000 units away flies
// for 1.5 s.
const eng::Vec2 kCounter{530, 1189.89f};
}

class RescueTargetsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Targets, written as subtype 52, stand in both top corners and at (4, 6), which gives the
        // tests a left, a right and a farther one.
        build(LevelFixture().parity(true).targets(3).rows({
            "1+52 1 2 3 4 2 3 4 2 3 4 1+52",
            ". . . . . . . . . . . .",
            ". . . . . . . . . . . .",
            ". . . . . . . . . . . .",
            ". . . . . . 2+52",
        }));
    }
};

TEST_F(RescueTargetsTest, FreeingATargetCountsItAndSendsItToTheCounter) {
    eng::Vec2 cell = board->getPointByRowCol(0, 0);
    ASSERT_TRUE(board->runSaveTargetAni(0, 0, 0.2f, cell));
    EXPECT_EQ(board->normalBubbleSubPandaCount, 1);
    EXPECT_EQ(board->rescuedCount, 1);
    ASSERT_EQ(listener.targetFlights.size(), 1u);
    EXPECT_EQ(listener.targetFlights[0].first, cell);
    EXPECT_FLOAT_EQ(listener.targetFlights[0].second, 0.2f + 1.3f);
    float flight = cell.distance(kCounter) * 0.0015f;
    // The report is due after the 0.2 s delay, 0.5 s, the flight and 1.3 s. The clock stops 0.05 s
    // short of that, and the next step goes 0.05 s past it, so the moment is pinned from both
    // sides.
    runner.advance(0.2 + 0.5 + flight + 1.3 - 0.05);
    EXPECT_EQ(listener.targetCount, -1) << "the counter hears of it once the flight is over";
    runner.advance(0.1);
    EXPECT_EQ(listener.targetCount, 1);
    EXPECT_EQ(listener.pandasSaved, 1);
}

TEST_F(RescueTargetsTest, ATargetIsCountedOnceWhateverReachesItsCell) {
    eng::Vec2 cell = board->getPointByRowCol(0, 11);
    EXPECT_TRUE(board->runSaveTargetAni(0, 11, 0, cell));
    // The first call has already taken the target, so this one returns false and starts no second
    // flight, whatever its delay.
    EXPECT_FALSE(board->runSaveTargetAni(0, 11, 0.1f, cell));
    EXPECT_FALSE(board->runSaveTargetAni(3, 3, 0, cell)) << "a cell without a target";
    EXPECT_EQ(board->normalBubbleSubPandaCount, 1);
    runner.advance(5);
    EXPECT_EQ(listener.count("targetCount"), 1);
}

TEST_F(RescueTargetsTest, TwoTargetsFreedInOneShotBothCount) {
    board->runSaveTargetAni(0, 0, 0, board->getPointByRowCol(0, 0));
    board->runSaveTargetAni(0, 11, 0.05f, board->getPointByRowCol(0, 11));
    runner.advance(5);
    EXPECT_EQ(board->normalBubbleSubPandaCount, 2);
    EXPECT_EQ(listener.targetCount, 2);
    EXPECT_EQ(listener.pandasSaved, 2);
}

// The end points -200 and 920 lie 200 outside either edge of a width of 720. A negative x scale is
// what mirrors the bird.
TEST_F(RescueTargetsTest, ATargetLeavesOnItsOwnSideFacingThatWay) {
    board->runSaveTargetAni(0, 0, 0, board->getPointByRowCol(0, 0));
    board->runSaveTargetAni(0, 11, 0, board->getPointByRowCol(0, 11));
    runner.advance(6);
    Bubble* left = board->rescueHolders[0][0];
    Bubble* right = board->rescueHolders[0][11];
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->getPositionX(), -200, 0.01);
    EXPECT_NEAR(right->getPositionX(), 920, 0.01);
    EXPECT_LT(board->rescueBirds[0][0]->getScaleX(), 0) << "mirrored to face left";
    EXPECT_GT(board->rescueBirds[0][11]->getScaleX(), 0);
}

TEST_F(RescueTargetsTest, AFartherTargetReportsLater) {
    eng::Vec2 near = board->getPointByRowCol(0, 11), far = board->getPointByRowCol(4, 6);
    ASSERT_GT(far.distance(kCounter), near.distance(kCounter));
    // The farther target is freed first, so the order of the reports can only come from the
    // distance.
    board->runSaveTargetAni(4, 6, 0, far);
    board->runSaveTargetAni(0, 11, 0, near);
    float nearReport = 0.5f + near.distance(kCounter) * 0.0015f + 1.3f;
    runner.advance(nearReport + 0.05);
    EXPECT_EQ(listener.count("targetCount"), 1) << "only the nearer one has arrived";
    // The number is the board's total when the report is made: both targets were freed at the
    // start, so the first report already says 2.
    EXPECT_EQ(listener.targetCount, 2) << "the counter shows every target freed so far";
    runner.advance(2);
    EXPECT_EQ(listener.count("targetCount"), 2);
}

TEST_F(RescueTargetsTest, APopOfATargetFreesItAndAddsToTheShotsTargets) {
    ASSERT_TRUE(waitUntilReady());
    board->setReadyBubbleType(1);
    // The shot of colour 1 joins (0, 0) and (0, 1) of the same colour, which makes a group of
    // three. The other target of colour 1, at (0, 11), is not connected to them and must stay.
    eng::Vec2 point;
    ASSERT_TRUE(aimInto({1, 0}, point));
    fireAndLand(point);
    EXPECT_EQ(board->normalBubbleSubPandaCount, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->board[0][0], nullptr);
    EXPECT_NE(board->board[0][11], nullptr);
}

/*
 * Follows the fairies from release to landing. showElvesMove adds one at a point and counts it in
 * fairyCount, and showElvesMovIng sends the waiting ones to their target cells with touch switched
 * off. After the slowest arrival the count is cleared and the end-of-shot work runs a second time
 * before the shot is finished. Most tests build the same fairy level and release fairies by hand
 * instead of popping their bubbles. The choice of targets is a static check on a bubble and is
 * tested without a board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/SkeletonAnimation.h"

#include "game/board/kinds/LanternFixture.h"
#include "game/common/Settings.h"

using lanterntest::Cells;
using lanterntest::fullLevel;
using lanterntest::LanternFixture;

class FairiesTest : public LanternFixture {
protected:
    // Level index 45 with fairies shown and three fairy markers in one group.
    void buildFairyLevel() {
        // The setting is written before the build so that it is in place when the new board
        // decides whether fairies are enabled.
        setBoolSetting("bShowElves", true);
        ASSERT_NE(build(fullLevel(8, true, {{0, 3, "42"}, {0, 4, "42"}, {0, 5, "42"}}), 45), nullptr);
        ASSERT_TRUE(board->fairiesEnabled);
        ASSERT_TRUE(waitUntilReady());  // the board has scrolled into place
    }

    void release(int count) {
        // The column cycles through 3, 4 and 5, the cells of the three markers, so any number of
        // fairies can be released from them.
        for (int i = 0; i < count; ++i) board->showElvesMove(board->getPointByRowCol(0, 3 + i % 3), 0);
    }
};

TEST_F(FairiesTest, ThreeReleasedFairiesFlyToThreeDistinctCells) {
    buildFairyLevel();
    release(3);
    EXPECT_EQ(board->fairyCount, 3);
    Cells before = occupied();
    board->showElvesMovIng();
    EXPECT_FALSE(board->fairyPending);
    EXPECT_FALSE(board->touchListener->isEnabled());
    advance(1.5);
    // Comparing the occupied cells before and after gives the cells that were emptied. Two fairies
    // sharing a target would leave fewer than three.
    Cells gone = minus(before, occupied());
    EXPECT_EQ(gone.size(), 3u);
    for (const auto& cell : gone) EXPECT_GE(cell.first, 7 - 9) << "a low cell";
}

TEST_F(FairiesTest, WhatAFairyNeverTargets) {
    struct Case {
        BubbleType type, sub;
        bool targeted;
    };
    // Rows with subtype 0 test the type alone, and rows with type 2 test what is attached to a
    // plain colour: 2 with nothing is a target, 2 with 15 is not.
    const Case cases[] = {
        {2, 0, true},    {13, 0, true},    {73, 0, true},    {64, 0, true},   {85, 0, true},  {125, 0, true},
        {2, 20, true},   {2, 45, true},    {2, 16, true},    {2, 124, true},  {2, 52, true},  {6, 0, false},
        {12, 0, false},  {14, 0, false},   {65, 0, false},   {69, 0, false},  {79, 0, false}, {84, 0, false},
        {116, 0, false}, {2, 15, false},   {2, 17, false},   {2, 19, false},  {2, 36, false}, {2, 42, false},
        {2, 44, false},  {2, 63, false},   {2, 87, false},   {2, 88, false},  {2, 89, false}, {2, 891, false},
        {2, 131, false}, {2, 134, false},
    };
    // One bubble serves all cases. Both type and subtype are set each time, so nothing carries
    // over from the case before.
    Bubble* probe = Bubble::create();
    for (const Case& c : cases) {
        probe->setType(c.type);
        probe->setSubType(c.sub);
        EXPECT_EQ(BubbleLayer::checkElvesDelect(probe), c.targeted) << c.type << "/" << c.sub;
    }
    EXPECT_FALSE(BubbleLayer::checkElvesDelect(nullptr));
}

// The second pass starts 0.3 s after the slowest arrival and waits its own 0.3 s; the shot is
// finished once when it ends.
TEST_F(FairiesTest, TheSecondEndOfShotPassFollowsTheSlowestFairyAndFinishesTheShotOnce) {
    buildFairyLevel();
    // Starting from one finished shot makes the second pass visible: the finished count has to
    // fall to 0 and come back to 1.
    board->shotsFired = board->shotsFinished = 1;
    board->endOfShotScheduled = true;  // as the first pass leaves it, which would refuse a second one
    release(3);
    board->showElvesMovIng();
    double start = -1, finished = -1;
    bool resolvingAgain = false;
    for (double t = 0; t < 5 && finished < 0; t += 1.0 / 60) {
        frame();
        if (start < 0 && board->fairyCount == 0) start = t;  // what a landing clears is cleared
        resolvingAgain = resolvingAgain || board->shotsFinished == 0;
        // The finished count is already 1 before the pass begins, so it only means the end once a
        // start has been seen.
        if (start >= 0 && board->shotsFinished == 1) finished = t;
    }
    // Each fairy ends where its target was; the slowest one decides.
    double slowest = 0;
    for (int i = 0; i < 3; ++i) {
        eng::Vec2 from = board->getPointByRowCol(0, 3 + i);
        // A flight takes 0.0015 s per unit of distance, so 200 units take 0.3 s. By now each fairy
        // stands at its target, which gives the distance from its release cell.
        slowest = std::max(slowest, static_cast<double>(from.distance(board->fairySkeletons[static_cast<size_t>(i)]->getPosition()) * 0.0015f));
    }
    ASSERT_GE(start, 0) << "the second pass cleared the landing flags";
    // The start is sampled once a frame, so two frames of tolerance are allowed.
    EXPECT_NEAR(start, slowest + 0.3, 2.0 / 60);
    EXPECT_TRUE(resolvingAgain) << "the shot resolves again during the second pass";
    ASSERT_GE(finished, 0);
    EXPECT_GE(finished, start + 0.3 + 0.2) << "its own 0.3 s wait, then the drop check and the shift";
    EXPECT_EQ(board->shotsFinished, board->shotsFired);
    EXPECT_TRUE(board->endOfShotScheduled);
}

TEST_F(FairiesTest, ATwentyFirstReleaseChangesNothing) {
    buildFairyLevel();
    release(20);
    EXPECT_EQ(board->fairyCount, 20);
    // The flag is lowered by hand so that a refused release which still raised it would show.
    board->fairyPending = false;
    // Twenty is the limit. If release 21 reused the first slot, this fairy would be moved to (5,
    // 5).
    eng::Vec2 first = board->fairySkeletons[0]->getPosition();
    board->showElvesMove(eng::Vec2(5, 5), 0);
    EXPECT_EQ(board->fairyCount, 20);
    EXPECT_FALSE(board->fairyPending);
    EXPECT_EQ(board->fairySkeletons[0]->getPosition(), first);
}

TEST_F(FairiesTest, WithFairiesOffARemovedFairyBubbleReleasesNothing) {
    buildFairyLevel();
    // Fairies are switched off after the build, so the board still holds the bubbles that carry
    // them.
    board->fairiesEnabled = false;
    Bubble* carrier = nullptr;
    for (auto& row : board->board)
        for (Bubble* b : row)
            if (b && b->getSubType() == 42) carrier = b;
    ASSERT_NE(carrier, nullptr);
    board->bubbleAction(carrier, 0, false, false);
    EXPECT_EQ(board->fairyCount, 0);
    EXPECT_FALSE(board->fairyPending);
}

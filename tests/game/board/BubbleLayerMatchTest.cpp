/*
 * Checks which bubbles a shot removes, when their points arrive, and how the board's grid queries
 * treat neighbours. The table test fires a shot into a built level and compares cells afterwards,
 * while the others call the board's methods directly. The direct pop tests share one order: clear
 * sameColourCount, search for the group, then delete it. Time passes just through the runner, so
 * delays can be checked on both sides of their end.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/anim/SkeletonAnimation.h"

using playtest::PlayFixture;

namespace {
struct MatchCase {
    const char* name;
    // True leaves row 0 unshifted with twelve cells; false shifts it and gives it eleven. Rows
    // alternate from there, which decides the diagonal neighbours of a cell.
    bool parity;
    std::vector<std::string> rows;
    GridCell landing;
    BubbleType colour;
    std::vector<GridCell> gone;  // emptied by the shot, the landing cell included when it popped
    std::vector<GridCell> kept;
};

// Two cases differ by row parity alone. With row 2 shifted, (2, 0) touches (1, 1) and the landing
// at (3, 0) makes three. With row 2 unshifted it does not, the count stops at two, and the pair is
// expected to stay although nothing holds it from above. In the chain link case the landing and
// the link make two; the plain 1 behind the link would be the third if the search crossed it.
const std::vector<MatchCase>& matchCases() {
    static const std::vector<MatchCase> cases = {
        {"a pair stays", true, {"1 2 3 4 1 2 3 4 1 2 3 4"}, {1, 0}, 1, {}, {{0, 0}, {1, 0}}},
        {"exactly three pop", true, {"1 1 3 4 1 2 3 4 1 2 3 4"}, {1, 0}, 1, {{0, 0}, {0, 1}, {1, 0}}, {{0, 2}}},
        {"a group down through both row kinds", false, {"2 3 4 2 3 4 2 3 4 2 3", "1", "1"}, {3, 0}, 1,
         {{1, 0}, {2, 0}, {3, 0}}, {{0, 0}}},
        {"a shifted row reaches the upper right", false, {"2 3 4 2 3 4 2 3 4 2 3", ". 1", "1"}, {3, 0}, 1,
         {{1, 1}, {2, 0}, {3, 0}}, {{0, 0}, {0, 1}}},
        {"an unshifted row does not", true, {"2 3 4 2 3 4 2 3 4 2 3 4", ". 1", "1"}, {3, 0}, 1, {{2, 0}, {3, 0}},
         {{1, 1}, {0, 1}}},
        {"another colour joins nothing", true, {"1 1 3 4 1 2 3 4 1 2 3 4"}, {1, 0}, 2, {}, {{0, 0}, {0, 1}, {1, 0}}},
        {"a stone is in no group", true, {"1 11 1 4 1 2 3 4 1 2 3 4"}, {1, 0}, 1, {}, {{0, 0}, {0, 1}, {1, 0}}},
        {"a plain bridge carries the group", true, {"2 1 1 4 2 3 4 2 3 4 2 3"}, {1, 0}, 1, {{0, 1}, {0, 2}, {1, 0}},
         {{0, 0}}},
        {"a chain link is counted but not crossed", true, {"2 45/1 1 4 2 3 4 2 3 4 2 3"}, {1, 0}, 1, {},
         {{0, 1}, {0, 2}, {1, 0}}},
    };
    return cases;
}
}  // namespace

class BubbleLayerMatchTest : public PlayFixture {};

TEST_F(BubbleLayerMatchTest, GroupsAndColourRules) {
    for (const MatchCase& c : matchCases()) {
        SCOPED_TRACE(c.name);
        build(LevelFixture().parity(c.parity).targets(1).rows(c.rows));
        shootInto(c.landing, c.colour);
        ASSERT_TRUE(settle());
        for (const GridCell& cell : c.gone) EXPECT_EQ(board->board[cell.row][cell.column], nullptr) << cell.row << "," << cell.column;
        for (const GridCell& cell : c.kept) EXPECT_NE(board->board[cell.row][cell.column], nullptr) << cell.row << "," << cell.column;
        // A group of one or two must end with the count back at zero, so a leftover 1 or 2 fails
        // here.
        EXPECT_EQ(sameColourCount == 0 || sameColourCount >= 3, true) << "a small group is un-marked again";
        for (const auto& row : board->board)
            for (const Bubble* b : row) EXPECT_FALSE(b && b->getIsSame()) << "no mark outlives its shot";
        // The next case builds its own board, so this one leaves the scene first and a frame runs
        // in between.
        board->removeFromParent();
        runner.stepFrame();
    }
}

TEST_F(BubbleLayerMatchTest, PopDelaysGrowWithDistanceFromTheLanding) {
    build(LevelFixture().parity(true).targets(1).rows({"2 3 4 2 3 4 2 3 4 2 3 4", "1 1 . . . . . . . . . ."}));
    ASSERT_TRUE(waitUntilReady());
    // Three in a row of row 1, the landing at one end two cells from the far one.
    Bubble* landing = Bubble::initWithType(1);
    // The flag is the opposite of the row's shift; the search and the deletion below are given the
    // same flag.
    landing->setFlag(!board->isShiftedRow(1));
    board->addChild(landing);
    board->board[1][2] = landing;
    sameColourCount = 0;
    board->findSameColorBubbles(1, 2, landing->getFlag(), 1);
    ASSERT_EQ(sameColourCount, 3);
    board->deleteMatchedBubbles(1, 2, landing->getFlag());
    // The farthest bubble sets the wait: (1, 0) is two cells from the landing at (1, 2), and 2 x
    // 0.05 = 0.1. Three plain pops at 20 points give the sum of 60 below.
    EXPECT_FLOAT_EQ(postShotWait, 0.1f) << "0, 0.05 and 0.1 s";
    EXPECT_TRUE(board->popHappened);
    EXPECT_EQ(board->popScoreSum, 60);
    int before = listener.score;
    // Stops 0.05 s before the last label ends its flight; the next 0.1 s carries the clock past
    // that moment.
    runner.advance(0.1 + 0.4 + 0.3 + 0.8 - 0.05);
    EXPECT_LT(listener.score - before, 60) << "the farthest label has not finished";
    runner.advance(0.1);
    EXPECT_EQ(listener.score - before, 60);
}

// Numbers count steps from the start cell, which has 1, so (0, 2) gets 3. The 2s at columns 9 to
// 11 and the 3s in row 2 touch nothing that is numbered, which is why the full check fails.
TEST_F(BubbleLayerMatchTest, TheStepNumberingEndsOnABoardWithIslands) {
    build(LevelFixture().parity(true).targets(1).rows({"1 1 1 . . . . . . 2 2 2", ". . . . . . . . . . . .", ". . . . 3 3"}));
    board->markBubbleNo(0, 0, true, 1);
    EXPECT_EQ(board->board[0][0]->getMarkBublleNo(), 1);
    EXPECT_EQ(board->board[0][2]->getMarkBublleNo(), 3);
    EXPECT_FALSE(board->board[0][9]->getBoardCheck()) << "an island is left unnumbered";
    EXPECT_FALSE(board->checkMaskAll());
    board->setMark(0, 0, true, 7);
    EXPECT_EQ(board->findMinNeighbourMark(0, 1, true, 99), 1);
    EXPECT_FALSE(board->neighboursDifferFromMark(0, 1, true, 3));
    EXPECT_TRUE(board->neighboursDifferFromMark(0, 1, true, 2));
}

TEST_F(BubbleLayerMatchTest, TheNeighbourQueriesKeepToTheGrid) {
    build(LevelFixture().parity(false).targets(1).rows({"1 1 1", "6 . . . . . . . . . . 1"}));
    // Row 0 is shifted: column 11 has no upper pair, column 0 reaches (1, 0) and (1, 1).
    EXPECT_TRUE(board->touchesReactiveBubble(0, 0, false)) << "the board lantern below";
    // One lower neighbour of (0, 11) would be (1, 12), outside the twelve cells of row 1.
    EXPECT_FALSE(board->touchesReactiveBubble(0, 11, false));
    EXPECT_TRUE(board->isReactiveBubble(1, 0));
    EXPECT_FALSE(board->isReactiveBubble(1, 11));
    EXPECT_TRUE(board->noDiamondNeighbour(0, 1, false));
}

// Rows 1 and 2 hold 11 + 12 = 23 connected 1s and rows 4 and 5 hold 23 connected 4s. The 3s
// between them keep the two pops apart.
TEST_F(BubbleLayerMatchTest, ABigPopCelebratesOnceInFiveSeconds) {
    build(LevelFixture().parity(true).targets(1).rows({
        "2 2 2 2 2 2 2 2 2 2 2 2", "1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1 1",
        "3 3 3 3 3 3 3 3 3 3 3", "4 4 4 4 4 4 4 4 4 4 4 4", "4 4 4 4 4 4 4 4 4 4 4",
    }));
    // Starts from a bubble already on the board instead of a landing, and keeps the search's count
    // before the deletion runs.
    auto popFrom = [this](int row, BubbleType colour) {
        sameColourCount = 0;
        board->findSameColorBubbles(row, 0, board->board[row][0]->getFlag(), colour);
        int n = sameColourCount;
        board->deleteMatchedBubbles(row, 0, board->board[row][0]->getFlag());
        return n;
    };
    eng::Node* light = board->winLightSkeleton;
    ASSERT_GE(popFrom(2, 1), 20);
    EXPECT_FALSE(board->bigPopArmed);
    runner.advance(1);
    EXPECT_TRUE(light->isVisible());
    ASSERT_GE(popFrom(5, 4), 20) << "a second big pop one second later";
    // This is 5.6 s after the first pop but 4.6 s after the second. A celebration restarted by the
    // second pop would still be showing.
    runner.advance(4.6);
    EXPECT_FALSE(light->isVisible()) << "the second pop started no celebration of its own";
    EXPECT_TRUE(board->bigPopArmed);
}

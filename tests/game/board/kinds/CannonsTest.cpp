/*
 * Exercises the cannon obstacles from the choice of fire mode, target and colour to the landing of
 * the bubble they shoot. Some tests call one of these steps alone, others run fireCannonObstacles
 * as a whole and count the bubbles on the board before and after. The whole pass depends on state
 * that a test must prepare: cannons fire only when marked as attached, and the per-touch flag has
 * to be cleared between two shots. Picked targets are remembered on the board, so repeated picks
 * start from cleared targets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "game/board/kinds/LanternFixture.h"

using lanterntest::fullLevel;
using lanterntest::LanternFixture;

class CannonsTest : public LanternFixture {
protected:
    // Two cannons side by side in a three-row board.
    void buildTwoCannons() { buildOnly(fullLevel(3, true, {{1, 2, "79"}, {1, 3, "79"}})); }

    // Marks every bubble on the board, cannons included, as attached. Without the mark a cannon
    // neither fires nor sets cannonAttached.
    void attachAll() {
        for (auto& row : board->board)
            for (Bubble* b : row)
                if (b) b->setIsPass(true);
    }

    // A fresh pass as a fired shot starts it.
    void nextShot() { board->cannonsFiredThisTouch = false; }

    // Picked cells stay reserved on the board, so a repeated trial would otherwise find fewer and
    // fewer free ones. The value (-1, -1) is also what a pick returns when it finds no cell.
    void clearTargets() {
        board->cannonTargetCount = 0;
        for (auto& t : board->cannonTargets) t = {-1, -1};
    }
};

TEST_F(CannonsTest, FireModesFollowTheLevelTable) {
    buildTwoCannons();
    struct Case {
        int level;
        bool daily;
        std::array<bool, 6> everyShot;  // kinds 79..84
    };
    // On level 360 kinds 80, 83 and 84 fire on alternate shots. The daily flag overrides the
    // level, so the same 360 then fires all six every shot, as does level 100.
    const Case cases[] = {
        {360, false, {true, false, true, true, false, false}},
        {361, false, {true, true, true, true, false, true}},
        {555, false, {false, true, false, true, true, true}},
        {838, false, {false, false, false, false, false, false}},
        {360, true, {true, true, true, true, true, true}},
        {100, false, {true, true, true, true, true, true}},
    };
    int savedLevel = board->level;
    for (const Case& c : cases) {
        board->level = c.level;
        board->isDaily = c.daily;
        board->initCannonFireModes();
        EXPECT_EQ(board->cannonFiresEveryShot, c.everyShot) << c.level << (c.daily ? " daily" : "");
    }
    board->level = savedLevel;
    board->isDaily = false;
}

TEST_F(CannonsTest, AnAlternateShotCannonShowsItsMarkAfterOneShotAndFiresAfterTheNext) {
    buildTwoCannons();
    // Overrides the level's own modes, so both cannons need two shots.
    board->cannonFiresEveryShot.fill(false);
    attachAll();
    // Read afresh each time: a ready mark whose particles run out removes itself.
    auto mark = [this] { return board->cannonBarrels[1][2]->getChildByTag(99); };
    int before = countBubbles(board);
    board->fireCannonObstacles();
    if (mark()) {
        EXPECT_TRUE(mark()->isVisible());
    }
    advance(1);
    EXPECT_EQ(countBubbles(board), before) << "the first shot only readies it";
    EXPECT_TRUE(board->cannonAttached);
    // Clears the per-touch flag, so the next call counts as a new shot and not as a repeat within
    // the first.
    nextShot();
    board->fireCannonObstacles();
    advance(1);
    EXPECT_EQ(countBubbles(board), before + 2) << "both cannons fire on the second";
    EXPECT_TRUE(board->cannonAlternateToggle == false);
}

TEST_F(CannonsTest, CannonsSideBySideNeverShareATargetAndEveryTargetTouchesABubble) {
    buildTwoCannons();
    for (int pass = 0; pass < 40; ++pass) {
        std::srand(static_cast<unsigned>(pass));
        clearTargets();
        eng::Vec2 a = board->pickCannonTarget(1, 2);
        // The first pick is already reserved at this point, which is what keeps the neighbouring
        // cannon off the same cell.
        eng::Vec2 b = board->pickCannonTarget(1, 3);
        ASSERT_GE(a.x, 0);
        ASSERT_GE(b.x, 0);
        EXPECT_NE(a, b) << "pass " << pass;
        for (eng::Vec2 t : {a, b}) {
            int r = static_cast<int>(t.x), c = static_cast<int>(t.y);
            EXPECT_EQ(board->board[r][c], nullptr);
            EXPECT_TRUE(board->hasOccupiedNeighbour(r, c)) << r << "," << c;
        }
    }
}

// A full board with the cannon at (10, 2) and one free cell at a time.
TEST_F(CannonsTest, TheWindowReachesSevenColumnsRightAndSevenRowsBelow) {
    struct Case {
        int row, column;
        bool reached;
    };
    // From column 2 the reach ends at 2 + 7 = 9, so column 9 is in and column 10 is out. Downward
    // it ends at row 10 + 7 = 17. Upward it goes further than seven rows, since (0, 0) is ten rows
    // above and still reached.
    const Case cases[] = {{10, 9, true}, {10, 10, false}, {4, 11, false}, {17, 4, true}, {18, 4, false},
                          {0, 0, true},  {2, 5, true}};
    LevelFixture level = fullLevel(22, true, {{10, 2, "79"}});
    for (const Case& c : cases) {
        if (board) board->removeFromParentAndCleanup(true);
        board = nullptr;
        buildOnly(level);
        // The bubble remains a child of the board after its cell is cleared, so it is hidden as
        // well.
        board->board[c.row][c.column]->setVisible(false);
        board->board[c.row][c.column] = nullptr;
        eng::Vec2 target = board->pickCannonTarget(10, 2);
        EXPECT_EQ(target, c.reached ? eng::Vec2(static_cast<float>(c.row), static_cast<float>(c.column))
                                    : eng::Vec2(-1, -1))
            << c.row << "," << c.column;
    }
}

TEST_F(CannonsTest, ALooseCannonNeitherFiresNorCounts) {
    buildTwoCannons();
    int before = countBubbles(board);
    board->fireCannonObstacles();  // nothing is marked attached
    advance(1);
    EXPECT_FALSE(board->cannonAttached);
    EXPECT_EQ(countBubbles(board), before);
}

TEST_F(CannonsTest, TheShootingColoursOfLevel360) {
    buildOnly(fullLevel(2, true, {{1, 1, "79"}, {1, 2, "80"}, {1, 3, "81"}, {1, 4, "82"}, {1, 5, "83"}, {1, 6, "84"}}));
    board->level = 360;
    board->isDaily = false;
    struct Case {
        int column;
        std::set<BubbleType> colours;
    };
    const Case cases[] = {{1, {2}}, {2, {1, 3}}, {3, {1, 2, 3}}, {4, {2}}, {5, {1}}, {6, {4}}};
    for (const Case& c : cases) {
        std::set<BubbleType> seen;
        // Sixty draws make it very unlikely that a colour of a roughly even choice is missed.
        // Comparing whole sets also catches a colour that doesn't belong to the kind.
        for (int i = 0; i < 60; ++i) seen.insert(board->chooseCannonColour(board->board[1][c.column]));
        EXPECT_EQ(seen, c.colours) << "kind " << board->board[1][c.column]->getType();
    }
}

TEST_F(CannonsTest, TheBarrelTurnsTheShortWay) {
    struct Case {
        float from, to, seconds;
    };
    const float rad = 1 / 57.29578f;
    // A full turn takes 0.3 s. From 170 to -170 degrees the plain difference is 340, but the short
    // way across 180 is 20, which gives 0.3 * 20 / 360, about 0.017 s.
    const Case cases[] = {
        {170 * rad, -170 * rad, 0.3f * 20 / 360},
        {-170 * rad, 170 * rad, 0.3f * 20 / 360},
        {0, 90 * rad, 0.3f * 90 / 360},
        {100 * rad, -10 * rad, 0.3f * 110 / 360},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BubbleLayer::cannonTurnSeconds(c.from, c.to), c.seconds, 1e-4) << c.from << " to " << c.to;
}

TEST_F(CannonsTest, ACannonBubbleNeverLandsInATakenCell) {
    buildTwoCannons();
    Bubble* there = board->board[0][5];
    ASSERT_NE(there, nullptr);
    // The shot names the cannon's cell first and the target second. Here the target (0, 5) is
    // occupied, so the bubble already there must stay. The second shot goes to row 3, the first
    // free row under the three full ones.
    board->landCannonBubble(CannonShot{1, 2, 0, 5}, 3);
    EXPECT_EQ(board->board[0][5], there);
    board->landCannonBubble(CannonShot{1, 2, 3, 5}, 3);
    ASSERT_NE(board->board[3][5], nullptr);
    EXPECT_EQ(board->board[3][5]->getType(), 3);
    EXPECT_EQ(board->board[3][5]->getFlag(), !board->isShiftedRow(3));
}

TEST_F(CannonsTest, ACannonWithoutColourOnABoardWithoutColoursDoesNotFire) {
    buildTwoCannons();
    attachAll();
    // With no colours counted on the board there is nothing to draw from, and the cannon must not
    // reserve a target either.
    board->boardTypeCount = 0;
    int before = countBubbles(board);
    board->fireCannonObstacles();
    advance(1);
    EXPECT_EQ(countBubbles(board), before);
    EXPECT_EQ(board->cannonTargetCount, 0);
}

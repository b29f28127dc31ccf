/*
 * Checks which bubbles a drop pass removes from the grid, what it scores and how long the next
 * step has to wait. A test builds a level, opens a gap with take where it needs one, and calls
 * dropUnconnectedBubbles, which clears the grid cells at once while the visible fall and its score
 * come later as the runner advances. The pass locks itself through dropInProgress, so a second one
 * needs that flag cleared. The last test compares the result on random boards with a plain flood
 * fill.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PlayFixture.h"

using playtest::PlayFixture;

class BubbleLayerDropTest : public PlayFixture {
protected:
    // Takes a bubble off the grid the way a pop does.
    void take(int row, int column) {
        // The cell must hold a bubble. Hiding comes first because clearing the cell loses the
        // pointer; the node itself is not removed from its parent here.
        board->board[row][column]->setVisible(false);
        board->board[row][column] = nullptr;
    }
    bool has(int row, int column) const { return board->board[row][column] != nullptr; }
};

TEST_F(BubbleLayerDropTest, IslandsFallAndWhatHangsFromTheTopStays) {
    // The bubble at (1, 0) is the sole link between the left group and row 0, so taking it cuts
    // off the five below. The 2s on the right are joined row by row up to (0, 10) and must stay.
    build(LevelFixture().parity(true).targets(1).rows({
        "1 1 . . . . . . . . 2 2",
        "3 . . . . . . . . . 2 .",
        "3 3 . . . . . . . . 2 .",
        "4 4 4 . . . . . . . . .",
    }));
    take(1, 0);
    board->dropUnconnectedBubbles();
    EXPECT_TRUE(has(0, 0));
    EXPECT_TRUE(has(0, 1));
    for (GridCell cell : {GridCell{2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}}) EXPECT_FALSE(has(cell.row, cell.column));
    for (GridCell cell : {GridCell{0, 10}, {0, 11}, {1, 10}, {2, 10}}) EXPECT_TRUE(has(cell.row, cell.column));
    EXPECT_EQ(board->dropStreak, 1);
    EXPECT_EQ(board->dropScoreSum, 0) << "the drop panel took the sum";
    EXPECT_TRUE(board->dropInProgress);
}

TEST_F(BubbleLayerDropTest, TheDropPassRunsOncePerShot) {
    build(LevelFixture().parity(true).targets(1).rows({"1 1", "3", "3"}));
    // Nothing is loose yet, but the pass still takes the lock. That is why the next call leaves
    // (2, 0) hanging although its support has gone.
    board->dropUnconnectedBubbles();
    take(1, 0);
    board->dropUnconnectedBubbles();
    EXPECT_TRUE(has(2, 0)) << "locked until the next shot";
    board->dropInProgress = false;
    board->dropUnconnectedBubbles();
    EXPECT_FALSE(has(2, 0));
}

TEST_F(BubbleLayerDropTest, TheWaitFollowsTheHighestDroppedRowAndNeverGoesBelowZero) {
    struct Case {
        float boardTop;
        float wait;
    };
    // Row 1's centre stands at boardTop + 544: y 1120 gives 1 s, y 544 a little, y 344 (below 420) none.
    for (Case c : {Case{576, 1.0f}, Case{0, (544.0f - 420) / 700}, Case{-200, 0}}) {
        build(LevelFixture().parity(true).targets(1).rows({"1 . . .", ". . 2 ."}));
        // The waits follow this changed value: 576 + 544 is 1120, and (1120 - 420) / 700 gives 1
        // s. For -200 the formula gives (344 - 420) / 700, a negative number, which is raised to
        // 0.
        board->boardTop = c.boardTop;
        board->dropUnconnectedBubbles();
        EXPECT_FALSE(has(1, 2));
        EXPECT_FLOAT_EQ(postShotWait, c.wait) << c.boardTop;
        board->removeFromParent();
    }
}

TEST_F(BubbleLayerDropTest, AfterAWinEverythingFallsAndFaster) {
    build(LevelFixture().parity(true).targets(1).rows({"1 1 1 1", "2 2 2"}));
    // Fetched before the pass, because the pass empties the grid cell and the fall can then be
    // watched through this pointer alone.
    Bubble* top = board->board[0][0];
    board->levelWon = true;
    board->dropUnconnectedBubbles();
    EXPECT_EQ(countBubbles(board), 0);
    // The longest won fall ends by 1.33 s with its burst; the shortest ordinary one only at 1.65 s.
    runner.advance(1.45);
    EXPECT_FALSE(top->isVisible()) << "a short fall at 0.0011 s a point";
}

TEST_F(BubbleLayerDropTest, SkyLanternsHoldOnlyAGroupWithOtherBubbles) {
    // Rows 1 and 3 are empty, so neither lantern is joined to the top row and what stays is held
    // by the lantern rule alone.
    build(LevelFixture().parity(true).targets(1).rows({
        "1 . . . . . . . . . . .",
        ". . . . . . . . . . . .",
        ". . . 2+134 . . . . . 2+134 3 .",
        ". . . . . . . . . . . .",
    }));
    ASSERT_TRUE(board->hasSkyLanterns);
    board->dropUnconnectedBubbles();
    EXPECT_FALSE(has(2, 3)) << "a lone sky lantern falls";
    EXPECT_TRUE(has(2, 9));
    EXPECT_TRUE(has(2, 10)) << "a group with another bubble hangs from its lantern";
}

TEST_F(BubbleLayerDropTest, ABubbleTouchingACloudStays) {
    // The empty row 1 cuts the cloud and its neighbour off from row 0, so just the cloud can keep
    // the 3 in place.
    build(LevelFixture().parity(true).targets(1).rows({"1 . . . . . . .", ". . . .", ". . . 64 3"}));
    ASSERT_TRUE(board->hasClouds);
    board->dropUnconnectedBubbles();
    EXPECT_TRUE(has(2, 3));
    EXPECT_TRUE(has(2, 4));
}

TEST_F(BubbleLayerDropTest, AFallingBubbleScoresAtItsLandingPoint) {
    build(LevelFixture().parity(true).targets(1).rows({"1 1", "2"}));
    take(0, 0);
    take(0, 1);
    // The pass raises the streak to 2 before the panel is worked out. From a streak of 0 it would
    // reach 1, and the factor 2 - 1 would be 1 - 1, so no bonus.
    board->dropStreak = 1;  // a second drop pass in a row shows its panel
    board->dropUnconnectedBubbles();
    ASSERT_EQ(listener.panels.size(), 1u);
    EXPECT_EQ(listener.panels[0].score, 60) << "(2 - 1) x twice 30";
    EXPECT_TRUE(listener.panels[0].dropBonus);
    // The panel's 60 is reported at once, but the bubble's own 30 arrives after its fall, hence
    // the wait.
    runner.advance(4);
    EXPECT_EQ(listener.score, 30);
}

// What hangs from the top row, found the plain way: one cell at a time through the six cells
// around each bubble, by that bubble's own row shift.
static BubbleLayer::Grid<bool> hangingFromTheTop(const BubbleLayer* board) {
    // Starts with no cell held. The stack begins with the whole top row, and a cell pushed by
    // several neighbours is handled once, because the held check skips it later; that also ends
    // the loop on closed rings.
    BubbleLayer::Grid<bool> held{};
    std::vector<GridCell> pending;
    for (int c = 0; c < BubbleLayer::kColumns; ++c) pending.push_back({0, c});
    while (!pending.empty()) {
        GridCell cell = pending.back();
        pending.pop_back();
        const Bubble* bubble = board->bubbleAt(cell.row, cell.column);
        if (!bubble || held[cell.row][cell.column]) continue;
        held[cell.row][cell.column] = true;
        GridCell around[6];
        // The flag is true on an unshifted row, so it is negated to get the shifted argument.
        int n = BoardGeometry::neighbours(cell.row, cell.column, !bubble->getFlag(), around);
        pending.insert(pending.end(), around, around + n);
    }
    return held;
}

TEST_F(BubbleLayerDropTest, EveryBubbleJoinedToTheTopStaysWhateverWindingPathJoinsIt) {
    // Sparse random boards of both parities make paths that wind down, across and back up,
    // along the first and the last column.
    std::mt19937 random(11);
    // The generator has a fixed seed and its raw output is used, so the same boards come up on
    // each run. Even rounds use parity true, which gives three boards of each parity.
    for (int round = 0; round < 6; ++round) {
        bool parity = round % 2 == 0;
        std::vector<std::string> rows;
        for (int r = 0; r < 14; ++r) {
            std::string line;
            for (int c = 0; c < BubbleLayer::kColumns; ++c) line += random() % 100 < 58 ? "1 " : ". ";
            rows.push_back(line);
        }
        build(LevelFixture().parity(parity).targets(1).rows(rows));
        // Must be worked out before the drop pass, since it reads the live grid that the pass
        // changes.
        BubbleLayer::Grid<bool> held = hangingFromTheTop(board);
        board->dropUnconnectedBubbles();
        // A cell takes two characters in its row string, so column 5 is at index 10. Cells that
        // began empty are skipped.
        for (int r = 0; r < 14; ++r)
            for (int c = 0; c < BubbleLayer::kColumns; ++c)
                if (rows[size_t(r)][size_t(2 * c)] == '1') {
                    EXPECT_EQ(has(r, c), held[r][c]) << "round " << round << ", row " << r << ", column " << c;
                }
        board->removeFromParent();
    }
}

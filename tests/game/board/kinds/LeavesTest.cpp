/*
 * Tests leaves that grow covers over neighbouring bubbles: what may be covered, how a leaf opens,
 * grows and closes from update to update, and how covers come off when something is removed. The
 * board keeps this in grids read here directly: leafState and leafOpen for the leaf itself,
 * leafCoverStage and leafOwner for the covered cell. A cover has stage 1 when half grown and 2
 * when full. Growing tests need initLeafBubbles after the build and then one update() for each
 * step; removal runs on the clock instead, so those tests advance time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/kinds/LanternFixture.h"

using lanterntest::fullLevel;
using lanterntest::LanternFixture;

class LeavesTest : public LanternFixture {
protected:
    // One update of a shot: the guard comes down as a fired shot brings it down.
    void update() {
        // Without lowering the flag, a second update in the same test would count as part of the
        // same touch and grow nothing.
        board->leavesUpdatedThisTouch = false;
        board->updateLeafBubbles();
    }

    // Adds up stages and not covers, so one full and one half cover give 3. At the border a cell
    // has fewer than six neighbours, and just the first n entries of the array are filled.
    int coversAround(int row, int column) const {
        GridCell cells[6];
        int n = BoardGeometry::neighbours(row, column, board->isShiftedRow(row), cells);
        int covers = 0;
        for (int i = 0; i < n; ++i) covers += board->leafCoverStage[cells[i].row][cells[i].column];
        return covers;
    }
};

TEST_F(LeavesTest, WhatALeafMayGrowOver) {
    struct Case {
        BubbleType type, sub;
        bool takes;
    };
    // Each entry is a type, a subtype and whether a leaf may grow there. The subtype can decide
    // alone: type 2 is taken with 0, 42 or 891 but refused with 89.
    const Case cases[] = {
        {2, 0, true},    {70, 0, true},   {2, 891, true},  {2, 89, false},   {2, 52, false},  {6, 0, false},
        {14, 0, false},  {15, 0, true},   {2, 15, false},  {2, 22, false},   {2, 36, false},  {2, 50, false},
        {2, 63, false},  {2, 87, false},  {2, 88, false},  {2, 124, false},  {2, 131, false}, {2, 134, false},
        {64, 0, false},  {69, 0, false},  {73, 0, false},  {75, 0, true},    {78, 0, false},  {79, 0, false},
        {84, 0, false},  {86, 0, false},  {116, 0, false}, {125, 0, false},  {130, 0, false}, {2, 42, true},
    };
    buildOnly(fullLevel(2, true));
    // One bubble is changed in place for all the cases, so both the type and the subtype have to
    // be set every time; a value left from the case before would spoil the next.
    Bubble* probe = board->board[0][0];
    for (const Case& c : cases) {
        probe->setType(c.type);
        probe->setSubType(c.sub);
        EXPECT_EQ(board->canTakeLeaf(probe), c.takes) << c.type << "/" << c.sub;
    }
    EXPECT_FALSE(board->canTakeLeaf(nullptr));
}

// A leaf open from the start grows a half cover, makes it full, and goes on; the states run
// 1, 2, 1, 2 in the window.
TEST_F(LeavesTest, ALowLeafRunsItsStatesAndGrowsEveryUpdate) {
    buildOnly(fullLevel(8, true, {{7, 5, "116"}}));
    board->initLeafBubbles();
    ASSERT_TRUE(board->leafOpen[7][5]);
    struct Step {
        int state;
        bool open;
        int covers;  // stages summed over the neighbours
    };
    // Update 1 grows a half cover (1), update 2 makes it full (2), update 3 starts a half cover on
    // a second neighbour (2 + 1 = 3) and update 4 completes that one (4). The leaf stays open
    // throughout.
    const std::vector<Step> steps{{2, true, 1}, {1, true, 2}, {2, true, 3}, {1, true, 4}};
    for (size_t i = 0; i < steps.size(); ++i) {
        update();
        EXPECT_EQ(board->leafState[7][5], steps[i].state) << "update " << i + 1;
        EXPECT_EQ(board->leafOpen[7][5], steps[i].open) << "update " << i + 1;
        EXPECT_EQ(coversAround(7, 5), steps[i].covers) << "update " << i + 1;
    }
}

// Covers two reasons for a leaf not to grow. The leaf in row 0 never opens, while the one in row
// 11 starts open and closes once it finds no neighbour to cover. The spikes take columns 4 to 6 of
// the row above, which fences the leaf in whichever way its row is shifted.
TEST_F(LeavesTest, ALeafAboveTheWindowStaysClosedAndALeafWithNothingToCoverCloses) {
    // Row 0's leaf is twelve rows above the lowest; the low one is fenced in by spikes.
    buildOnly(fullLevel(12, true,
                        {{0, 5, "116"}, {11, 5, "116"}, {11, 4, "85"}, {11, 6, "85"}, {10, 4, "85"}, {10, 5, "85"}, {10, 6, "85"}}));
    board->initLeafBubbles();
    EXPECT_FALSE(board->leafOpen[0][5]);
    EXPECT_TRUE(board->leafOpen[11][5]);
    for (int i = 0; i < 3; ++i) update();
    EXPECT_EQ(board->leafState[0][5], 0);
    EXPECT_FALSE(board->leafOpen[0][5]);
    EXPECT_EQ(coversAround(0, 5), 0);
    EXPECT_FALSE(board->leafOpen[11][5]);
    EXPECT_EQ(board->leafState[11][5], 0);
    EXPECT_EQ(coversAround(11, 5), 0);
}

TEST_F(LeavesTest, TwoLeavesNeverCoverOneCell) {
    // The cell between them is the only one either can reach.
    buildOnly(fullLevel(0, true, {{0, 0, "116"}, {0, 1, "2"}, {0, 2, "116"}}));
    board->initLeafBubbles();
    // Two updates complete a cover, so six leave ample time for the other leaf to try the same
    // cell.
    for (int i = 0; i < 6; ++i) update();
    EXPECT_EQ(board->leafCoverStage[0][1], 2);
    GridCell owner = board->leafOwner[0][1];
    // Either leaf may get there first, so the test accepts both owners but not a mixture.
    EXPECT_TRUE((owner == GridCell{0, 0}) || (owner == GridCell{0, 2}));
    Bubble* covered = board->board[0][1];
    int rightLeaves = 0, leftLeaves = 0;
    // The stage alone would not show a cover drawn twice, so the leaf sprites on the bubble are
    // counted by tag: one of each for a full cover.
    for (eng::Node* child : covered->getChildren()) {
        rightLeaves += child->getTag() == 191;
        leftLeaves += child->getTag() == 190;
    }
    EXPECT_EQ(rightLeaves, 1);
    EXPECT_EQ(leftLeaves, 1);
}

TEST_F(LeavesTest, AHalfCoverStillMatchesAndAFullOneDoesNot) {
    struct Case {
        int stage;
        int group;
    };
    // Three bubbles of one colour lie in a row and the last is covered. At stage 1 all three still
    // match; at stage 2 the search stops before the covered one and finds 2.
    for (const Case& c : {Case{1, 3}, Case{2, 2}}) {
        buildOnly(fullLevel(0, true, {{0, 0, "2"}, {0, 1, "2"}, {0, 2, "2"}}));
        board->addLeaf(0, 2, 1);
        if (c.stage == 2) board->addLeaf(0, 2, 2);
        // The counter is cleared so that it holds the result of this search alone.
        sameColourCount = 0;
        board->findSameColorBubbles(0, 0, true, 2);
        EXPECT_EQ(sameColourCount, c.group) << "stage " << c.stage;
        board->removeFromParentAndCleanup(true);
        board = nullptr;
    }
}

// Covers go 0.05 s later per cell of distance from the removed cell.
TEST_F(LeavesTest, CoversAreStrippedLaterTheFartherTheyLie) {
    buildOnly(fullLevel(6, true));
    // Centre (3, 5); covers on its neighbours (2, 5) and (3, 6); removal measured from (3, 3).
    board->hasLeafBubbles = true;
    for (GridCell c : {GridCell{3, 4}, GridCell{3, 6}}) {
        board->addLeaf(c.row, c.column, 1);
        board->addLeaf(c.row, c.column, 2);
    }
    // The first pair is the cell the distance is measured from and the second is the centre whose
    // neighbours lose their covers.
    ASSERT_TRUE(board->spreadLeafRemoval(3, 3, 3, 5, false, 0, 0));
    struct Check {
        double at;
        BubbleType near, far;
    };
    // (3, 4) is 1 cell away: bare at 0.05 s; (3, 6) is 3 cells away: bare at 0.15 s.
    const Check checks[] = {{0.03, 89, 89}, {0.1, 0, 89}, {0.2, 0, 0}};
    double now = 0;
    for (const Check& c : checks) {
        // The times in the table are absolute, so the clock moves by the difference: 0.03, then
        // 0.07, then 0.1 s.
        advance(c.at - now);
        now = c.at;
        EXPECT_EQ(board->board[3][4]->getSubType(), c.near) << c.at;
        EXPECT_EQ(board->board[3][6]->getSubType(), c.far) << c.at;
    }
    EXPECT_EQ(board->leafCoverStage[3][6], 0);
    EXPECT_FALSE(board->leafCovered[3][6]);
}

// Two updates leave one full cover, stage sum 2. Clearing the leaf empties its cell at once, but
// the cover comes off by timer, hence the second of waiting before the sum is read again.
TEST_F(LeavesTest, ClearingALeafRemovesItAndStripsTheCoversAroundIt) {
    buildOnly(fullLevel(8, true, {{7, 5, "116"}}));
    board->initLeafBubbles();
    update();
    update();
    ASSERT_EQ(coversAround(7, 5), 2);
    EXPECT_TRUE(board->clearLeafAt(7, 5, 0));
    EXPECT_EQ(board->board[7][5], nullptr);
    advance(1);
    EXPECT_EQ(coversAround(7, 5), 0);
    EXPECT_FALSE(board->clearLeafAt(0, 0, 0)) << "a plain bubble is no leaf's";
}

/*
 * Tests smoke covers: how the four kinds are built, how a toggle swaps the shown and hidden ones,
 * and how marked smokes are cleared. Clearing takes two steps, since a smoke is first marked and
 * one later call then removes all the marked ones, leaving burst sprites on the board for a short
 * time. A smoke already being removed carries a second mark that keeps it out of further clears
 * and toggles. Smoke cut loose from the board goes through the same removal.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/kinds/LanternFixture.h"

using lanterntest::fullLevel;
using lanterntest::LanternFixture;

class SmokeTest : public LanternFixture {
protected:
    // The four kinds side by side in the lowest row.
    void buildSmoke() { buildOnly(fullLevel(6, true, {{5, 1, "73"}, {5, 3, "74"}, {5, 5, "77"}, {5, 7, "78"}})); }

    // The cover is the child with tag 100 of the bubble in the cell; an empty cell gives null,
    // like a bubble without a cover.
    eng::Node* cover(int row, int column) const {
        Bubble* bubble = board->board[row][column];
        return bubble ? bubble->getChildByTag(100) : nullptr;
    }

    int burstSprites() const {
        int n = 0;
        // Bursts carry tag 100 too, but hang directly on the board, so covers inside bubbles are
        // not counted. The cast leaves out other nodes that share the tag.
        for (eng::Node* child : board->getChildren()) n += child->getTag() == 100 && dynamic_cast<Bubble*>(child) != nullptr;
        return n;
    }
};

TEST_F(SmokeTest, HiddenKindsAreBuiltHiddenAtOrder99AndAToggleShowsThem) {
    buildSmoke();
    struct Case {
        int column;
        int puffs;
        bool shown;
    };
    // Columns 1 and 3 have the large cover of 19 puffs, 5 and 7 the small one of 7. One of each
    // size starts shown at order 100, the other hidden at order 99.
    const Case cases[] = {{1, 19, true}, {3, 19, false}, {5, 7, true}, {7, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_NE(cover(5, c.column), nullptr);
        EXPECT_EQ(static_cast<int>(cover(5, c.column)->getChildren().size()), c.puffs);
        EXPECT_EQ(cover(5, c.column)->isVisible(), c.shown);
        EXPECT_EQ(board->board[5][c.column]->getLocalZOrder(), c.shown ? 100 : 99);
    }
    EXPECT_TRUE(board->hasSmokeBubbles);
    board->toggleSmokeCovers();
    // Longer than the 0.4 s toggle wait, so the swap is over when the covers are read.
    advance(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(cover(5, c.column)->isVisible(), !c.shown);
        EXPECT_EQ(board->board[5][c.column]->getLocalZOrder(), c.shown ? 99 : 100);
    }
    EXPECT_FLOAT_EQ(board->stateToggleWait, 0.4f);
}

TEST_F(SmokeTest, OneCallClearsEveryMarkedSmokeWhateverCellItNames) {
    buildSmoke();
    board->markSmokeHit(5, 1, true);
    board->markSmokeHit(5, 7, true);
    board->clearSmokeBubbles(0, 0, false);
    EXPECT_EQ(burstSprites(), 2);
    advance(0.1);
    EXPECT_EQ(board->board[5][1], nullptr);
    EXPECT_EQ(board->board[5][7], nullptr);
    EXPECT_NE(board->board[5][3], nullptr) << "an unmarked smoke stays";
    EXPECT_NE(board->board[5][5], nullptr);
    advance(0.6);
    EXPECT_EQ(burstSprites(), 0) << "the bursts remove themselves";
}

TEST_F(SmokeTest, ASmokeAlreadyClearingIsNeitherClearedAgainNorToggled) {
    buildSmoke();
    Bubble* smoke = board->board[5][1];
    // Both marks are set by hand: the first alone would let the next call clear this smoke, the
    // second has to prevent it even though the call names its cell.
    smoke->setIsSmoke(true);
    smoke->setIsSmokeDelete(true);
    board->clearSmokeBubbles(5, 1, true);
    EXPECT_EQ(burstSprites(), 0);
    EXPECT_EQ(board->board[5][1], smoke);
    bool shown = cover(5, 1)->isVisible();
    board->toggleSmokeCovers();
    advance(0.5);
    EXPECT_EQ(cover(5, 1)->isVisible(), shown);
}

TEST_F(SmokeTest, ASmokeNeighbourIsFoundOnlyInsideTheGrid) {
    buildOnly(fullLevel(2, true, {{0, 0, "73"}, {1, 11, "77"}}));
    struct Case {
        int row, column;
        bool found;
    };
    // The first four cells touch a smoke on the left, above, below and on the right, in that
    // order. Cell (0, 5) touches none, and the two corners of row 149 would look past the last row
    // and the side columns.
    for (const Case& c : {Case{0, 1, true}, Case{1, 0, true}, Case{0, 11, true}, Case{1, 10, true}, Case{0, 5, false},
                          Case{149, 0, false}, Case{149, 11, false}}) {
        EXPECT_EQ(board->hasSmokeNeighbour(c.row, c.column, !board->isShiftedRow(c.row)), c.found)
            << c.row << "," << c.column;
    }
}

TEST_F(SmokeTest, AFallingSmokeIsClearedEndToEnd) {
    buildSmoke();
    Bubble* smoke = board->board[5][3];
    // Cut it loose: the cells above it go, and the drop pass clears it.
    for (int column = 0; column < 12; ++column) board->board[4][column] = nullptr;
    board->dropUnconnectedBubbles();
    advance(0.2);
    EXPECT_TRUE(smoke->getIsSmokeDelete());
    EXPECT_EQ(board->board[5][3], nullptr);
}

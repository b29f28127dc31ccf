/*
 * Checks chains in two layers. The first test asks ChainWalk alone which pieces a link passes
 * through and where each step leads; the others run whole lines on a board. There findChainLine
 * walks from a link and marks its pieces, breakMarkedChains bursts what is marked, and
 * breakChainAt pops a link and breaks its line in one call. Broken bubbles stay in the grid,
 * flagged, until clearChainMarks turns them back into plain ones.
 */
#include <gtest/gtest.h>

#include "KindsFixture.h"
#include "game/board/kinds/ChainWalk.h"

TEST(ChainWalkTable, EachLinkFollowsItsLineThroughItsOwnPieces) {
    struct Case {
        BubbleType link, piece;
        bool accepted;
    };
    // A two-way link such as 20 accepts both end pieces of its line, 36 and 39, while one-way 45
    // accepts only 39 and 48 only 36. Link 50 differs from 48 and 49 in that it also passes the
    // end piece of the opposite side, 41.
    const std::vector<Case> cases = {
        {20, 17, true}, {20, 36, true}, {20, 39, true}, {20, 18, false},
        {21, 18, true}, {21, 37, true}, {21, 40, true}, {21, 17, false},
        {22, 19, true}, {22, 38, true}, {22, 41, true},
        {45, 39, true}, {45, 36, false}, {48, 36, true}, {48, 39, false},
        {46, 40, true}, {49, 37, true}, {49, 40, false},
        {47, 41, true}, {47, 38, false}, {50, 41, true}, {50, 38, true},
    };
    for (const Case& c : cases) {
        // The result is empty for a type that isn't a link, so it must be tested before it is
        // dereferenced.
        auto walk = ChainWalk::of(c.link);
        ASSERT_TRUE(walk) << c.link;
        EXPECT_EQ(ChainWalk::accepts(*walk, c.piece), c.accepted) << c.link << " through " << c.piece;
    }
    EXPECT_FALSE(ChainWalk::of(17)) << "a joint starts no walk";
    // A two-way link has a second direction to walk back along; a one-way link has None there.
    EXPECT_EQ(ChainWalk::of(20)->back, ChainWalk::Direction::Left);
    EXPECT_EQ(ChainWalk::of(45)->back, ChainWalk::Direction::None);
    // Diagonal steps follow the row's parity: unshifted rows have their pairs to the left.
    EXPECT_EQ(ChainWalk::step({2, 4}, true, ChainWalk::Direction::DownLeft), (GridCell{3, 3}));
    EXPECT_EQ(ChainWalk::step({3, 3}, false, ChainWalk::Direction::DownLeft), (GridCell{4, 3}));
    EXPECT_EQ(ChainWalk::step({2, 4}, true, ChainWalk::Direction::UpRight), (GridCell{1, 4}));
    EXPECT_EQ(ChainWalk::step({1, 4}, false, ChainWalk::Direction::UpRight), (GridCell{0, 5}));
}

class ChainsTest : public KindsFixture {
protected:
    // Lists the flagged columns from left to right. Empty cells are skipped, so the popped link's
    // own column doesn't appear.
    std::vector<int> brokenColumns(int row) {
        std::vector<int> columns;
        for (int c = 0; c < BubbleLayer::kColumns; ++c)
            if (at(row, c) && at(row, c)->getIsChainDelete()) columns.push_back(c);
        return columns;
    }
};

TEST_F(ChainsTest, ALinkBreaksItsLineUpToAGapOrAForeignPiece) {
    struct Case {
        const char* name;
        std::string row;
        int popped;
        BubbleType link;
        std::vector<int> broken;
    };
    // In the first row link 20 sits in column 3 and reaches 17 and 36 on its left and 17 and 39 on
    // its right, which gives 1, 2, 4 and 5. In the second, 18 belongs to another line and stops
    // the walk at column 2, and the gap in column 5 keeps the 39 behind it whole.
    const std::vector<Case> cases = {
        {"a two-way link breaks both sides", "2 36/1 17/2 20/3 17/1 39/2 3 . . . . 4", 3, 20, {1, 2, 4, 5}},
        {"a foreign piece stops the line", "2 18/1 17/2 20/3 17/1 . 39/2 . . . . 4", 3, 20, {2, 4}},
        {"a one-way link breaks only its side", "17/1 45/2 17/3 39/1 . . . . . . . 4", 1, 45, {2, 3}},
        {"a one-way link the other way", "17/1 17/2 48/3 17/1 . . . . . . . 4", 2, 48, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildRows({c.row, ". . . . . . . . . . . ."});
        board->breakChainAt(0, c.popped, true, c.link, 0);
        EXPECT_EQ(at(0, c.popped), nullptr) << "the popped bubble goes";
        EXPECT_EQ(brokenColumns(0), c.broken);
        for (int column : c.broken) EXPECT_NE(at(0, column), nullptr) << "the bubbles stay";
        board->removeFromParent();
        runner.stepFrame();
    }
}

TEST_F(ChainsTest, LinkFiftyGoesOnThroughFortyOneAndFortySevenStopsAtThirtyEight) {
    // Down-left from (0, 5): (1, 4), then (2, 4).
    buildRows({". . . . . 50/1 . . . . . 4", ". . . . 41/2 . . . . . . .", ". . . . 19/3 . . . . . . ."});
    board->findChainLine(0, 5, true, 50);
    EXPECT_TRUE(at(1, 4)->getIsChain());
    EXPECT_TRUE(at(2, 4)->getIsChain());
    board->removeFromParent();
    runner.stepFrame();
    // Up-right from (2, 4) is (1, 4).
    buildRows({". . . . . . . . . . . 4", ". . . . 38/2 . . . . . . .", ". . . . 47/3 . . . . . . ."});
    board->findChainLine(2, 4, true, 47);
    // The walk marks the link's own cell too, even when the very next piece stops it.
    EXPECT_TRUE(at(2, 4)->getIsChain());
    EXPECT_FALSE(at(1, 4)->getIsChain());
}

TEST_F(ChainsTest, PiecesBurstOutwardAndTheShotWaitsLongerThanTheLastBurst) {
    buildRows({"2 36/1 17/2 20/3 17/1 39/2 3 . . . . 4", ". . . . . . . . . . . ."});
    Bubble* near = at(0, 4);
    Bubble* far = at(0, 1);
    eng::Node* nearOverlay = near->getChildByTag(17);
    eng::Node* farOverlay = far->getChildByTag(36);
    ASSERT_TRUE(nearOverlay && farOverlay);
    postShotWait = 0;
    board->breakChainAt(0, 3, true, 20, 0);
    EXPECT_FLOAT_EQ(postShotWait, 0.3f + 0.85f) << "the farthest piece bursts 2 x 0.15 s after the pop";
    // Each burst lasts 0.6 s from its start.
    runner.advance(0.72);
    EXPECT_TRUE(nearOverlay->isVisible());
    runner.advance(0.06);  // 0.78 s
    EXPECT_FALSE(nearOverlay->isVisible()) << "ends at 0.75 s";
    EXPECT_TRUE(farOverlay->isVisible());
    runner.advance(0.15);  // 0.93 s
    EXPECT_FALSE(farOverlay->isVisible()) << "ends at 0.9 s";
    board->clearChainMarks();
    EXPECT_EQ(near->getSubType(), 0);
    EXPECT_EQ(far->getSubType(), 0);
    EXPECT_EQ(at(0, 0)->getSubType(), 0) << "was never a piece";
}

TEST_F(ChainsTest, TwoLinksOfOneLineInOneShotMarkAndBurstEachPieceOnce) {
    // Link 45 in column 1 breaks to the right and 48 in column 4 to the left, so both walks cover
    // the pieces in columns 2 and 3.
    buildRows({"2 45/1 17/2 17/3 48/1 3 . . . . . 4", ". . . . . . . . . . . ."});
    Bubble* middle = at(0, 3);
    eng::Node* overlay = middle->getChildByTag(17);
    ASSERT_NE(overlay, nullptr);
    // Two walks over one line before it breaks: the second stops at the first one's marks.
    board->findChainLine(0, 1, true, 45);
    board->findChainLine(0, 4, true, 48);
    for (int column : {1, 2, 3, 4}) EXPECT_TRUE(at(0, column)->getIsChain()) << column;
    board->breakMarkedChains(0, 1, false, 0);
    // A second burst of the same piece would show as a second running action on its overlay.
    EXPECT_EQ(overlay->getNumberOfRunningActions(), 1u);
    board->removeFromParent();
    runner.stepFrame();
    // The same two links popped one after the other.
    buildRows({"2 45/1 17/2 17/3 48/1 3 . . . . . 4", ". . . . . . . . . . . ."});
    // The earlier overlay belonged to the board just removed, so it is looked up again on the new
    // one.
    overlay = at(0, 3)->getChildByTag(17);
    board->breakChainAt(0, 1, true, 45, 0);
    // The second link pops 0.05 s later, while the pieces are already flagged as broken, and must
    // not start their bursts again.
    board->breakChainAt(0, 4, true, 48, 0.05f);
    EXPECT_EQ(overlay->getNumberOfRunningActions(), 1u) << "a broken piece bursts once";
    EXPECT_EQ(brokenColumns(0), (std::vector<int>{2, 3}));
}

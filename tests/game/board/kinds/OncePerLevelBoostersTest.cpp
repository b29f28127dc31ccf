/*
 * Tests three boosters that each sweep the board once per level and turn their own kind of bubble
 * into glass. A press starts a wave from cell (0, 0): each bubble bursts after a delay that grows
 * with its distance and becomes glass when the burst ends. The tests therefore press, advance the
 * clock and then read types and visibility. A press also leaves a flag on the board, which blocks
 * a second sweep and makes glass breakable by landings.
 */
#include <gtest/gtest.h>

#include <string>

#include "KindsFixture.h"

namespace {

// Bad boon, death and dark powers: one sweep each per level, outward from cell (0, 0).
class OncePerLevelBoostersTest : public KindsFixture {
protected:
    // Death bubbles at (0, 0) and (10, 11), dark powers and a countdown, bad boons between.
    void buildSpreadBoard() {
        std::vector<std::string> rows(11, ". . . . . . . . . . . .");
        // Row 0 holds a bubble for each booster: death in column 0, a bad boon in 4, dark powers
        // in 7 and a countdown in 8.
        rows[0] = "14 1 2 3 1+15 2 3 65 125 . . 4+52";
        for (int r = 1; r < 10; ++r) rows[r] = "1 2 3 4 1 2 3 4 1 2 3 4";
        rows[10] = "1 2 3 4 1+15 2 3 4 1 2 3 14";
        buildRows(rows);
    }
};

TEST_F(OncePerLevelBoostersTest, EachBoosterTakesItsOwnKindAndLeavesGlass) {
    struct Case {
        // Lambdas without captures convert to plain function pointers, so the table can hold the
        // button to press.
        void (*press)(BubbleLayer&);
        std::vector<GridCell> taken;
        std::vector<GridCell> untouched;
    };
    const Case cases[] = {
        {[](BubbleLayer& b) { b.onBtnBadBoon(); }, {{0, 4}, {10, 4}}, {{0, 0}, {0, 7}}},
        {[](BubbleLayer& b) { b.onBtnDeath(); }, {{0, 0}, {10, 11}}, {{0, 4}, {0, 7}}},
        {[](BubbleLayer& b) { b.onBtnDarkPowers(); }, {{0, 7}, {0, 8}}, {{0, 0}, {0, 4}}},
    };
    for (const Case& c : cases) {
        // A new board for each case, so no bubble has been turned to glass by the booster before.
        buildSpreadBoard();
        c.press(*board);
        // Long enough for the farthest cell: its burst starts at about 1.04 s and has ended by
        // 1.77 s.
        runner.advance(2.5);
        for (const GridCell& cell : c.taken) {
            ASSERT_NE(at(cell.row, cell.column), nullptr);
            EXPECT_EQ(at(cell.row, cell.column)->getType(), BubbleKinds::kGlass) << cell.row << " " << cell.column;
            EXPECT_EQ(at(cell.row, cell.column)->getSubType(), 0);
            EXPECT_TRUE(at(cell.row, cell.column)->isVisible());
        }
        for (const GridCell& cell : c.untouched) {
            EXPECT_NE(at(cell.row, cell.column)->getType(), BubbleKinds::kGlass) << cell.row << " " << cell.column;
        }
    }
}

// The delay is 0.07 s times the distance counted in rows and columns: for (10, 11) that is the
// root of 100 + 121. The clock is read at 1.02 s, just before the burst, at 1.07 s, just after it,
// and at 1.77 s, when the glass is there.
TEST_F(OncePerLevelBoostersTest, TheSweepStartsAtTheTopLeftAndTakesAboutASecondToTheFarCorner) {
    buildSpreadBoard();
    Bubble* first = at(0, 0);
    Bubble* last = at(10, 11);
    board->onBtnDeath();
    runner.advance(0.02f);
    EXPECT_FALSE(first->isVisible()) << "(0, 0) bursts at once";
    EXPECT_TRUE(last->isVisible());
    runner.advance(1.0f);  // 0.07 x sqrt(221) = 1.04 s
    EXPECT_TRUE(last->isVisible());
    runner.advance(0.05f);
    EXPECT_FALSE(last->isVisible()) << "(10, 11) bursts after about 1.04 s";
    EXPECT_EQ(last->getType(), BubbleKinds::kDeath) << "it turns to glass when its burst ends";
    runner.advance(0.7f);
    EXPECT_EQ(last->getType(), BubbleKinds::kGlass);
}

TEST_F(OncePerLevelBoostersTest, ASecondPressInTheLevelChangesNothing) {
    buildSpreadBoard();
    board->onBtnDeath();
    runner.advance(2.5);
    // The first sweep left no death bubble, so a new one is needed to show that the second press
    // does nothing.
    Bubble* fresh = land(5, 5, BubbleKinds::kDeath);
    board->onBtnDeath();
    runner.advance(2.5);
    EXPECT_EQ(fresh->getType(), BubbleKinds::kDeath);
    EXPECT_TRUE(fresh->isVisible());
}

TEST_F(OncePerLevelBoostersTest, ACountdownBecomesPlainGlassWithoutItsNumber) {
    buildSpreadBoard();
    Bubble* countdown = at(0, 8);
    ASSERT_TRUE(BubbleKinds::isCountdown(countdown->getType()));
    // Read before the press, because the number is a child tagged with the old type and the type
    // is glass afterwards.
    const BubbleType kind = countdown->getType();
    board->onBtnDarkPowers();
    runner.advance(2.5);
    EXPECT_EQ(countdown->getType(), BubbleKinds::kGlass);
    if (eng::Node* number = countdown->getChildByTag(kind)) { EXPECT_FALSE(number->isVisible()); }
}

// The flag goes up even though the board has no bad boon, and the press itself leaves the glass at
// (0, 3) whole. Only the later landing breaks it.
TEST_F(OncePerLevelBoostersTest, WithNothingToTakeOnlyTheFlagIsSetAndGlassBreaksFromThenOn) {
    buildRows({"1 2 3 10 4 1 2 3 4 1 2 4+52", ". . . . . . . . . . . ."});
    board->onBtnBadBoon();
    EXPECT_TRUE(board->badBoonUsed);
    runner.advance(1);
    EXPECT_EQ(at(0, 3)->getType(), BubbleKinds::kGlass);
    shootInto({1, 3}, 1);  // beside the glass of (0, 3), matching nothing
    ASSERT_TRUE(settle());
    EXPECT_EQ(at(0, 3), nullptr) << "a landing beside glass breaks it once a sweep booster was used";
}

}  // namespace

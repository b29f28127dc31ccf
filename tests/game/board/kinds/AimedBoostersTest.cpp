/*
 * Tests boosters that a button arms and that then act on a target cell: which cells they clear,
 * how long the end of the shot waits for them and what the cannon shows afterwards. Some tests
 * call the clearing operation directly, which leaves out the flight and makes the waits easy to
 * check. Others release the shot through onTouch and let it run to its end. In both ways the
 * booster is armed first, and postShotWait or the shot counters tell whether the shot ends as it
 * should.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KindsFixture.h"
#include "engine/core/EventListener.h"

namespace {

// Delete-five, the sparkling blast and the fireball.
class AimedBoostersTest : public KindsFixture {
protected:
    static std::string fullRow(const char* cell) {
        std::string line;
        for (int i = 0; i < BubbleLayer::kColumns; ++i) line += std::string(i ? " " : "") + cell;
        return line;
    }
    // Row 1 full of plain bubbles under a row 0 that holds them and the level's target.
    void buildFullRow(const std::string& row1 = "") {
        // An empty row1 selects the default row, so a test spells out row 1 just when it needs a
        // special bubble there.
        buildRows({"1 2 3 4 1 2 3 4 1 2 3 4+52", row1.empty() ? "2 3 4 1 2 3 4 1 2 3 4 1" : row1,
                   ". . . . . . . . . . . ."});
    }
    // Clears without a flight: arms the booster, sets the target that aiming would set, then runs
    // the clearing step. The last argument is true for an unshifted row.
    void deleteFiveAt(int row, int column) {
        board->onBtnDeleteFive();
        board->deleteFiveTarget = GridCell{row, column};
        board->deleteFiveBubbles(row, column, !board->isShiftedRow(row));
    }
    int count(const std::vector<BoardBooster>& list, BoardBooster which) const {
        return static_cast<int>(std::count(list.begin(), list.end(), which));
    }
};

TEST_F(AimedBoostersTest, DeleteFiveClearsThreeCellsEachSideATenthOfASecondPerColumn) {
    struct Case {
        int column, first, last;
    };
    // The range is the target column plus and minus 3, cut off at the board's edges: column 0
    // clears 0 to 3, column 5 clears 2 to 8 and column 11 clears 8 to 11.
    for (const Case& c : {Case{0, 0, 3}, Case{5, 2, 8}, Case{11, 8, 11}}) {
        SCOPED_TRACE(c.column);
        buildFullRow();
        deleteFiveAt(1, c.column);
        // Goes over the complete row, so a cell cleared outside the range fails as well as one
        // left inside it.
        for (int column = 0; column < BubbleLayer::kColumns; ++column) {
            const bool inRange = column >= c.first && column <= c.last;
            EXPECT_EQ(at(1, column) == nullptr, inRange) << column;
        }
        // The wait follows the column cleared last. The farthest one is 3 away in all three cases,
        // which gives 0.1 * 3 + 0.3 = 0.6 s.
        const int farthest = std::max(c.column - c.first, c.last - c.column);
        EXPECT_NEAR(postShotWait, 0.1f * static_cast<float>(farthest) + 0.3f, 1e-4);
        EXPECT_TRUE(board->endOfShotScheduled);
    }
}

TEST_F(AimedBoostersTest, DeleteFiveLeavesSpikeRocksChainJointsMasksAndPlaceholders) {
    buildFullRow("2 3 12 1 2 3 4 1 2 3 4 1");
    // Column 2 is special by its type, 12. These three start as plain bubbles and are changed
    // after the build through their subtype alone.
    at(1, 3)->setSubType(17);  // a chain joint
    at(1, 4)->setSubType(87);  // a mask
    at(1, 6)->setSubType(BubbleKinds::kFaintPlaceholder);
    deleteFiveAt(1, 4);
    // The two lists together cover the full range of target column 4, columns 1 to 7. The target
    // cell itself holds the mask and stays too.
    for (int column : {2, 3, 4, 6}) EXPECT_NE(at(1, column), nullptr) << column;
    for (int column : {1, 5, 7}) EXPECT_EQ(at(1, column), nullptr) << column;
}

TEST_F(AimedBoostersTest, ABoardLanternInTheRowEndsTheShotItself) {
    // The 6 in column 4 is the lantern, one column left of the target and so within range.
    buildFullRow("2 3 4 1 6 3 4 1 2 3 4 1");
    deleteFiveAt(1, 5);
    EXPECT_FALSE(board->endOfShotScheduled) << "the lantern's effect ends the shot, not the booster";
    EXPECT_EQ(board->lanternEffectCount, 1);
    // The effect is counted as soon as the clearing call returns, but the lantern's cell is
    // checked after it has had time to go off.
    runner.advance(0.5f);
    EXPECT_EQ(at(1, 4), nullptr) << "the lantern went off";
}

TEST_F(AimedBoostersTest, AGiftBagInRangeHoldsTheEndOfTheShot) {
    struct Case {
        bool sparkling;
        // Seconds the bag adds to the wait: checked exactly for delete-five, as a lower bound for
        // the blast.
        float extra;
    };
    for (const Case& c : {Case{false, 2.5f}, Case{true, 2.3f}}) {
        SCOPED_TRACE(c.sparkling);
        buildFullRow("2 3 4 1 66 3 4 1 2 3 4 1");
        if (c.sparkling) {
            board->onBtnSparklingBlast();
            board->runSparklingBlast(1, 5, false);
            EXPECT_TRUE(board->giftBagHit);
            EXPECT_GE(postShotWait, c.extra) << "the blast reaches the bag at (1, 4)";
        } else {
            deleteFiveAt(1, 5);
            // The bag one column off starts reacting at 0.1 s.
            EXPECT_NEAR(postShotWait, 0.1f + c.extra, 1e-4);
        }
    }
}

TEST_F(AimedBoostersTest, TheSparklingBlastInRowZeroTakesTheCellsAroundItOnTheBoard) {
    buildRows({"1 2 3 4 1 2 3 4 1 2 3 4+52", "2 3 4 1 2 3 4 1 2 3 4 1", "3 3 3 3 3 3 3 3 3 3 3 3"});
    board->onBtnSparklingBlast();
    board->showLandingMarks(0, 5, true);
    int shown = 0;
    for (eng::Sprite* ring : board->sparklingRings) {
        if (!ring->isVisible()) continue;
        ++shown;
        EXPECT_GE(ring->getPositionY(), board->getPointByRowCol(1, 0).y - 1) << "no marker above the board";
    }
    // A cell and its six neighbours make seven, and the two above row 0 do not exist.
    EXPECT_EQ(shown, 5) << "the target, its two lower cells and its two sides";
    board->runSparklingBlast(0, 5, true);
    runner.advance(1.5f);
    for (GridCell cell : {GridCell{0, 5}, GridCell{0, 4}, GridCell{0, 6}, GridCell{1, 4}, GridCell{1, 5}})
        EXPECT_EQ(at(cell.row, cell.column), nullptr) << cell.row << " " << cell.column;
    // The nearest cells outside the blast. Row 0 is unshifted here, so the lower neighbours of
    // column 5 are columns 4 and 5, and (1, 6) is not touched.
    EXPECT_NE(at(0, 3), nullptr);
    EXPECT_NE(at(1, 6), nullptr);
}

TEST_F(AimedBoostersTest, CancellingTheFireballGivesTheCannonBackItsOwnLook) {
    buildFullRow();
    board->setReadyBubbleType(3);
    // Counted before the booster is armed, so the comparison after the cancel shows that whatever
    // the fireball attached has been removed.
    const size_t ownChildren = board->readyBubble->getChildrenCount();
    board->onFireballBubble();
    EXPECT_TRUE(board->fireballArmed);
    EXPECT_EQ(board->readyBubble->getType(), 3) << "the fireball keeps the kind and changes the picture";
    board->setFireballState(false);
    board->cancelToolMode();
    EXPECT_FALSE(board->fireballArmed);
    EXPECT_EQ(board->readyBubble->getType(), 3);
    EXPECT_EQ(board->readyBubble->getChildrenCount(), ownChildren) << "the fireball's particles are gone";
    EXPECT_TRUE(board->readyBubble->isVisible());
    EXPECT_EQ(count(levelScene->inUseCleared, BoardBooster::Fireball), 1);
}

TEST_F(AimedBoostersTest, ACancelAfterTheWinLeavesTheCannonHidden) {
    buildFullRow();
    board->onBtnDeleteFive();
    EXPECT_FALSE(board->readyBubble->isVisible()) << "delete-five fires no bubble";
    // Set by hand while the booster is armed. A cancel during play shows the cannon bubble again;
    // after a win it must disarm the booster and leave the bubble hidden.
    board->levelWon = true;
    board->cancelToolMode();
    EXPECT_FALSE(board->readyBubble->isVisible());
    EXPECT_FALSE(board->deleteFiveArmed);
}

TEST_F(AimedBoostersTest, ADeleteFiveShotFliesToItsTargetAndIsUsedUp) {
    buildFullRow();
    const int shots = board->remainingBubbleCount;
    board->onBtnDeleteFive();
    eng::Vec2 point;
    // Cell (2, 5) is in the empty row right under the full one, so a shot can come to rest there.
    ASSERT_TRUE(aimInto({2, 5}, point));
    aimAt(point);
    // Copied before the release, so the column is still known once the shot is over and the
    // booster disarmed.
    const GridCell target = board->deleteFiveTarget;
    EXPECT_EQ(target.row, 1) << "the row above the landing cell";
    board->onTouch(point);
    EXPECT_EQ(count(levelScene->fired, BoardBooster::DeleteFive), 1);
    // On a timeout the message prints the counters and flags that decide whether the board is
    // ready, which shows what the shot is stuck on.
    ASSERT_TRUE(settle()) << board->shotsFired << " " << board->shotsFinished << " " << board->shotFlying << " "
                          << board->canShoot << " " << board->touchListener->isEnabled() << " " << board->queueMoving;
    EXPECT_EQ(at(1, target.column), nullptr);
    EXPECT_FALSE(board->deleteFiveArmed);
    EXPECT_TRUE(board->readyBubble->isVisible()) << "the cannon bubble comes back after the shot";
    EXPECT_EQ(board->remainingBubbleCount, shots) << "a booster shot costs no shot";
}

// Four bubbles and the target in a column the fireball flies straight up: it burns them all.
TEST_F(AimedBoostersTest, AFireballThatClearsTheLastBubblesEndsTheShotAndWins) {
    std::vector<std::string> rows(5, ". . . . . . . . . . . .");
    rows[0] = ". . . . . 2+52 . . . . . .";
    for (int r = 1; r < 5; ++r) rows[r] = ". . . . . 1 . . . . . .";
    buildRows(rows);
    board->onFireballBubble();
    // Zero degrees is straight up from the cannon, along the column that holds all five bubbles.
    board->onTouch(pointAt(0));
    EXPECT_EQ(count(levelScene->fired, BoardBooster::Fireball), 1);
    ASSERT_TRUE(settle());
    // A result of -1 means that no row holds a bubble any more, the target's row 0 included.
    EXPECT_EQ(board->getMaxRow(), -1) << "the fireball burnt everything it touched";
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Won);
    EXPECT_FALSE(board->shotFlying);
}

TEST_F(AimedBoostersTest, AFireballOnAnEmptyBoardEndsItsShot) {
    buildRows({". . . . . . . . . . . 2+52"});
    board->board[0][11]->setVisible(false);
    board->onFireballBubble();
    board->onTouch(pointAt(0));
    // Emptied after the release, so the fireball is already flying when the board runs out of
    // bubbles.
    board->board[0][11] = nullptr;  // the last bubble went meanwhile
    runner.advance(0.3f);
    EXPECT_FALSE(board->shotFlying) << "nothing is left to burn: the shot ends";
    EXPECT_TRUE(board->fireballDone);
    // The flight ends first; the extra 2 s let the end-of-shot sequence run, which brings
    // shotsFinished level with shotsFired.
    runner.advance(2);
    EXPECT_EQ(board->shotsFinished, board->shotsFired);
}

}  // namespace

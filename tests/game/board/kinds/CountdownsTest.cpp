/*
 * Checks how obstacles change from shot to shot: countdowns tick and burst, spikes, masks and
 * placeholders switch between two states, question marks take their next colour and leaves grow.
 * Some tests call updateCountdownBubbles or updateBubbleState directly, others fire a shot and let
 * its end-of-shot sequence call them. Each of the two updates raises a flag for the current shot,
 * and a repeated call does nothing until that flag is cleared, so tests that need a second step
 * clear it by hand. Table tests use rebuild to give each case a fresh board in the same scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/EventListener.h"
#include "engine/render/LabelAtlas.h"
#include "game/board/kinds/LanternFixture.h"

using lanterntest::fullLevel;
using lanterntest::LanternFixture;
using lanterntest::Put;

namespace {
// The tints the label tests compare with: red once a countdown has dropped to 3, grey for one
// outside the active rows.
const eng::Color3B kRed(200, 0, 0);
const eng::Color3B kGrey(135, 124, 100);
}  // namespace

// A board of its own for each case of a table: the one before leaves the scene.
class ObstacleFixture : public LanternFixture {
protected:
    void rebuild(const LevelFixture& level) {
        // The check lets the first case call this before any board exists. The pointer is cleared
        // after the removal so that nothing refers to the old board while the new one is built.
        if (board) board->removeFromParentAndCleanup(true);
        board = nullptr;
        buildOnly(level);
    }
};

class CountdownsTest : public ObstacleFixture {
protected:
    // Kind 130 starts at 4: one low in the board, one far above the lowest eight rows.
    void buildCountdowns() {
        // With rows 0 to 11 the lowest eight are 4 to 11, so row 11 is active and row 1 is not.
        // Two countdowns share row 11 so that a test can burst both in one step.
        rebuild(fullLevel(12, true, {{11, 2, "130"}, {11, 6, "130"}, {1, 4, "130"}}));
    }

    eng::Node* label(int row, int column) const {
        Bubble* bubble = board->board[row][column];
        // The number is a child of the bubble tagged with the bubble's own type. An empty cell
        // gives null, as a missing label does.
        return bubble ? bubble->getChildByTag(bubble->getType()) : nullptr;
    }

    std::string labelText(int row, int column) const {
        // Casting a null label gives null again, so an empty cell or another kind of node reads as
        // empty text and the comparison fails without a crash.
        auto* atlas = dynamic_cast<eng::LabelAtlas*>(label(row, column));
        return atlas ? atlas->getString() : "";
    }
};

TEST_F(CountdownsTest, AFourTurnsIntoARedThreeInsideTheActiveRowsAndStaysGreyAbove) {
    buildCountdowns();
    ASSERT_EQ(board->countdownValue[11][2], 4);
    board->updateCountdownBubbles();
    EXPECT_EQ(board->countdownValue[11][2], 3);
    EXPECT_EQ(labelText(11, 2), "3");
    ASSERT_NE(label(11, 2), nullptr);
    EXPECT_EQ(label(11, 2)->getColor(), kRed);
    // A child tagged 132 need not exist, but if it does it must not be hidden.
    EXPECT_TRUE(board->board[11][2]->getChildByTag(132) == nullptr || board->board[11][2]->getChildByTag(132)->isVisible());

    EXPECT_EQ(board->countdownValue[1][4], 4) << "above the lowest eight rows it keeps its number";
    EXPECT_EQ(labelText(1, 4), "4");
    ASSERT_NE(label(1, 4), nullptr);
    EXPECT_EQ(label(1, 4)->getColor(), kGrey);
}

TEST_F(CountdownsTest, TheStepRunsOncePerShot) {
    buildCountdowns();
    board->updateCountdownBubbles();
    // The second call finds countdownUpdatedThisTouch raised and leaves the number at 3 instead of
    // taking it to 2.
    board->updateCountdownBubbles();
    EXPECT_EQ(board->countdownValue[11][2], 3);
    board->countdownUpdatedThisTouch = false;  // as the next shot's firing does
    board->updateCountdownBubbles();
    EXPECT_EQ(board->countdownValue[11][2], 2);
}

// Two bursts in one shot: one penalty, the charges cleared once at 1 s, touch back at 2 s only
// while no shot is still resolving.
TEST_F(CountdownsTest, TwoBurstsInAShotGiveOnePenaltyAndTouchComesBackOnlyWhenTheShotIsOver) {
    struct Case {
        const char* name;
        int unresolvedShots;
        bool touchBack;
    };
    for (const Case& c : {Case{"shot resolved", 0, true}, Case{"a shot still resolving", 1, false}}) {
        SCOPED_TRACE(c.name);
        buildCountdowns();
        // The level scene outlives the rebuilt board, so the count of the case before has to be
        // reset here.
        levelScene->lanternChargeClears = 0;
        // At 1 both countdowns reach zero in the same step, which is what makes two bursts in one
        // shot.
        board->countdownValue[11][2] = board->countdownValue[11][6] = 1;
        board->touchListener->setEnabled(false);
        // The difference between shots fired and shots finished is the number still resolving: 0
        // in the first case, 1 in the second.
        board->shotsFired = board->shotsFinished + c.unresolvedShots;
        board->updateCountdownBubbles();
        EXPECT_EQ(board->board[11][2], nullptr);
        EXPECT_EQ(board->board[11][6], nullptr);
        EXPECT_TRUE(board->countdownBurst);
        // The checks stand on both sides of each event: 0.95 s and 1.05 s around the clearing at 1
        // s, then 2.05 s for the return of touch. The count staying at 1 shows that the second
        // burst added no clearing of its own.
        advance(0.95);
        EXPECT_EQ(levelScene->lanternChargeClears, 0);
        advance(0.1);
        EXPECT_EQ(levelScene->lanternChargeClears, 1);
        board->touchListener->setEnabled(false);  // the drop pass may have touched it
        advance(1.0);
        EXPECT_EQ(levelScene->lanternChargeClears, 1);
        EXPECT_EQ(board->touchListener->isEnabled(), c.touchBack);
        board->shotsFired = board->shotsFinished;
    }
}

TEST_F(CountdownsTest, ARefreshAfterTheBoardMovedRecomputesTheGroups) {
    buildCountdowns();
    // With all groups set to false first, a true at index 5 can only have come from the refresh.
    board->countdownGroupActive.fill(false);
    board->refreshCountdownBubbles();
    EXPECT_TRUE(board->countdownGroupActive[5]);
    EXPECT_FALSE(board->countdownGroupActive[0]);
    ASSERT_NE(label(1, 4), nullptr);
    EXPECT_EQ(label(1, 4)->getColor(), kGrey);
    // White is the tint of an active countdown that has not ticked yet. A refresh recolours the
    // labels without counting, so it is not red here.
    EXPECT_EQ(label(11, 2)->getColor(), eng::Color3B(255, 255, 255));
}

class TogglesTest : public ObstacleFixture {};

// Each toggling kind alternates on every state update and is back after two.
TEST_F(TogglesTest, SpikesPlaceholdersAndMasksAlternateAndReturnAfterTwoUpdates) {
    buildOnly(fullLevel(6, true, {{5, 1, "85"}, {5, 3, "2+131"}, {5, 5, "1+87"}, {5, 7, "3+132"}}));
    struct Case {
        const char* name;
        std::function<int()> state;
        int first, second;
    };
    // The spike changes its own type, while the other three keep their colour and change the
    // subtype. The states are functions so that each check reads the cell afresh. The last two
    // rows are the same pair of states entered from opposite ends, 131 to 132 and 132 to 131.
    const std::vector<Case> cases{
        {"spike", [&] { return board->board[5][1]->getType(); }, 85, 86},
        {"placeholder", [&] { return board->board[5][3]->getSubType(); }, 131, 132},
        {"mask", [&] { return board->board[5][5]->getSubType(); }, 87, 88},
        {"faint placeholder", [&] { return board->board[5][7]->getSubType(); }, 132, 131},
    };
    for (const Case& c : cases) EXPECT_EQ(c.state(), c.first) << c.name;
    board->updateBubbleState();
    // The states are read after a second of play, which leaves time for the switching to finish.
    advance(1);
    for (const Case& c : cases) EXPECT_EQ(c.state(), c.second) << c.name;
    EXPECT_EQ(board->placeholderState[5][3], 132);
    board->updateBubbleState();
    advance(1);
    for (const Case& c : cases) EXPECT_EQ(c.state(), c.second) << c.name << ": once per shot";
    board->stateUpdatedThisTouch = false;
    board->updateBubbleState();
    advance(1);
    for (const Case& c : cases) EXPECT_EQ(c.state(), c.first) << c.name << ": back after two";
}

TEST_F(TogglesTest, TheToggleWaitIsRaisedByTheKindsPresentAndNeverLowered) {
    struct Case {
        const char* name;
        std::string cell;
        float before, after;
    };
    // The wait becomes the larger of its old value and what the kind needs: smoke asks for 0.4,
    // spikes for 0.6 and a mask for 0.8. Smoke after 0.9 leaves it at 0.9.
    for (const Case& c : {Case{"smoke", "73", 0.1f, 0.4f}, Case{"spikes", "85", 0.1f, 0.6f},
                          Case{"mask", "1+87", 0.1f, 0.8f}, Case{"smoke after a higher wait", "73", 0.9f, 0.9f}}) {
        SCOPED_TRACE(c.name);
        rebuild(fullLevel(6, true, {{5, 4, c.cell}}));
        board->stateToggleWait = c.before;
        board->updateBubbleState();
        EXPECT_FLOAT_EQ(board->stateToggleWait, c.after);
    }
}

TEST_F(TogglesTest, TheNextShotWaitsUntilTheTogglesHavePlayed) {
    start(fullLevel(6, true, {{5, 4, "1+87"}}));
    ASSERT_TRUE(board->isReadyForShot());
    // Clearing the flag makes sure the update below is not refused as a repeat.
    board->stateUpdatedThisTouch = false;
    board->updateBubbleState();
    EXPECT_FALSE(board->isReadyForShot());
    // The length is taken from the board after the update may have raised it, and the two checks
    // stand 0.05 s before and after its end.
    advance(board->stateToggleWait - 0.05);
    EXPECT_FALSE(board->isReadyForShot());
    advance(0.1);
    EXPECT_TRUE(board->isReadyForShot());
}

TEST_F(TogglesTest, AShotRunsTheStateUpdateOnceInItsEndOfShotSequence) {
    start(fullLevel(6, true, {{0, 4, "85"}}));
    // The shot lands in row 6, far from the spike in row 0, so the spike can change only through
    // the state update.
    ASSERT_TRUE(shootInto(6, 0));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(board->stateUpdatedThisTouch);
    // 86 shows exactly one switch, because a second one would have brought the spike back to 85.
    EXPECT_EQ(board->board[0][4]->getType(), 86);
}

TEST_F(TogglesTest, TheQuestionMarkIndexWrapsAtTheColourCount) {
    struct Case {
        int colours, index, next;
    };
    buildOnly(fullLevel(6, true, {{5, 4, "85"}}));
    // The index moves on by one and wraps at the colour count: with 3 colours 2 goes to 0, and
    // with a single colour 0 stays 0.
    for (const Case& c : {Case{3, 0, 1}, Case{3, 1, 2}, Case{3, 2, 0}, Case{1, 0, 0}}) {
        board->boardTypeCount = c.colours;
        board->questionMarkIndex = c.index;
        board->stateUpdatedThisTouch = false;
        board->updateBubbleState();
        EXPECT_EQ(board->questionMarkIndex, c.next) << c.colours << " colours from " << c.index;
    }
}

TEST_F(TogglesTest, AQuestionMarkTakesItsGroupsNextColour) {
    buildOnly(fullLevel(6, true, {{0, 4, "27"}}));
    Bubble* mark = board->board[0][4];
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->getQuestionMark());
    mark->setIsPass(true);
    // The colours are stored per question mark group and looked up by the index after it has
    // moved. It goes from 1 to 2 here, and entry 2 of this list is 3, the type expected below.
    board->questionMarkColours[static_cast<size_t>(mark->getQuestionMarkId())] = {1, 2, 3, 4, 0, 0};
    board->boardTypeCount = 4;
    board->questionMarkIndex = 1;
    board->updateBubbleState();
    advance(1);
    EXPECT_EQ(mark->getType(), 3);
    board->applyQuestionMarkColour(8, 3, 4);  // an empty cell stays empty
    EXPECT_EQ(board->board[8][3], nullptr);
}

// One real shot: its end-of-shot sequence counts the countdown down, flips the spikes and
// grows the leaf, each once.
TEST_F(TogglesTest, OneShotAdvancesEveryObstacleOnce) {
    start(fullLevel(8, true, {{7, 1, "130"}, {0, 4, "85"}, {7, 8, "116"}}));
    // The leaf has to be open at the start for its growth to mean anything at the end.
    ASSERT_TRUE(board->leafOpen[7][8]);
    ASSERT_TRUE(shootInto(8, 4));
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->countdownValue[7][1], 3);
    EXPECT_EQ(board->board[0][4]->getType(), 86);
    EXPECT_EQ(board->leafState[7][8], 2);
    EXPECT_TRUE(board->countdownUpdatedThisTouch && board->stateUpdatedThisTouch && board->leavesUpdatedThisTouch);
}

// The active rows follow the board as it shrinks: a shot measures them from the lowest row
// the board holds when it leaves the cannon.
TEST_F(CountdownsTest, ACountdownStartsCountingOnceTheRowsBelowItAreGone) {
    rebuild(fullLevel(12, true, {{1, 4, "130"}}));
    ASSERT_TRUE(waitUntilReady());
    // Emptying rows 5 to 11 leaves rows 0 to 4, so row 1 now falls within the lowest eight.
    for (int row = 5; row < 12; ++row) {
        // The loop variable is a reference to the grid's pointer, so the null is written into the
        // cell. The bubble is hidden first, because emptying a cell does not take its node off the
        // screen.
        for (Bubble*& bubble : board->board[row]) {
            if (bubble) bubble->setVisible(false);
            bubble = nullptr;
        }
    }
    board->refreshCountdownBubbles();
    ASSERT_TRUE(board->countdownGroupActive[5]);
    // Row 5 is the first empty one, so the lowest row held at firing is 4. The countdown then
    // ticks from 4 to 3 with this shot.
    ASSERT_TRUE(shootInto(5, 0));
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->countdownValue[1][4], 3);
}

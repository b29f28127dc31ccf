/*
 * Checks the points of removed bubbles from the label on the board to the score and bonus panels.
 * Removing a bubble takes a label from a fixed ring, adds to the pop and drop sums, and pays the
 * listener when the label's flight ends. The panel methods turn those sums and the current streaks
 * into a bonus. The tests set the sums and streaks by hand and place bubbles straight into the
 * grid, so a case depends on no shot.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/core/Node.h"

using playtest::PlayFixture;

class BubbleLayerScoreTest : public PlayFixture {
protected:
    // The full row 0 gives the board something to hold, and (5, 5) stays clear of it for the
    // bubbles under test.
    void SetUp() override {
        PlayFixture::SetUp();
        build(LevelFixture().parity(true).targets(1).rows({"1 1 1 1 1 1 1 1 1 1 1 1"}));
    }

    // Puts a bubble into the grid without a shot. The flag must be the opposite of the row's
    // shift, and the position must be the cell's centre, where a popped bubble's label is
    // expected.
    Bubble* put(int row, int column, BubbleType type, BubbleType sub = 0) {
        Bubble* bubble = Bubble::initWithType(type);
        bubble->setSubType(sub);
        bubble->setFlag(!board->isShiftedRow(row));
        bubble->setPosition(board->getPointByRowCol(row, column));
        board->addChild(bubble);
        board->board[row][column] = bubble;
        return bubble;
    }

    // scoreLabelIndex is the next slot to use, so the last label sits one before it. Adding the
    // pool size first keeps the remainder from going negative: with 400 labels, index 0 gives slot
    // 399.
    eng::Node* lastLabel() const {
        int index = (board->scoreLabelIndex + BubbleLayer::kScoreLabels - 1) % BubbleLayer::kScoreLabels;
        return board->scoreLabelPool[static_cast<size_t>(index)];
    }
};

TEST_F(BubbleLayerScoreTest, PointsOfARemovedBubble) {
    struct Case {
        const char* name;
        BubbleType type, sub;
        bool dropped, experience;
        // The label's points and the bonus sums can differ. A target shows 510 and a countdown
        // 250, yet they add 0 and 20 to the pop sum. A dropped bubble adds double its points to
        // the drop sum: 30 gives 60 and 50 gives 100.
        int points, popSum, dropSum;
        float scale;
    };
    const Case cases[] = {
        {"plain pop", 1, 0, false, false, 20, 20, 0, 2},
        {"plain drop", 2, 0, true, false, 30, 30, 60, 2},
        {"experience", 3, 0, false, true, 50, 50, 0, 2},
        {"rescue target", 1, 52, false, false, 510, 0, 0, 2},
        {"stone", 11, 0, false, false, 50, 0, 0, 3},
        {"countdown", 125, 0, false, false, 250, 20, 0, 2},
        {"dropped board lantern", 6, 0, true, false, 50, 30, 100, 3},
        {"popped board lantern", 6, 0, false, false, 20, 20, 0, 2},
    };
    for (const Case& c : cases) {
        put(5, 5, c.type, c.sub);
        // The sums grow with each removed bubble, so they are cleared to make a case show its own
        // share.
        board->popScoreSum = board->dropScoreSum = 0;
        board->runBoardEachAni(5, 5, 0, c.dropped, {300, 435}, c.experience);
        EXPECT_EQ(lastLabel()->getUserInt(), c.points) << c.name;
        EXPECT_FLOAT_EQ(lastLabel()->getScaleX(), c.scale) << c.name;
        EXPECT_EQ(board->popScoreSum, c.popSum) << c.name;
        EXPECT_EQ(board->dropScoreSum, c.dropSum) << c.name;
    }
}

TEST_F(BubbleLayerScoreTest, ALabelShowsAfterItsDelayAndPaysWhenItsFlightEnds) {
    put(5, 5, 1);
    board->runBoardEachAni(5, 5, 0.2f, false, eng::Vec2::ZERO, false);
    eng::Node* label = lastLabel();
    runner.advance(0.15);
    EXPECT_FALSE(label->isVisible());
    runner.advance(0.1);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getPosition(), board->getPointByRowCol(5, 5));
    // The label lands at 0.2 + 0.3 + 0.8 = 1.3 s. With 0.25 s already run, this stops at 1.25 s,
    // and the next step goes to 1.35 s.
    runner.advance(0.2 + 0.3 + 0.8 - 0.25 - 0.05);
    EXPECT_EQ(listener.score, 0);
    runner.advance(0.1);
    EXPECT_EQ(listener.score, 20);
    // The label has risen 80 units from its cell by the end of the flight.
    EXPECT_NEAR(label->getPositionY(), board->getPointByRowCol(5, 5).y + 80, 0.5);
}

TEST_F(BubbleLayerScoreTest, ADroppedBubblesLabelWaitsForTheFall) {
    put(5, 5, 1);
    eng::Vec2 centre = board->getPointByRowCol(5, 5);
    board->runBoardEachAni(5, 5, 0.4f, true, centre - eng::Vec2(0, 300), false);
    eng::Node* label = lastLabel();
    // The label is due at 1.3 s; the two checks fall at 1.25 and 1.35 s.
    runner.advance(0.4 + 0.9 - 0.05);
    EXPECT_FALSE(label->isVisible());
    runner.advance(0.1);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getPosition(), centre - eng::Vec2(0, 300));
}

// A bubble that falls by the wall, or pops in the top row, still shows its points whole: the
// label's flight stays on the canvas and under the top bar.
TEST_F(BubbleLayerScoreTest, ALabelsFlightStaysOnTheCanvasAndUnderTheTopBar) {
    struct Case {
        const char* name;
        eng::Vec2 landing;
        bool keptWhereItFell;
    };
    const Case cases[] = {
        {"by the left wall", {2, 300}, false},
        {"by the right wall", {719, 300}, false},
        {"in the middle", {360, 300}, true},
        {"high up", {360, 1150}, false},
    };
    for (const Case& c : cases) {
        put(5, 5, 1);
        board->runBoardEachAni(5, 5, 0, true, c.landing, false);
        eng::Node* label = lastLabel();
        const eng::Size& size = label->getContentSize();
        float x = label->getPositionX(), y = label->getPositionY();
        EXPECT_GE(x - size.width / 2, 0) << c.name;
        EXPECT_LE(x + size.width / 2, 720) << c.name;
        // The 80 units of the rise count too. A label starting at 1150 would end at 1230, above
        // the limit of 1163, so it has to start lower.
        EXPECT_LE(y + 80 + size.height / 2, 1163) << c.name;
        // A landing with room on every side must not be moved at all.
        if (c.keptWhereItFell) {
            EXPECT_EQ(label->getPosition(), c.landing) << c.name;
        }
    }
}

// The pool holds 400 labels; a win can drop more bubbles than that in one pass.
TEST_F(BubbleLayerScoreTest, EveryLabelPaysOnceWhenThePoolWrapsAround) {
    put(5, 5, 1);
    // With 400 labels, the 401st call is the first to take one still in flight. 1000 - 400 = 600
    // labels are reused this way, and their points must be paid at that moment or be lost.
    for (int i = 0; i < 1000; ++i) board->runBoardEachAni(5, 5, 0.1f, false, eng::Vec2::ZERO, false);
    EXPECT_EQ(listener.score, 600 * 20) << "labels reused before landing paid at once";
    runner.advance(3);
    EXPECT_EQ(listener.score, 1000 * 20);
    EXPECT_EQ(listener.scoreCalls, 1000);
    // More time after the last landing shows that no reused label pays a second time.
    runner.advance(3);
    EXPECT_EQ(listener.score, 1000 * 20);
}

TEST_F(BubbleLayerScoreTest, PopPanels) {
    struct Case {
        int streak, popSum, targets;
        bool lantern;
        int lanterns;
        bool shown;
        // The sum is multiplied by a factor that stops growing: 360 / 60 at streaks 7 and 8 and
        // 120 / 20 at streak 60 are both 6. A target adds 500 before that, so 40 + 500 = 540. A
        // lantern shot adds 1120, and nine lanterns give no more than two do: 3 x 1120 = 3360.
        int score, comboLevel;
        bool comboStep;
    };
    const Case cases[] = {
        {1, 60, 0, false, 0, false, 0, 0, false},
        {8, 60, 0, false, 0, true, 360, 1, false},
        {7, 60, 0, false, 0, true, 360, 1, true},
        {2, 40, 1, false, 0, true, 540, 0, false},
        {60, 20, 0, false, 0, true, 120, 8, false},
        {0, 0, 0, true, 9, true, 3360, 0, false},
        {3, 100, 0, true, 2, true, 3 * (100 + 1120), 0, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the size check sees one call's panel.
        listener.panels.clear();
        board->scoreStreak = c.streak;
        board->popScoreSum = c.popSum;
        board->poppedTargetCount = c.targets;
        board->lanternEffectCount = c.lanterns;
        postShotWait = 0.3f;
        board->notifyShowScorePanel(2, 3, c.lantern);
        ASSERT_EQ(listener.panels.size(), c.shown ? 1u : 0u) << c.streak;
        if (!c.shown) continue;
        const auto& panel = listener.panels[0];
        EXPECT_EQ(panel.score, c.score) << c.streak;
        EXPECT_EQ(panel.comboLevel, c.comboLevel) << c.streak;
        EXPECT_EQ(panel.comboStep, c.comboStep) << c.streak;
        EXPECT_EQ(panel.lanternShot, c.lantern);
        EXPECT_FALSE(panel.dropBonus);
        // The wait set above plus 0.4: 0.3 + 0.4 = 0.7.
        EXPECT_FLOAT_EQ(panel.delay, 0.7f);
        EXPECT_EQ(panel.position, board->getPointByRowCol(2, 3));
    }
    EXPECT_EQ(board->lanternEffectCount, 2);
    board->scoreStreak = 60;
    board->notifyShowScorePanel(2, 3, false);
    // A streak of 60 is brought down to 49 by the call, after the panel's level has been worked
    // out in the table above.
    EXPECT_EQ(board->scoreStreak, 49);
}

TEST_F(BubbleLayerScoreTest, DropPanels) {
    struct Case {
        int streak, sum;
        bool lantern, death;
        int lanterns;
        // A streak of 1 earns no panel. The same 60 pays 60 at streak 2 and 240 at streak 3 with
        // two lanterns; a death bubble in that shot cuts it to 120 and takes the lantern look from
        // the panel.
        int score;
        bool lanternPanel;
    };
    const Case cases[] = {
        {1, 60, false, false, 0, 0, false},
        {2, 60, false, false, 0, 60, false},
        {3, 60, true, false, 2, 240, true},
        {3, 60, true, true, 2, 120, false},
    };
    for (const Case& c : cases) {
        listener.panels.clear();
        board->dropStreak = c.streak;
        board->dropScoreSum = c.sum;
        board->lanternShot = c.lantern;
        board->deathBubbleHit = c.death;
        board->lanternEffectCount = c.lanterns;
        board->showDropScore(4, 0, 0, 0.4f, true);
        // The call uses up the sum even when no panel is shown, so it cannot leak into the next
        // drop.
        EXPECT_EQ(board->dropScoreSum, 0);
        ASSERT_EQ(listener.panels.size(), c.score ? 1u : 0u) << c.streak;
        if (!c.score) continue;
        EXPECT_EQ(listener.panels[0].score, c.score);
        EXPECT_EQ(listener.panels[0].lanternShot, c.lanternPanel);
        EXPECT_TRUE(listener.panels[0].dropBonus);
        float y = board->getPointByRowCol(0, 0).y;
        // The panel waits for a fall from row 0 to y 510 at 600 units a second, plus the 0.4
        // passed in.
        EXPECT_FLOAT_EQ(listener.panels[0].delay, (y - 510) / 600 + 0.4f);
        EXPECT_EQ(listener.panels[0].position, eng::Vec2(9 * 30 + 30, 510)) << "x from the parity flag, y at 510";
    }
    // A top row below y 510 shows its panel without a negative wait.
    listener.panels.clear();
    // Puts row 0 below 510, where the fall time would be negative; just the 0.4 passed in may
    // remain.
    board->boardTop = -300;
    board->dropStreak = 2;
    board->dropScoreSum = 10;
    board->showDropScore(4, 0, 0, 0.4f, true);
    ASSERT_EQ(listener.panels.size(), 1u);
    EXPECT_FLOAT_EQ(listener.panels[0].delay, 0.4f);
}

TEST_F(BubbleLayerScoreTest, ShotsSignsChangeTheCountAndTheQueue) {
    ASSERT_TRUE(waitUntilReady());
    struct Case {
        bool add;
        int before, after;
        bool ready, first;
    };
    // Signs move the count by two but not below zero: 0 to 2, 1 to 0, 3 to 1. The cannon bubble
    // needs one shot left to be visible and the first waiting bubble needs two.
    for (Case c : {Case{true, 0, 2, true, true}, Case{false, 1, 0, false, false}, Case{false, 3, 1, true, false}}) {
        board->remainingBubbleCount = c.before;
        eng::Node* sign = eng::Node::create();
        sign->setUserInt(c.add ? 1 : 0);
        board->applyRemainingCountChange(sign);
        EXPECT_EQ(board->remainingBubbleCount, c.after);
        EXPECT_EQ(board->readyBubble->isVisible(), c.ready) << c.before;
        EXPECT_EQ(board->waitBubbles[0]->isVisible(), c.first) << c.before;
        EXPECT_FALSE(board->waitBubbles[1]->isVisible());
        EXPECT_EQ(listener.shotCounts.back(), std::make_pair(c.after, false));
    }
}

TEST_F(BubbleLayerScoreTest, ComboFiveAndTenStartTheFeverForms) {
    board->comboCount = 10;
    board->dropUnconnectedBubbles();
    EXPECT_EQ(levelScene->seedsStates, std::vector<int>{3});
    EXPECT_EQ(levelScene->feverEffects, std::vector<bool>{true});
    // Cleared by hand because no frame runs between these calls to finish the drop.
    board->dropInProgress = false;
    board->comboCount = 5;
    // The combo picks the form: 10 gives seeds state 3 with a true effect flag, 5 gives state 2
    // with a false one, and 0 returns to state 1.
    board->dropUnconnectedBubbles();
    EXPECT_EQ(levelScene->feverEffects.back(), false);
    EXPECT_EQ(levelScene->seedsStates.back(), 2);
    board->dropInProgress = false;
    board->comboCount = 0;
    board->dropUnconnectedBubbles();
    EXPECT_FALSE(board->feverShown);
    EXPECT_EQ(levelScene->seedsStates.back(), 1) << "a shot without a group ends the fever";
}

/*
 * Plays levels to a win or a loss and checks that the result is decided once, reported to the host
 * once and followed by the right panels. A shot is settled first, which gives the result; bonus
 * bubbles and panels come later and need further runner time. Several tests call the result checks
 * again, or replay or continue between these two stages, to show that pending steps neither repeat
 * nor reach a new board. Stored settings and UserData carry the progress from one level to the
 * next.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"

using playtest::PlayFixture;

namespace {
// One rescue target in a pair of reds under a full top row: a red shot into (1, 2) frees it.
LevelFixture oneTargetLevel() {
    // Row 1 is shifted, so (1, 2) touches the target at (0, 3) and the red at (1, 3). With the
    // shot itself that makes exactly three.
    return LevelFixture().parity(true).targets(1).rows({"3 4 1 2+52 3 4 1 2 3 4 1 2", ". . . 2 . . . . . . . ."});
}
}  // namespace

class BubbleLayerResultTest : public PlayFixture {
protected:
    // A shot into a free cell of row 1 in a colour none of its neighbours has.
    void miss() {
        ASSERT_TRUE(waitUntilReady());
        // Starting at the right and stopping at column 5 keeps the misses off the cells beside the
        // target pair.
        for (int column = 11; column >= 5; --column) {
            if (board->board[1][column]) continue;
            // Indexed by colour 1 to 4, with slot 0 unused. Higher types are skipped below because
            // they have no slot.
            bool used[5] = {};
            GridCell around[6];
            int n = BoardGeometry::neighbours(1, column, board->isShiftedRow(1), around);
            for (int i = 0; i < n; ++i) {
                const Bubble* b = board->board[around[i].row][around[i].column];
                if (b && b->getType() <= 4) used[b->getType()] = true;
            }
            // With the rest of row 1 empty, (1, 10) lies under a 1 and a 2, so 3 is the first
            // colour tried there. The landing then makes a group of one and nothing pops.
            for (BubbleType colour = 1; colour <= 4; ++colour) {
                eng::Vec2 point;
                // The point is used just when aimInto succeeds; otherwise the next colour or
                // column is tried.
                if (used[colour] || !aimInto({1, column}, point)) continue;
                board->setReadyBubbleType(colour);
                fireAndLand(point);
                return;
            }
        }
        // Reached when no free cell can be hit with an unused colour. The failure ends this
        // helper, and the calling test runs on.
        FAIL() << "no cell left for a miss";
    }
};

TEST_F(BubbleLayerResultTest, RescuingTheGoalWinsOnceStoresTheProgressAndPaysTheBonus) {
    storeIntSetting("levelId", 4);
    build(oneTargetLevel(), 4, 4);
    UserData::getInstance()->setMaxLevelId(4);
    shootInto({1, 2}, 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Won);
    EXPECT_TRUE(board->levelWon);
    EXPECT_EQ(board->normalBubbleSubPandaCount, 1);
    // The host message is the level number plus an offset, here 4 + 30001 = 30005.
    EXPECT_EQ(hostMessages(4 + 30001), 1);
    EXPECT_EQ(UserData::getInstance()->getLevelId(), 5);
    EXPECT_EQ(UserData::getInstance()->getMaxLevelId(), 5);
    EXPECT_EQ(getIntSetting("ConsecutiveVictories", 0), 1);
    EXPECT_EQ(listener.count("happy"), 1);
    int shotsLeft = board->remainingBubbleCount;
    // Four shots minus the one fired; the bonus sums below are built on these three.
    ASSERT_EQ(shotsLeft, 3);

    // A second check of the same shot, the deferred check and a late tick change nothing.
    board->checkGameResult();
    board->updateCheckPass(10);
    runner.advance(3.4);
    EXPECT_EQ(board->remainingBubbleCount, 0) << "every remaining shot became a bonus bubble";
    // Bonus bubbles follow each other by 0.1 s, so the wait grows with the shots left: 0.1 x 3 +
    // 0.5 = 0.8 s.
    runner.advance(0.1 * shotsLeft + 0.5);
    EXPECT_EQ(listener.winLayers, 1);
    runner.advance(3.5);
    EXPECT_EQ(levelScene->levelPassed, 1);
    EXPECT_GE(listener.scoreWhileWon, 500 * shotsLeft) << "the bonus points arrive with levelWon";
    int wonCounts = 0;
    // A true flag adds 1, so this counts the notifications sent with levelWon. Three shots left
    // must give three.
    for (const auto& [shots, won] : listener.shotCounts) wonCounts += won;
    EXPECT_EQ(wonCounts, shotsLeft) << "only the bonus bubbles' counts carry levelWon";
    EXPECT_EQ(hostMessages(4 + 30001) + hostMessages(4 + 40001), 1);
    EXPECT_EQ(listener.count("gameOver"), 0);
    EXPECT_EQ(listener.count("sad"), 0);
}

// Combines two rules. With bUseTool set, the win is reported with offset 40001 instead of 30001,
// and a win on level 839 leaves the stored level and the highest level at 839.
TEST_F(BubbleLayerResultTest, AWinWithABoosterAndAWinOnTheLastLevel) {
    // Destroys the old table first; the assignment alone would construct the new one while the old
    // one still exists.
    table.reset();
    table = std::make_unique<FixtureTable>(std::map<int, LevelFixture>{{839, oneTargetLevel()}});
    // Help files are numbered one above the level, so level 839 reads help_840.
    helpFiles["vardel/help_840.xml"] = {{"remainCount", "5"}};
    buildCurrent(839);
    UserData::getInstance()->setMaxLevelId(839);
    setBoolSetting("bUseTool", true);
    shootInto({1, 2}, 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(hostMessages(839 + 40001), 1);
    EXPECT_EQ(hostMessages(839 + 30001), 0);
    EXPECT_EQ(UserData::getInstance()->getLevelId(), 839);
    EXPECT_EQ(UserData::getInstance()->getMaxLevelId(), 839);
}

TEST_F(BubbleLayerResultTest, OutOfShotsLosesOnceAndAContinuePlaysOn) {
    build(oneTargetLevel(), 2, 1);
    miss();
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Lost);
    EXPECT_EQ(hostMessages(2 + 40001), 1);
    EXPECT_EQ(listener.count("sad"), 1);
    EXPECT_EQ(listener.count("gameOver"), 0) << "the panel waits one second after the shot's effects";
    board->checkGameResult();
    board->updateCheckPass(10);
    // Passes the one second the panel waits; the three seconds after it would reveal a second
    // panel.
    runner.advance(1.5);
    ASSERT_EQ(listener.gameOvers, std::vector<GameOverType>{GameOverOutOfShots});
    runner.advance(3);
    EXPECT_EQ(listener.gameOvers.size(), 1u) << "one panel per loss";

    // The player buys five more shots.
    board->remainingBubbleCount = 5;
    board->resumeAfterContinue();
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Playing);
    EXPECT_TRUE(board->readyBubble->isVisible());
    EXPECT_TRUE(board->waitBubbles[0]->isVisible());
    shootInto({1, 2}, 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Won);
    // The loss already sent the message for this attempt, so the later win must not add another.
    EXPECT_EQ(hostMessages(2 + 30001) + hostMessages(2 + 40001), 1) << "the result goes to the host once an attempt";
}

// A bubble that falls late in a shot sends its "take shots" sign after the shot's result
// check; taking the last shot then must still end the level, not leave it waiting for a shot.
TEST_F(BubbleLayerResultTest, ATakeShotsSignLandingAfterTheChecksLosesTheLevel) {
    build(oneTargetLevel(), 2, 2);
    miss();
    ASSERT_TRUE(settle());
    ASSERT_EQ(board->remainingBubbleCount, 1);
    ASSERT_EQ(board->levelResult, BubbleLayer::LevelResult::Playing);
    eng::RefPtr<eng::Node> sign(eng::Node::create());
    // User value 0 means taking two shots and 1 means adding two. With a single shot left the
    // count stops at 0.
    sign->setUserInt(0);
    board->applyRemainingCountChange(sign.get());
    EXPECT_EQ(board->remainingBubbleCount, 0);
    // Checked without advancing the clock: the call itself has to decide the loss, as no later
    // check of this shot remains.
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Lost);
    runner.advance(1.5);
    EXPECT_EQ(listener.gameOvers, std::vector<GameOverType>{GameOverOutOfShots});
}

// While the shot's own check is still to come, the sign leaves the result to it: one loss.
TEST_F(BubbleLayerResultTest, ATakeShotsSignBeforeTheChecksLeavesTheResultToThem) {
    build(oneTargetLevel(), 2, 2);
    miss();
    // The board is deliberately not settled after the miss. The sign then takes the count from 1
    // to 0 while the check is pending, and a result decided at both places would be a double loss.
    ASSERT_TRUE(board->endOfShotScheduled && board->passCheckPending) << "the shot's check is still to come";
    eng::RefPtr<eng::Node> sign(eng::Node::create());
    sign->setUserInt(0);
    board->applyRemainingCountChange(sign.get());
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Playing);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Lost);
    runner.advance(3);
    EXPECT_EQ(listener.gameOvers.size(), 1u);
}

TEST_F(BubbleLayerResultTest, AContinueWithoutShotsAsksForThePanelAgain) {
    build(oneTargetLevel(), 0, 1);
    miss();
    ASSERT_TRUE(settle());
    runner.advance(1.5);
    ASSERT_EQ(listener.gameOvers.size(), 1u);
    // The count is still 0 here, so play cannot go on and a second panel is expected.
    board->resumeAfterContinue();
    runner.advance(1.2);
    EXPECT_EQ(listener.gameOvers.size(), 2u);
}

TEST_F(BubbleLayerResultTest, TheAlmostThereBannerShowsOnce) {
    build(LevelFixture().parity(true).targets(3).rows({"3 4 1 2+52 3 4 1 2 3 4 1 2", ". . . 2"}), 0, 10);
    miss();
    ASSERT_TRUE(settle());
    EXPECT_EQ(levelScene->almostThere, 0);
    // Two of three targets are set as rescued by hand, leaving one to go. The second miss
    // afterwards proves that the banner does not return.
    board->normalBubbleSubPandaCount = 2;
    miss();
    ASSERT_TRUE(settle());
    miss();
    ASSERT_TRUE(settle());
    EXPECT_EQ(levelScene->almostThere, 1);
}

TEST_F(BubbleLayerResultTest, TheTipsGuideShowsOnceAnAttempt) {
    build(oneTargetLevel(), 0, 10);
    miss();
    ASSERT_TRUE(settle());
    miss();
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener.count("tips"), 1);
    // A replay starts a new attempt, so the guide may appear once more and the total becomes 2.
    board->onBtnReplay();
    ASSERT_TRUE(waitUntilReady());
    miss();
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener.count("tips"), 2);
}

TEST_F(BubbleLayerResultTest, AReplayStopsEveryPendingStepOfTheOldBoard) {
    build(oneTargetLevel(), 0, 1);
    miss();
    ASSERT_TRUE(settle());
    ASSERT_EQ(board->levelResult, BubbleLayer::LevelResult::Lost);
    int attempts = getIntSetting(BubbleLayer::attemptCounterKey(false, 0), 0);
    board->onBtnReplay();  // while the game-over panel is still pending
    EXPECT_EQ(getIntSetting(BubbleLayer::attemptCounterKey(false, 0), 0), attempts + 1);
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Playing);
    EXPECT_EQ(board->remainingBubbleCount, 1);
    // Longer than the one-second panel delay, so a panel left over from the lost attempt would
    // have appeared by now.
    runner.advance(3);
    EXPECT_EQ(listener.count("gameOver"), 0) << "the old board's panel never comes";
    ASSERT_TRUE(waitUntilReady());
    int bubbles = 0;
    // Counts visible bubbles among the board's children. Any left behind by the old attempt would
    // push the number above the grid's own count plus two.
    for (eng::Node* child : board->getChildren()) bubbles += dynamic_cast<Bubble*>(child) && child->isVisible();
    EXPECT_EQ(bubbles, countBubbles(board) + 2) << "the new board's cells and its cannon and first waiting bubble";
    shootInto({1, 2}, 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Won) << "the new attempt plays to its own result";
}

TEST_F(BubbleLayerResultTest, ANextLevelInTheSameSceneBuildsTheStoredLevel) {
    table.reset();
    table = std::make_unique<FixtureTable>(std::map<int, LevelFixture>{
        {0, oneTargetLevel()}, {1, LevelFixture().parity(false).targets(2).rows({"1 1 1 1", "2 2 2", "3 3"})}});
    helpFiles["vardel/help_1.xml"] = {{"remainCount", "5"}};
    helpFiles["vardel/help_2.xml"] = {{"remainCount", "7"}};
    buildCurrent(0);
    shootInto({1, 2}, 2);
    ASSERT_TRUE(settle());
    ASSERT_EQ(UserData::getInstance()->getLevelId(), 1);
    board->onBtnNext();
    EXPECT_EQ(board->level, 1);
    EXPECT_FALSE(board->levelWon);
    EXPECT_EQ(board->remainingBubbleCount, 7);
    EXPECT_EQ(board->targetCount, 2);
    EXPECT_FALSE(board->rowParityFlag);
    // Remembers the count from before the wait, so the comparison catches just win layers that
    // arrive after the level change.
    int winLayers = listener.winLayers;
    // With four shots left, the win sequence timed in the first win test needs 3.4 + 0.9 + 3.5 =
    // 7.8 s, so 8 s would show whatever part of it survived.
    runner.advance(8);
    EXPECT_EQ(listener.winLayers, winLayers) << "the old win's bonus and panels were stopped";
    EXPECT_EQ(levelScene->levelPassed, 0);
    EXPECT_TRUE(waitUntilReady());
}

// The daily challenge is no step on the map: its win is reported with the daily level's own
// number, and the map's level, highest level and star-box marks stay as they were.
TEST_F(BubbleLayerResultTest, ADailyWinRecordsItsOwnResultAndLeavesTheMapsProgress) {
    setBoolSetting("bDailychallenge", true);
    UserData::getInstance()->setDailyLevelId(4);
    build(oneTargetLevel(), 4, 4);
    ASSERT_TRUE(board->isDaily);
    // Set after the build, and to a level other than the daily one, so a write to the map's
    // progress would show as a changed 20.
    UserData::getInstance()->setLevelId(20);
    UserData::getInstance()->setMaxLevelId(20);
    board->targetCount = 1;
    board->normalBubbleSubPandaCount = 1;  // the daily goal reached
    // Called directly with the goal already counted, so no shot takes part in this result.
    board->checkGameResult();
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Won);
    EXPECT_EQ(hostMessages(4 + 30001), 1);
    EXPECT_EQ(UserData::getInstance()->getLevelId(), 20);
    EXPECT_EQ(UserData::getInstance()->getMaxLevelId(), 20);
    EXPECT_EQ(getIntSetting("createBoxStarIndex", 0), 0);
    EXPECT_FALSE(getBoolSetting("bCreateBoxStar", 0));
    EXPECT_EQ(getIntSetting("ConsecutiveVictories", 0), 1);
}

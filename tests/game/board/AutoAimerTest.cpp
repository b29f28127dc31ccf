/*
 * Checks the aiming bot, which looks at a board and its ready bubble and picks a touch point
 * together with the cell the shot should reach. Small hand-made boards come first, where the right
 * kind of landing is known in advance. Then whole generated levels are played through real
 * touches. There the loop waits for the board, chooses, touches and lets the shot finish, in that
 * order, until the level has a result.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/storage/FileUtils.h"
#include "game/board/AutoAimer.h"

using playtest::PlayFixture;

class AutoAimerTest : public PlayFixture {};

TEST_F(AutoAimerTest, ItPrefersAPopThatFreesATarget) {
    build(LevelFixture().parity(true).targets(1).rows({
        "1 1 3 4 1 2 3 4 2+52 2 3 4",
        ". . . . . . . . . . . .",
    }));
    ASSERT_TRUE(waitUntilReady());
    // The ready type is set by hand once the board is ready, so the choice does not depend on
    // which bubble was dealt.
    board->setReadyBubbleType(2);
    AutoAimer::Choice choice = AutoAimer::choose(*board);
    ASSERT_TRUE(choice.found);
    EXPECT_GE(choice.score, 1000);
    EXPECT_EQ(choice.cell.row, 1);
    // The target is the type 2 bubble in column 8, with another 2 beside it in column 9. A third 2
    // landing below them completes the group. Rows are staggered by half a bubble, so more than
    // one column can touch the pair.
    EXPECT_TRUE(choice.cell.column >= 7 && choice.cell.column <= 9) << choice.cell.column;
    BubbleLayer::ShotPrediction shot = predict(choice.touchPoint);
    EXPECT_EQ(shot.cell, choice.cell) << "the choice is the board's own prediction";
}

TEST_F(AutoAimerTest, ItNeverLandsBesideADeathBubbleEvenForATarget) {
    // The pop that frees the target lands beside the death bubble; the plain pop does not.
    build(LevelFixture().parity(true).targets(1).rows({
        "1 1 3 4 1 2 3 4 2+52 2 14 4",
        ". . . . . . . . . . . .",
    }));
    ASSERT_TRUE(waitUntilReady());
    board->setReadyBubbleType(1);
    AutoAimer::Choice choice = AutoAimer::choose(*board);
    ASSERT_TRUE(choice.found);
    EXPECT_FALSE(board->isNextToDeathBubble(choice.cell.row, choice.cell.column, !board->isShiftedRow(choice.cell.row)))
        << choice.cell.row << ", " << choice.cell.column;
    // Type 1 has no pop that frees the target, so the two landings are also rated directly. A 2 at
    // row 1, column 9 frees it but touches the death bubble, and must rate below the plain pop of
    // three 1s at column 0.
    EXPECT_LT(AutoAimer::rateLanding(*board, {1, 9}, 2), AutoAimer::rateLanding(*board, {1, 0}, 1));
}

// The only pops stand against the walls, where the best landings come off a bounce; an armed
// fireball refuses a bounced aim, so its choice must fly straight and the touch must fire it.
TEST_F(AutoAimerTest, AnArmedFireballIsAimedWithoutAWallBounce) {
    build(LevelFixture().parity(true).targets(1).rows({
        "2 2 3 4 1 3 4 1 3 4+52 2 2",
        "2 3 4 1 3 4 1 3 4 1 3",
        "2 4 1 3 4 1 3 4 1 3 2 2",
        ". . . . . . . . . . .",
    }));
    ASSERT_TRUE(waitUntilReady());
    board->setReadyBubbleType(2);
    // A choice without the fireball is made first, to show that this board offers one before the
    // fireball narrows the aim.
    AutoAimer::Choice plain = AutoAimer::choose(*board);
    ASSERT_TRUE(plain.found);
    board->onFireballBubble();
    ASSERT_TRUE(board->fireballArmed);
    AutoAimer::Choice choice = AutoAimer::choose(*board);
    ASSERT_TRUE(choice.found);
    // A zero first bounce means the path meets no wall.
    EXPECT_EQ(predict(choice.touchPoint).firstBounce, eng::Vec2::ZERO);
    runner.touchDown(choice.touchPoint);
    runner.touchMove(choice.touchPoint);
    runner.touchUp(choice.touchPoint);
    EXPECT_TRUE(board->shotFlying) << "the fireball left";
}

// Generated levels played from the first shot to their result through the touch path; every
// shot must run its end-of-shot sequence to the end.
class AutoPlayTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The reader is cleared after the base SetUp, so no substitute stays in place while
        // generated levels are played.
        LevelHelpFile::setReader(nullptr);
        // The search paths belong to a shared instance, so they are saved here and put back in
        // TearDown for the tests that follow.
        savedPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath(std::string(QUILLON_BINARY_DIR) + "/res", true);
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        PlayFixture::TearDown();
    }

private:
    std::vector<std::string> savedPaths_;
};

TEST_F(AutoPlayTest, AnAimingBotPlaysGeneratedLevelsToTheirResult) {
    for (int index : {0, 7, 24, 120, 480}) {
        SCOPED_TRACE(index);
        // The listener and the passed count carry over from one level to the next, so both start
        // afresh for each index.
        listener = playtest::RecordingListener();
        levelScene->levelPassed = 0;
        buildCurrent(index);
        int shotsAtStart = board->remainingBubbleCount;
        int fired = 0;
        while (board->levelResult == BubbleLayer::LevelResult::Playing) {
            ASSERT_TRUE(waitUntilReady()) << "stuck before shot " << fired;
            AutoAimer::Choice choice = AutoAimer::choose(*board);
            ASSERT_TRUE(choice.found);
            runner.touchDown(choice.touchPoint);
            runner.touchMove(choice.touchPoint);
            runner.touchUp(choice.touchPoint);
            ASSERT_TRUE(board->shotFlying) << "shot " << fired << " did not leave";
            ++fired;
            ASSERT_TRUE(settle(30)) << "shot " << fired << " never finished its end-of-shot sequence";
            ASSERT_EQ(board->shotsFinished, board->shotsFired);
            // This also bounds the loop: a level that never reached a result would fail here
            // instead of running on.
            ASSERT_LE(fired, shotsAtStart) << "more shots than the level gives";
        }
        // Each shot left over adds a tenth of a second for its bonus, so 20 left make 10 seconds
        // in all. The count is read before the bonus uses it up.
        runner.advance(8 + 0.1 * board->remainingBubbleCount);  // the bonus, its panel and the level-won call
        if (board->levelResult == BubbleLayer::LevelResult::Won) {
            EXPECT_EQ(listener.winLayers, 1);
            EXPECT_EQ(levelScene->levelPassed, 1);
            // The message number holds the level counted from 1: index 7 gives 30008 for a win and
            // 40008 for a loss. Either result is accepted, as long as it is reported once.
            EXPECT_EQ(hostMessages(index + 30001), 1);
            EXPECT_EQ(board->remainingBubbleCount, 0) << "the shots left became bonus bubbles";
        } else {
            EXPECT_EQ(listener.gameOvers.size(), 1u);
            EXPECT_EQ(hostMessages(index + 40001), 1);
            EXPECT_EQ(board->remainingBubbleCount, 0);
        }
        // The finished board leaves the scene, and one frame runs before the next level is built.
        board->removeFromParent();
        runner.stepFrame();
    }
}

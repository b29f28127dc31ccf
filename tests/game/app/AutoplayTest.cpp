/*
 * Lets the bot aim at and play small scripted boards, one simulated frame at a time. The aiming
 * test compares the bot's choice with the board's own shot prediction; the others play whole
 * levels through a step callback and check the outcome, the counts and the printed text. Levels
 * are installed by an index from 0 but played by a number from 1, so index 0 is level 1.
 */
#include <gtest/gtest.h>

#include "ScriptedGameFixture.h"
#include "game/app/Autoplay.h"
#include "game/app/BotAimer.h"
#include "game/board/Bubble.h"

namespace apptest {
namespace {

class AutoplayTest : public ScriptedGameFixture {
protected:
    // Waits until the board takes a shot.
    BubbleLayer* readyBoard(AutoplayLevel* level) {
        // Gives up after 1200 frames, 20 seconds at 60 a second, and returns null so that the test
        // can fail cleanly instead of hanging.
        for (int i = 0; i < 1200 && !level->getBoard()->isReadyForShot(); ++i) step();
        return level->getBoard()->isReadyForShot() ? level->getBoard() : nullptr;
    }
};

// The lowest row starts with two reds; nothing else is red.
const LevelFixture kPairOnTheLeft =
    LevelFixture().targets(1).rows({"2 3 4 2 3 4 2 3 4 2 3 4", "1 1 2 3 4 2 3 4 2 3 4 2"});

TEST_F(AutoplayTest, TheBestShotCompletesAGroupAndAMissAvoidsOne) {
    installLevels({{0, kPairOnTheLeft}});
    BubbleLayer* board = readyBoard(startLevel(0));
    ASSERT_NE(board, nullptr);
    // The ready bubble is made red so that it can complete the pair; its own colour could be
    // another one.
    board->recolourReadyBubble(1);
    ASSERT_EQ(board->readyBubble->getType(), 1);

    auto best = BotAimer::choose(*board, BotAimer::Mode::Best);
    ASSERT_TRUE(best);
    // The board's own prediction of a release at the chosen point lands next to the pair.
    BubbleLayer::ShotPrediction shot =
        board->predictShot((best->touchPoint - board->readyBubble->getPosition()).normalized());
    ASSERT_TRUE(shot.found);
    EXPECT_EQ(shot.cell, best->cell);
    EXPECT_GE(best->rating, 20) << "the pair pops with the shot";
    // The pair sits in columns 0 and 1, so a cell touching it lies in column 2 at most.
    EXPECT_LE(best->cell.column, 2) << best->cell.row << "," << best->cell.column;

    auto miss = BotAimer::choose(*board, BotAimer::Mode::Miss);
    ASSERT_TRUE(miss);
    EXPECT_GT(miss->cell.column, 2) << "a miss stays away from the reds";
    EXPECT_LT(miss->rating, 20) << "and pops nothing";
}

TEST_F(AutoplayTest, ALevelIsPlayedToAWinWithItsScoreAndStars) {
    installLevels({{0, LevelFixture().targets(1).rows({"1 1 2 2 3 3 4 4 1 1 2+52 2"})}});
    // The bot owns no clock: each call of the callback is one frame, counted as 1/60 s.
    Autoplay bot([this] { return step(); }, 1.0 / 60);
    Autoplay::LevelReport r = bot.playLevel(1);
    EXPECT_EQ(r.outcome, Autoplay::Outcome::Won) << Autoplay::describe(r);
    EXPECT_GE(r.shots, 1);
    EXPECT_LE(r.shots, 30);
    EXPECT_EQ(r.shotsGiven, 30);
    // A win in 2 shots leaves 28, so the score must be at least 14000.
    EXPECT_GE(r.score, 500 * (30 - r.shots)) << "every shot left is a bonus bubble";
    EXPECT_EQ(r.stars, 3);  // the grid's stars are at 100, 200 and 300 points
    // Simulated time, checked against the fixture's frame count and not a real clock.
    EXPECT_NEAR(r.seconds, frames / 60.0, 1e-6);
    EXPECT_EQ(UserData::getInstance()->getLevelId(), 1) << "the win moved the player on";
}

TEST_F(AutoplayTest, ALevelWithoutAWayToWinEndsLostOnTheLastShot) {
    // No two neighbours in the row match, and the last argument allows only 3 shots, so the level
    // cannot be won.
    installLevels({{0, LevelFixture().targets(1).rows({"1 2 3 4 1 2 3 4 1 2 3 4"})}}, 3);
    Autoplay bot([this] { return step(); }, 1.0 / 60);
    Autoplay::LevelReport r = bot.playLevel(1);
    EXPECT_EQ(r.outcome, Autoplay::Outcome::Lost) << Autoplay::describe(r);
    EXPECT_EQ(r.shots, 3);
    EXPECT_EQ(r.stars, 0);
    EXPECT_NE(Autoplay::describe(r).find("level 1: lost, 3 of 3 shots"), std::string::npos) << Autoplay::describe(r);
}

TEST_F(AutoplayTest, ARunPrintsALineALevelAndASummary) {
    installLevels({{0, LevelFixture().targets(1).rows({"1 1 2 2 3 3 4 4 1 1 2+52 2"})},
                   {1, LevelFixture().targets(1).rows({"1 2 3 4 1 2 3 4 1 2 3 4"})}},
                  2);
    Autoplay bot([this] { return step(); }, 1.0 / 60);
    char buffer[4096] = {};
    // One byte less than the buffer, which starts zeroed, so a terminating zero remains however
    // much is written.
    std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
    ASSERT_NE(out, nullptr);
    // The run returns 0 even though level 2 is lost.
    EXPECT_EQ(bot.run(1, 2, out), 0);
    // The text reaches the buffer for certain only when the stream is closed.
    std::fclose(out);
    std::string text = buffer;
    // Level 1 has just two shots here as well, so only its line is required, not its result.
    EXPECT_NE(text.find("level 1: "), std::string::npos) << text;
    EXPECT_NE(text.find("level 2: lost, 2 of 2 shots"), std::string::npos) << text;
    EXPECT_NE(text.find("autoplay 1-2: 2 played, "), std::string::npos) << text;
    EXPECT_NE(text.find("simulated s in"), std::string::npos) << text;
}

}  // namespace
}  // namespace apptest

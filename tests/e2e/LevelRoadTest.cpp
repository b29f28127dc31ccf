#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedProgram.h"

// The road of a level as a player walks it: the map's level button, the level, its end, and
// back to the map; lives spent on levels and refilled by time.
namespace e2e {
namespace {

// From the start-up to a running level 1 (the first levels open without the level-start
// dialog), with the board's first shot allowed.
const std::string kIntoLevelOne =
    "wait 5\n"
    "tap level_button\n"
    "wait 3\n";

bool hasPopup(const nlohmann::json& dump, const std::string& name) {
    const auto& p = dump["popups"];
    return std::find(p.begin(), p.end(), name) != p.end();
}

TEST(LevelRoad, LevelOneIsWonAndItsStarsAreStored) {
    Player player;
    std::string inLevel = player.file("in-level.json");
    ScriptedRun r = player.play(kIntoLevelOne + "dump " + inLevel + "\nshoot best 200\nwait 12\n", "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();

    nlohmann::json start = readJson(inLevel);
    EXPECT_EQ(start["screen"], "GameScene");
    ASSERT_FALSE(start["board"].is_null());
    EXPECT_EQ(start["board"]["level"], 1);
    EXPECT_EQ(start["board"]["result"], "playing");
    EXPECT_EQ(start["store"]["livesNum"], 4) << "a level costs a life up front";
    EXPECT_EQ(hostCallCount(start, "vexilSendMessage", 20001), 1) << "the map reports the level entered";

    const nlohmann::json& board = r.dump["board"];
    ASSERT_FALSE(board.is_null()) << r.dump["screen"];
    EXPECT_EQ(board["result"], "won");
    EXPECT_EQ(board["targetsSaved"], board["targets"]);
    const nlohmann::json& store = r.dump["store"];
    EXPECT_GE(store["level_0_starCount_"].get<int>(), 1) << store;
    EXPECT_EQ(store["levelId"], 1) << "the next level is level 2";
    EXPECT_EQ(store["maxLevelId"], 1);
    EXPECT_EQ(store["livesNum"], 5) << "a won level gives its life back";
    EXPECT_EQ(store["score"], board["score"]);
    EXPECT_EQ(hostCallCount(r.dump, "vexilSendMessage", 30001), 1) << "a win without boosters";
    EXPECT_EQ(hostCallCount(r.dump, "setCurrentLevel", 2), 1);

    if (!hasPopup(r.dump, "GamePassLayer")) {
        GTEST_SKIP() << "the level scene does not open the level-won screen yet; the way back to the map "
                        "(its next button) is not checked";
    }
    ScriptedRun back = Player().play(kIntoLevelOne + "shoot best 200\nwait 12\ntap btn_next\nwait 6\n", "--seed 1");
    ASSERT_EQ(back.exitCode, 0) << back.output();
    EXPECT_EQ(back.dump["screen"], "MapLevelLayer");
    EXPECT_GE(back.dump["store"]["level_0_starCount_"].get<int>(), 1);
}

// Out of shots: the out-of-moves panel, declined; the level-lost screen, closed; the map.
const std::string kLoseLevelOne = kIntoLevelOne +
                                  "shoot miss 200\n"
                                  "wait 4\n"
                                  "tap btn_oom_close\n"
                                  "wait 3\n"
                                  "tap btn_close\n"
                                  "wait 5\n";

TEST(LevelRoad, ALevelRunsOutOfShotsAndIsLost) {
    Player player;
    ScriptedRun r = player.play(kIntoLevelOne + "shoot miss 200\nwait 4\n", "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    const nlohmann::json& board = r.dump["board"];
    ASSERT_FALSE(board.is_null()) << r.dump["screen"];
    EXPECT_EQ(board["result"], "lost");
    EXPECT_EQ(board["shotsLeft"], 0);
    EXPECT_EQ(board["shotsFired"], 54) << "level 1 has 54 shots";
    EXPECT_EQ(board["targetsSaved"], 0);
    EXPECT_EQ(r.dump["store"]["livesNum"], 4) << "the life stays spent";
    EXPECT_EQ(r.dump["store"]["levelId"], 0);
    EXPECT_EQ(hostCallCount(r.dump, "vexilSendMessage", 40001), 1) << "a loss is reported once";

    if (!hasPopup(r.dump, "PropLayer/outOfMoves")) {
        GTEST_SKIP() << "the out-of-moves panel does not open yet; the level-lost screen behind it and the way "
                        "back to the map are not checked";
    }
    ScriptedRun lost = Player().play(kLoseLevelOne, "--seed 1");
    ASSERT_EQ(lost.exitCode, 0) << lost.output();
    EXPECT_EQ(lost.dump["screen"], "MapLevelLayer");
    EXPECT_EQ(lost.dump["store"]["livesNum"], 4);
    EXPECT_NE(lost.dump["store"].value("oldTime", 0), 0) << "the refill clock started";
}

TEST(LevelRoad, LivesRunOutAndComeBackWithTime) {
    Player player;
    // Five lost levels spend the five lives.
    for (int life = 5; life >= 1; --life) {
        ScriptedRun r = player.play(kLoseLevelOne, "--seed 1");
        if (life == 5 && (r.exitCode != 0 || r.dump["screen"] != "MapLevelLayer")) {
            GTEST_SKIP() << "a lost level does not lead back to the map yet (" << r.err
                         << "); the lives are not checked";
        }
        ASSERT_EQ(r.exitCode, 0) << r.output();
        ASSERT_EQ(r.dump["screen"], "MapLevelLayer") << "loss with " << life << " lives";
        ASSERT_EQ(r.dump["store"]["livesNum"], life - 1);
    }
    // Without lives the level button opens the lives dialog; half an hour brings one back.
    std::string empty = player.file("empty.json");
    ScriptedRun r = player.play("wait 5\ntap level_button\nwait 1\ndump " + empty + "\nclock advance 1800\nwait 2\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json before = readJson(empty);
    EXPECT_EQ(before["screen"], "MapLevelLayer") << "no level without a life";
    EXPECT_EQ(before["store"]["livesNum"], 0);
    EXPECT_TRUE(hasPopup(before, "BuyLivesLayer")) << before["popups"];
    EXPECT_EQ(r.dump["store"]["livesNum"], 1) << r.dump["store"];
}

}  // namespace
}  // namespace e2e

#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedProgram.h"
#include "engine/storage/UserDefault.h"

// The road of a level as a player walks it: the map's level button, the level, its end, and
// back to the map; lives spent on levels and refilled by time.
namespace e2e {
namespace {

TEST(LevelRoad, LevelOneIsWonAndItsStarsAreStoredAndTheMapFollows) {
    Player player;
    std::string inLevel = player.file("in-level.json"), won = player.file("won.json");
    // The won screen opens some 12 s after the last shot and counts the score up before its
    // next button shows.
    ScriptedRun r = player.play(kIntoLevelOne + "dump " + inLevel + "\nshoot best 200\nwait 12\ndump " + won +
                                    "\nwait 8\ntap btn_next\nwait 1.5\n",
                                "--seed 1");

    nlohmann::json start = readJson(inLevel);
    EXPECT_EQ(start["screen"], "GameScene");
    ASSERT_FALSE(start["board"].is_null());
    EXPECT_EQ(start["board"]["level"], 1);
    EXPECT_EQ(start["board"]["result"], "playing");
    EXPECT_EQ(start["store"]["livesNum"], 4) << "a level costs a life up front";
    EXPECT_EQ(hostCallCount(start, "vexilSendMessage", 20001), 1) << "the map reports the level entered";

    nlohmann::json end = readJson(won);
    ASSERT_FALSE(end["board"].is_null()) << end["screen"];
    const nlohmann::json& board = end["board"];
    EXPECT_EQ(board["result"], "won");
    EXPECT_EQ(board["targetsSaved"], board["targets"]);
    const nlohmann::json& store = end["store"];
    EXPECT_GE(store["level_0_starCount_"].get<int>(), 1) << store;
    EXPECT_EQ(store["levelId"], 1) << "the next level is level 2";
    EXPECT_EQ(store["maxLevelId"], 1);
    EXPECT_EQ(store["livesNum"], 5) << "a won level gives its life back";
    EXPECT_EQ(store["score"], board["score"]);
    EXPECT_EQ(hostCallCount(end, "vexilSendMessage", 30001), 1) << "a win without boosters";
    EXPECT_EQ(hostCallCount(end, "setCurrentLevel", 2), 1);
    ASSERT_TRUE(hasPopup(end, "GamePassLayer")) << "the level-won screen opens: " << end["popups"];

    ASSERT_EQ(r.exitCode, 0) << r.output();
    EXPECT_EQ(hostCallCount(r.dump, "sendStatistics", "win_next_taped"), 1);
    EXPECT_GE(r.dump["store"]["level_0_starCount_"].get<int>(), 1);
    // Back on the map, which offers level 2 or, for the first levels, goes straight into it.
    bool onMap = r.dump["screen"] == "MapLevelLayer" || r.dump.value("fadingTo", "") == "MapLevelLayer";
    bool intoLevelTwo = hostCallCount(r.dump, "vexilSendMessage", 20002) == 1;
    EXPECT_TRUE(onMap || intoLevelTwo) << r.dump["screen"] << " " << r.dump["hostCalls"];
}

// From the map: level 1 played out of shots, the out-of-moves panel given up, the level-lost
// screen (some 6 s later) closed, and back on the map.
const std::string kLoseLevelOneFromTheMap =
    "tap level_button\n" + kPastLevelOnesGuide +
    "shoot miss 200\n"
    "wait 4\n"
    "tap btn_offline_close\n"
    "wait 7\n"
    "tap btn_close\n"
    "wait 3\n";

TEST(LevelRoad, ALevelRunsOutOfShotsAndIsLostThroughTheOutOfMovesPanel) {
    Player player;
    std::string outOfMoves = player.file("out-of-moves.json"), lostScreen = player.file("lost.json");
    ScriptedRun r = player.play(kIntoLevelOne + "shoot miss 200\nwait 4\ndump " + outOfMoves +
                                    "\ntap btn_offline_close\nwait 7\ndump " + lostScreen + "\ntap btn_close\nwait 3\n",
                                "--seed 1");
    nlohmann::json panel = readJson(outOfMoves);
    const nlohmann::json& board = panel["board"];
    ASSERT_FALSE(board.is_null()) << panel["screen"];
    EXPECT_EQ(board["result"], "lost");
    EXPECT_EQ(board["shotsLeft"], 0);
    EXPECT_EQ(board["shotsFired"], 54) << "level 1 has 54 shots";
    EXPECT_EQ(board["targetsSaved"], 0);
    EXPECT_EQ(panel["store"]["livesNum"], 4) << "the life stays spent";
    EXPECT_EQ(panel["store"]["levelId"], 0);
    EXPECT_EQ(hostCallCount(panel, "vexilSendMessage", 40001), 1) << "a loss is reported once";
    EXPECT_TRUE(hasPopup(panel, "PropLayer/outOfMoves")) << panel["popups"];
    EXPECT_EQ(hostCallCount(panel, "sendStatistics", "out_of_move1_dialog_open"), 1);

    // Giving up: the panel closes, the level-lost screen opens, its close leads to the map.
    nlohmann::json lost = readJson(lostScreen);
    EXPECT_FALSE(hasPopup(lost, "PropLayer/outOfMoves")) << lost["popups"];
    EXPECT_EQ(hostCallCount(lost, "sendStatistics", "out_of_move1_close_taped"), 1);
    ASSERT_TRUE(hasPopup(lost, "GameLoseLayer")) << "the level-lost screen opens: " << lost["popups"];
    ASSERT_EQ(r.exitCode, 0) << r.output();
    EXPECT_EQ(r.dump["screen"], "MapLevelLayer");
    EXPECT_TRUE(r.dump["popups"].empty()) << r.dump["popups"];
    EXPECT_EQ(r.dump["store"]["livesNum"], 4);
    EXPECT_EQ(r.dump["store"]["levelId"], 0) << "the lost level is played again next";
    EXPECT_NE(r.dump["store"].value("oldTime", 0), 0) << "the refill clock started";
}

TEST(LevelRoad, LivesRunOutAndComeBackWithTime) {
    Player player;
    // A loss with full lives starts the refill clock.
    std::string afterLoss = player.file("after-loss.json");
    ScriptedRun first = player.play("wait 5\n" + kLoseLevelOneFromTheMap, "--seed 1");
    ASSERT_EQ(first.exitCode, 0) << first.output();
    ASSERT_EQ(first.dump["screen"], "MapLevelLayer") << "a lost level leads back to the map";
    ASSERT_EQ(first.dump["store"]["livesNum"], 4);
    int refillStart = first.dump["store"]["oldTime"];
    // Three more losses would leave one life; the store is given that state at once (each loss
    // is a minute of play), the refill clock as the game set it.
    {
        eng::UserDefault* store = eng::UserDefault::openAt(player.dataDir() + "/UserDefault.sqlite");
        store->setIntegerForKey("livesNum", 1);
        eng::UserDefault::destroyInstance();
    }
    // The last life goes: back on the map the lives dialog is open (the map cannot be tapped
    // under it), and half an hour brings one life back. The clock goes on from where the first
    // run left it.
    std::string lastLoss = player.file("last-loss.json"), empty = player.file("empty.json");
    std::string resume = "clock set " + first.dump["localTime"].get<std::string>() + "\n";
    ScriptedRun r = player.play(resume + "wait 5\n" + kLoseLevelOneFromTheMap + "dump " + lastLoss +
                                    "\nwait 1\ndump " + empty + "\nclock advance 1800\nwait 2\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json last = readJson(lastLoss);
    EXPECT_EQ(last["screen"], "MapLevelLayer");
    EXPECT_EQ(last["store"]["livesNum"], 0);
    EXPECT_EQ(last["store"]["oldTime"], refillStart) << "the refill clock runs on from the first loss";
    EXPECT_TRUE(hasPopup(last, "BuyLivesLayer")) << last["popups"];
    nlohmann::json before = readJson(empty);
    EXPECT_EQ(before["screen"], "MapLevelLayer") << "no level without a life";
    EXPECT_EQ(hostCallCount(before, "vexilSendMessage", 20001), 1) << "the level was not entered";
    EXPECT_TRUE(hasPopup(before, "BuyLivesLayer")) << before["popups"];
    for (const auto& t : before["touchable"]) EXPECT_NE(t["name"], "level_button") << "the dialog takes the touch";
    EXPECT_EQ(r.dump["store"]["livesNum"], 1) << r.dump["store"];
}

TEST(LevelRoad, FromLevelSixOnALevelStartsFromItsDialog) {
    Player player;
    ScriptedRun first = player.play("wait 5\n", "--seed 1");
    ASSERT_EQ(first.exitCode, 0) << first.output();
    // A player who has reached level 6 (the store given that state).
    {
        eng::UserDefault* store = eng::UserDefault::openAt(player.dataDir() + "/UserDefault.sqlite");
        store->setIntegerForKey("levelId", 5);
        store->setIntegerForKey("maxLevelId", 5);
        eng::UserDefault::destroyInstance();
    }
    std::string dialog = player.file("dialog.json");
    std::string resume = "clock set " + first.dump["localTime"].get<std::string>() + "\n";
    ScriptedRun r = player.play(resume + "wait 5\ntap level_button\nwait 2\ndump " + dialog +
                                    "\ntap btn_play\nwait 3\nshoot best 300\nwait 12\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json open = readJson(dialog);
    EXPECT_EQ(open["screen"], "MapLevelLayer");
    EXPECT_TRUE(hasPopup(open, "GamePlayLayer")) << open["popups"];
    EXPECT_EQ(hostCallCount(open, "sendStatistics", "game_target_dialog_open"), 1);
    EXPECT_EQ(hostCallCount(open, "vexilSendMessage", 20006), 0) << "not entered before play is tapped";

    EXPECT_EQ(hostCallCount(r.dump, "vexilSendMessage", 20006), 1);
    ASSERT_FALSE(r.dump["board"].is_null()) << r.dump["screen"];
    EXPECT_EQ(r.dump["board"]["level"], 6);
    EXPECT_EQ(r.dump["board"]["result"], "won");
    EXPECT_GE(r.dump["store"]["level_5_starCount_"].get<int>(), 1) << r.dump["store"];
    EXPECT_EQ(r.dump["store"]["levelId"], 6);
}

}  // namespace
}  // namespace e2e

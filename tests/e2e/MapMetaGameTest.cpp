#include <gtest/gtest.h>

#include "ScriptedProgram.h"

// The map's ways to coins as a player meets them: the free-coins panel and its video item,
// the watch-video panel, and the daily reward on the server clock across New Year.
namespace e2e {
namespace {

// Eight levels on: the free-coins button and the daily reward are offered from here.
void reachLevelNine(Player& player) {
    std::string keys = "wait 5\n";
    for (int i = 0; i < 8; ++i) keys += "key 146\n";
    ScriptedRun r = player.play(keys + "wait 1\n", "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
}

TEST(MapMetaGame, TheFreeCoinsPanelsVideoItemPaysThroughTheWatchVideoPanel) {
    Player player;
    reachLevelNine(player);
    std::string panel = player.file("panel.json"), watched = player.file("watched.json");
    ScriptedRun r = player.play(
        "wait 5\n"
        "tap btn_free_coins\n"
        "wait 1\n"
        "dump " + panel + "\n"
        "host video-status 1\n"
        "tap item_3/btn\n"
        "wait 0.5\n"
        "host video-watched\n"
        "wait 2\n"
        "dump " + watched + "\n"
        "tap btn_collect\n"
        "wait 3\n",
        "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json open = readJson(panel);
    EXPECT_EQ(open["screen"], "MapLevelLayer");
    EXPECT_TRUE(hasPopup(open, "FreeCoinsPanel")) << open["popups"];
    nlohmann::json reward = readJson(watched);
    EXPECT_TRUE(hasPopup(reward, "WatchVideoPanel")) << reward["popups"];
    EXPECT_EQ(reward["store"]["watchFreeCoinsVideoTime"], 1);
    EXPECT_EQ(reward["store"]["upToTimes"], 1);
    EXPECT_EQ(hostCallCount(reward, "vexilSendMessage", 8), 1);
    const int coins = r.dump["store"]["goldCount"];
    EXPECT_GE(coins, 4) << "the collected video coins have landed";
    EXPECT_LE(coins, 30);
}

TEST(MapMetaGame, TheDailyRewardFollowsTheServerClockAcrossNewYearAndSurvivesAnOpenPanel) {
    Player player;
    reachLevelNine(player);
    ScriptedRun first = player.play(
        "clock set 2026-12-31 23:59:00\n"
        "clock server\n"
        "wait 5\n"
        "tap btn_daily_collect\n"
        "wait 4\n",
        "--seed 1");
    ASSERT_EQ(first.exitCode, 0) << first.output();
    EXPECT_EQ(first.dump["store"]["daily_count"], 1);
    EXPECT_EQ(first.dump["store"]["goldCount"], 20) << "day 1 gives 20 coins";

    // A day later, in the new year: day 2 is due; this run ends with the panel still open.
    ScriptedRun left = player.play(
        "clock set 2027-01-01 23:59:30\n"
        "clock server\n"
        "wait 5\n",
        "--seed 1");
    ASSERT_EQ(left.exitCode, 0) << left.output();
    EXPECT_TRUE(hasPopup(left.dump, "DailyLoginPanel")) << left.dump["popups"];
    EXPECT_EQ(left.dump["store"]["daily_count"], 1) << "nothing booked while the panel was open";

    ScriptedRun again = player.play(
        "clock set 2027-01-02 00:01:00\n"
        "clock server\n"
        "wait 5\n"
        "tap btn_daily_collect\n"
        "wait 4\n",
        "--seed 1");
    ASSERT_EQ(again.exitCode, 0) << again.output();
    EXPECT_EQ(again.dump["store"]["daily_count"], 2) << "the day is granted once, on the next run";
    EXPECT_EQ(again.dump["store"]["superSwapCount"], 1);
}

}  // namespace
}  // namespace e2e

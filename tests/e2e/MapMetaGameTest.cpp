#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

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

std::string textOf(const nlohmann::json& dump, const std::string& name) {
    for (const auto& t : dump["texts"]) {
        if (t["name"] == name && t["shown"] == true) return t["text"];
    }
    return "";
}

// A pack bought while the map runs shows in the coins bonus popup; the coin counter takes its
// coins on OK, and after the delete-five gift the store's extra-coins offer follows.
TEST(MapMetaGame, APackBoughtOnTheMapShowsInTheCoinsBonusPopupAndItsOkCountsTheCoinsIn) {
    Player player;
    std::string shown = player.file("shown.json"), closed = player.file("closed.json");
    ScriptedRun r = player.play(
        "wait 5\n"
        "tap btn_store\n"  // the store is held from here on
        "wait 1\n"
        "back\n"
        "wait 1\n"
        "host bought 22\n"
        "wait 2\n"
        "dump " + shown + "\n"
        "tap btn_ok\n"
        "wait 1\n"
        "dump " + closed + "\n",
        "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json up = readJson(shown);
    EXPECT_TRUE(hasPopup(up, "CoinsBonusPopup")) << up["popups"];
    EXPECT_EQ(up["store"]["goldCount"], 500);
    EXPECT_EQ(textOf(up, "txt_coins"), "0") << "the counter waits for OK";
    nlohmann::json after = readJson(closed);
    EXPECT_FALSE(hasPopup(after, "CoinsBonusPopup")) << after["popups"];
    EXPECT_EQ(textOf(after, "txt_coins"), "500");
    EXPECT_EQ(after["store"]["LinearFiveBubbleCount"].get<int>() - up["store"]["LinearFiveBubbleCount"].get<int>(), 0)
        << "granted once, on delivery";
}

// The free drops refill every two days of server time, across New Year too: a run in the new
// year that comes before the refill is due does not put it off.
TEST(MapMetaGame, AFreeDropIsGivenTwoDaysAfterTheLastAcrossNewYear) {
    Player player;
    reachLevelNine(player);
    ScriptedRun spend = player.play(
        "clock set 2026-12-30 12:00:00\n"
        "clock server\n"
        "wait 5\n"
        "tap btn_daily_collect\n"  // the day's reward comes first
        "wait 4\n"
        "tap btn_free_coins\n"
        "wait 1\n"
        "tap item_2/btn\n"
        "wait 5\n"
        "tap btn_drop\n"
        "wait 28\n"
        "tap btn_drop\n"
        "wait 28\n"
        "tap btn_close\n"
        "wait 5\n",
        "--seed 1");
    ASSERT_EQ(spend.exitCode, 0) << spend.output();
    ASSERT_EQ(spend.dump["screen"], "MapLevelLayer");
    const int won = spend.dump["store"]["dropFreeCount"];  // a drop may win a free drop
    ASSERT_EQ(spend.dump["store"]["bGiveDropFreeCountOldTime"], won == 0) << "the refill starts with none left";
    if (won != 0) GTEST_FAIL() << "the seeded drops won a free drop; the refill never started";

    ScriptedRun newYear = player.play(
        "clock set 2027-01-01 00:00:30\n"
        "clock server\n"
        "wait 5\n",
        "--seed 1");
    ASSERT_EQ(newYear.exitCode, 0) << newYear.output();
    EXPECT_EQ(newYear.dump["store"]["dropFreeCount"], 0) << "not two days yet";
    EXPECT_EQ(newYear.dump["store"]["giveDropFreeCountOldTime"], spend.dump["store"]["giveDropFreeCountOldTime"])
        << "the New Year reset keeps the refill's stamp";

    ScriptedRun due = player.play(
        "clock set 2027-01-01 12:02:00\n"
        "clock server\n"
        "wait 5\n",
        "--seed 1");
    ASSERT_EQ(due.exitCode, 0) << due.output();
    EXPECT_EQ(due.dump["store"]["dropFreeCount"], 1) << "two days after the last drop";
}

// Plays the script in the player's data directory and kills the program with SIGKILL as soon
// as the file `marker` exists (the script writes it with a dump). True when the kill came.
bool playUntilKilled(Player& player, const std::string& script, const std::string& marker) {
    const std::string scriptFile = player.dir().write("killed.txt", script);
    const std::string data = player.dataDir(), out = player.file("killed-out.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(out.c_str(), "a", stderr)) _exit(127);
        execl(QUILLON_PROGRAM, QUILLON_PROGRAM, "--headless", "--seed", "1", "--script", scriptFile.c_str(), "--data-dir",
              data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return false;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int status = 0;
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < give_up) {
        if (waitpid(pid, &status, WNOHANG) == pid) return false;  // it ended by itself
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && std::filesystem::exists(marker);
}

TEST(MapMetaGame, ARunKilledWithTheDailyPanelOpenFindsTheDayStillDueAndGrantsItOnce) {
    Player player;
    reachLevelNine(player);
    const std::string open = player.file("open.json");
    ASSERT_TRUE(playUntilKilled(player,
                                "clock set 2026-12-31 23:59:00\n"
                                "clock server\n"
                                "wait 5\n"
                                "dump " + open + "\n"
                                "wait 3000\n",
                                open));
    EXPECT_TRUE(hasPopup(readJson(open), "DailyLoginPanel")) << readJson(open)["popups"];

    // Restarted on the same data a minute later, in the new year.
    ScriptedRun collect = player.play(
        "clock set 2027-01-01 00:00:00\n"
        "clock server\n"
        "wait 5\n"
        "tap btn_daily_collect\n"
        "wait 4\n",
        "--seed 1");
    ASSERT_EQ(collect.exitCode, 0) << collect.output();
    EXPECT_EQ(collect.dump["store"]["daily_count"], 1);
    EXPECT_EQ(collect.dump["store"]["goldCount"], 20) << "day 1 gives 20 coins";

    ScriptedRun later = player.play(
        "clock set 2027-01-01 12:00:00\n"
        "clock server\n"
        "wait 5\n",
        "--seed 1");
    ASSERT_EQ(later.exitCode, 0) << later.output();
    EXPECT_FALSE(hasPopup(later.dump, "DailyLoginPanel")) << "granted once: nothing is due the same day";
    EXPECT_EQ(later.dump["store"]["goldCount"], 20);
}

}  // namespace
}  // namespace e2e

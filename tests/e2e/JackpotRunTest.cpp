#include <gtest/gtest.h>

#include "ScriptedProgram.h"

// The drop game as a player reaches it: from the map's free-coins panel into the jackpot
// scene, two free drops and a paid one, and back to the map.
namespace e2e {
namespace {

// Store values a drop's prize can raise.
const char* const kPrizeKeys[] = {"dropFreeCount", "jackpotLives", "goldCount", "colorBubble", "parrotCount",
                                  "badBoonCount", "LinearFiveBubbleCount", "fireballBubbleCount",
                                  "WoodBlastBubbleCount", "superSwapCount", "superSightCount", "deathCount"};

int value(const nlohmann::json& dump, const char* key) {
    const nlohmann::json& store = dump["store"];
    return store.contains(key) && store[key].is_number_integer() ? store[key].get<int>() : 0;
}

// What one drop raised, by key.
std::map<std::string, int> raised(const nlohmann::json& before, const nlohmann::json& after) {
    std::map<std::string, int> out;
    for (const char* key : kPrizeKeys) {
        if (int d = value(after, key) - value(before, key); d > 0) out[key] = d;
    }
    return out;
}

TEST(JackpotRun, FromTheFreeCoinsPanelTwoFreeDropsAndAPaidOneThenBackToTheMap) {
    Player player;
    std::string keys = "wait 5\n";
    for (int i = 0; i < 8; ++i) keys += "key 146\n";  // the free-coins button comes from level 9
    ASSERT_EQ(player.play(keys + "wait 1\n", "--seed 1").exitCode, 0);

    std::string panel = player.file("panel.json"), board = player.file("board.json");
    std::string drops[3] = {player.file("drop1.json"), player.file("drop2.json"), player.file("drop3.json")};
    std::string script =
        "wait 5\n"
        "host bought 1\n"  // 150 coins, for the paid drop
        "wait 2\n"
        "tap btn_free_coins\n"
        "wait 1\n"
        "dump " + panel + "\n"
        "tap item_2/btn\n"
        "wait 5\n"
        "dump " + board + "\n";
    // A drop ends within 20 s of simulated time (a prize, or the drop given back); the prize
    // panel goes by itself.
    for (const std::string& d : drops) script += "tap btn_drop\nwait 28\ndump " + d + "\n";
    script += "tap btn_close\nwait 4\n";
    ScriptedRun r = player.play(script, "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();

    nlohmann::json open = readJson(panel);
    EXPECT_TRUE(hasPopup(open, "FreeCoinsPanel")) << open["popups"];
    nlohmann::json before = readJson(board);
    ASSERT_EQ(before["screen"], "GameJackpotScene") << r.output();
    EXPECT_EQ(value(before, "goldCount"), 150);
    EXPECT_FALSE(before["store"].contains("dropFreeCount")) << "a first visit has its two free drops";

    const int freeAfter[3] = {1, 0, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        nlohmann::json after = readJson(drops[i]);
        ASSERT_EQ(after["screen"], "GameJackpotScene");
        bool dropAgain = false;
        for (const auto& t : after["touchable"]) dropAgain = dropAgain || t["name"] == "btn_drop";
        EXPECT_TRUE(dropAgain) << "the drop ended: " << after["touchable"];
        const std::map<std::string, int> won = raised(before, after);
        const bool paid = i == 2;
        const int charged = paid ? 35 : 0;
        const int coinsWon = value(after, "goldCount") - (value(before, "goldCount") - charged);
        EXPECT_TRUE(coinsWon == 0 || coinsWon == 28) << coinsWon;
        int prizes = coinsWon == 28 ? 1 : 0;
        for (const auto& [key, n] : won) {
            if (key != "goldCount" && key != "dropFreeCount") prizes += n;
        }
        const int drop = value(after, "dropFreeCount") - freeAfter[i];
        EXPECT_EQ(prizes + drop, 1) << "one prize a drop (a free drop won counts), or the drop given back";
        before = after;
    }
    EXPECT_EQ(r.dump["screen"], "MapLevelLayer");
    EXPECT_EQ(r.dump["popups"].size(), 0u) << r.dump["popups"];
}

}  // namespace
}  // namespace e2e

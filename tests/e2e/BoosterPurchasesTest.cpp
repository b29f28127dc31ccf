#include <gtest/gtest.h>

#include "ScriptedProgram.h"
#include "engine/storage/UserDefault.h"

// Boosters bought with coins through the purchase popup and its confirmation, on the map from
// the level-start dialog and in a level from the lantern bar.
namespace e2e {
namespace {

// The level shown as 13 offers the super swap; a new player has none.
// Level 21 (index 20): the super swap is offered from index 16 on, the blue lantern charges
// from index 14, and no guide of its own stands in the way.
const std::vector<std::pair<std::string, int>> kAtLevelTwentyOne = {
    {"goldCount", 1000}, {"levelId", 20}, {"maxLevelId", 20}, {"superSwapCount", 0}};

TEST(BoosterPurchases, OnTheMapABoosterWithNoStockIsBoughtAsAThreePackAndCountedInTheDialog) {
    Player player;
    std::string resume;
    preparePlayer(player, kAtLevelTwentyOne, resume);
    const std::string buy = player.file("buy.json"), ok = player.file("ok.json"), counted = player.file("counted.json");
    ScriptedRun r = player.play(resume +
                                    "wait 5\ntap level_button\nwait 3\n"
                                    "tap booster_swap/btn_booster\nwait 1.5\ndump " + buy + "\n"
                                    "tap btn_pack_three\nwait 1.5\ndump " + ok + "\n"
                                    "tap btn_buy_ok\nwait 1\ntap buy_panel/btn_close\nwait 1\n"
                                    "tap booster_swap/btn_booster\nwait 0.5\ndump " + counted + "\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();

    nlohmann::json popup = readJson(buy);
    EXPECT_TRUE(hasPopup(popup, "GamePlayLayer")) << popup["popups"];
    ASSERT_TRUE(hasPopup(popup, "BoostersBuyLayer")) << popup["popups"];
    EXPECT_EQ(popup["store"].value("goldCount", 0), 1000);
    EXPECT_EQ(hostCallCount(popup, "sendStatistics", "bottom_super_swap_dialog_open"), 1);

    nlohmann::json confirmation = readJson(ok);
    ASSERT_TRUE(hasPopup(confirmation, "BoostersBuyOkLayer")) << confirmation["popups"];
    EXPECT_EQ(confirmation["store"].value("goldCount", 0), 919);  // 3 x 30 coins, a tenth off
    EXPECT_EQ(confirmation["store"].value("superSwapCount", 0), 3);
    EXPECT_EQ(hostCallCount(confirmation, "sendStatistics", "booster_extor_bubble_buy"), 1);
    EXPECT_EQ(hostCallCount(confirmation, "sendStatistics", "buy_booster_3"), 1);

    nlohmann::json end = readJson(counted);
    EXPECT_EQ(end["popups"], nlohmann::json::array({"GamePlayLayer"}));
    EXPECT_EQ(end["store"].value("superSwapCount", 0), 3);
    EXPECT_EQ(end["store"].value("goldCount", 0), 919);
    EXPECT_EQ(end["store"].value("bUseSwap", 0), 1);  // the bought swap is chosen with the next tap
}

TEST(BoosterPurchases, TooFewCoinsOnTheMapOpenTheCoinStoreAndTakeNothing) {
    Player player;
    std::string resume;
    std::vector<std::pair<std::string, int>> keys = kAtLevelTwentyOne;
    keys[0].second = 80;
    preparePlayer(player, keys, resume);
    ScriptedRun r = player.play(resume +
                                    "wait 5\ntap level_button\nwait 3\n"
                                    "tap booster_swap/btn_booster\nwait 1.5\ntap btn_pack_three\nwait 1.5\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    EXPECT_TRUE(hasPopup(r.dump, "StoreCoinsLayer")) << r.dump["popups"];
    EXPECT_TRUE(hasPopup(r.dump, "BoostersBuyLayer")) << r.dump["popups"];
    EXPECT_EQ(r.dump["store"].value("goldCount", 0), 80);
    EXPECT_EQ(r.dump["store"].value("superSwapCount", 0), 0);
}

// In a level a lantern is sold at the bar's price and fired at once; its popup goes.
TEST(BoosterPurchases, InALevelALanternIsPaidForAndThePopupGoes) {
    Player player;
    std::string resume;
    preparePlayer(player, {{"goldCount", 500}, {"levelId", 20}, {"maxLevelId", 20}}, resume);
    const std::string popup = player.file("popup.json");
    ScriptedRun r = player.play(resume +
                                    "wait 5\ntap level_button\nwait 3\ntap btn_play\nwait 12\n"
                                    "tap lantern_blue\nwait 1.5\ndump " + popup + "\n"
                                    "tap btn_buy_lantern\nwait 2\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json open = readJson(popup);
    ASSERT_TRUE(hasPopup(open, "BoostersBuyLayer")) << open["popups"];
    EXPECT_EQ(r.dump["screen"], "GameScene");
    EXPECT_FALSE(hasPopup(r.dump, "BoostersBuyLayer")) << r.dump["popups"];
    EXPECT_EQ(r.dump["store"].value("goldCount", 0), open["store"].value("goldCount", 0) - 100);
    EXPECT_EQ(r.dump["store"].value("bUseTool", 0), 1);
    EXPECT_EQ(hostCallCount(r.dump, "sendStatistics", "buy_booster_18"), 1);  // fired once
}

// Level 11 won by the bot: the won screen's unlock popup gives a colour bubble and goes with
// its OK.
TEST(BoosterPurchases, WinningLevelElevenOpensTheUnlockPopupWithAColourBubble) {
    Player player;
    std::string resume;
    preparePlayer(player, {{"levelId", 10}, {"maxLevelId", 10}, {"colorBubble", 0}}, resume);
    const std::string won = player.file("won.json");
    ScriptedRun r = player.play(resume +
                                    "wait 5\ntap level_button\nwait 3\ntap btn_play\nwait 12\nshoot best 200\nwait 20\n"
                                    "dump " + won + "\ntap btn_unlock_ok\nwait 0.5\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json popup = readJson(won);
    ASSERT_TRUE(hasPopup(popup, "GamePassLayer/boostersUnlocked")) << popup["popups"];
    EXPECT_EQ(popup["store"].value("colorBubble", 0), 1);
    EXPECT_TRUE(hasPopup(r.dump, "GamePassLayer")) << r.dump["popups"];
    EXPECT_FALSE(hasPopup(r.dump, "GamePassLayer/boostersUnlocked")) << r.dump["popups"];
    EXPECT_EQ(r.dump["store"].value("colorBubble", 0), 1);
}

}  // namespace
}  // namespace e2e

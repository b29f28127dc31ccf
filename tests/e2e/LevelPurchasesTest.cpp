/*
 * Plays levels from scripts and checks what purchases and watched videos change: shots on the
 * board, coins, booster counts, popups and messages to the host. preparePlayer sets up stored
 * values where a test needs them and fills a resume text that has to open the next script. Dumps
 * taken before and after a step give the differences to compare. The host's part is played by
 * script commands, "host bought" for a purchase and "host video-watched" for a video, so a reward
 * is expected after the host's report and not at the tap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedProgram.h"
#include "engine/storage/UserDefault.h"

// What a player buys or watches for inside a level: shots to play on, packs the host reports,
// the store over the out-of-moves panel, and the level-start dialog's extra bubbles.
namespace e2e {
namespace {

// A stored count, with the default a new player starts with where the key was never written.
int stock(const nlohmann::json& dump, const std::string& key) {
    // These keys read as 1 until first written. Without that default a pack of two would seem to
    // give three: a missing LinearFiveBubbleCount is 1 before and 3 after, a gain of 2.
    static const std::vector<std::string> startWithOne = {"LinearFiveBubbleCount", "WoodBlastBubbleCount",
                                                          "fireballBubbleCount"};
    const bool one = std::find(startWithOne.begin(), startWithOne.end(), key) != startWithOne.end();
    // The default applies to a missing key; a stored 0 is returned as 0.
    return dump["store"].value(key, one ? 1 : 0);
}

// From the map into level 1 (no level-start dialog), shot out with misses, to its panel.
const std::string kOutOfShotsInLevelOne =
    "wait 5\n"
    "tap level_button\n" + kPastLevelOnesGuide +
    "shoot miss 200\n"
    "wait 4\n";

// The play-on panel closes, the good-luck banner passes, and the board adds the shots 2 s later.
const std::string kPlayOnArrives = "wait 6\n";

// Runs out of shots twice in one attempt, buying on each time, so that both price tiers are
// charged: 99 coins, then 199.
TEST(LevelPurchases, ACoinPlayOnBringsFiveShotsAndTheNextPanelChargesTheSecondTier) {
    Player player;
    std::string resume;
    // The 1000 coins cover both purchases. With too few, play_on would open the store instead.
    preparePlayer(player, {{"goldCount", 1000}}, resume);
    std::string first = player.file("first.json"), played = player.file("played.json"),
                second = player.file("second.json");
    ScriptedRun r = player.play(resume + kOutOfShotsInLevelOne + "dump " + first + "\ntap play_on\n" + kPlayOnArrives +
                                    "dump " + played + "\nshoot miss 200\nwait 4\ndump " + second + "\ntap play_on\n" +
                                    kPlayOnArrives,
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();

    nlohmann::json panel = readJson(first);
    ASSERT_TRUE(hasPopup(panel, "PropLayer/outOfMoves")) << panel["popups"];
    EXPECT_EQ(panel["board"]["shotsLeft"], 0);
    EXPECT_EQ(hostCallCount(panel, "sendStatistics", "out_of_move1_dialog_open"), 1);

    nlohmann::json after = readJson(played);
    EXPECT_FALSE(hasPopup(after, "PropLayer/outOfMoves")) << after["popups"];
    // 901 coins are left after the first tier.
    EXPECT_EQ(after["store"]["goldCount"], 1000 - 99);
    EXPECT_EQ(after["board"]["shotsLeft"], 5) << "five shots for installs since the first release";
    EXPECT_EQ(after["board"]["result"], "playing");
    EXPECT_EQ(hostCallCount(after, "sendStatistics", "out_of_move1_play_on"), 1);

    nlohmann::json again = readJson(second);
    ASSERT_TRUE(hasPopup(again, "PropLayer/outOfMoves")) << "the five shots played out bring the panel back";
    EXPECT_EQ(again["board"]["shotsLeft"], 0);
    // The fired count runs on across a play-on and is not reset: 54 shots of level 1 and the 5
    // bought make 59.
    EXPECT_EQ(again["board"]["shotsFired"], 54 + 5);
    EXPECT_EQ(hostCallCount(again, "sendStatistics", "out_of_move2_dialog_open"), 1) << "the second tier is shown";

    // 1000 less 99 less 199 leaves 702.
    EXPECT_EQ(r.dump["store"]["goldCount"], 1000 - 99 - 199) << "the second tier's price, as shown";
    EXPECT_EQ(r.dump["board"]["shotsLeft"], 5);
    // Counts the play-ons bought in this attempt.
    EXPECT_EQ(r.dump["store"]["add_step_times"], 2);
    // The board ran out twice, but the message went out at the first time alone; a second one
    // would count the same attempt as two losses.
    EXPECT_EQ(hostCallCount(r.dump, "vexilSendMessage", 40001), 1) << "the loss is reported once an attempt";
}

// Follows the video from request to reward: the first dump has the panel open, the second the
// video asked for but not yet watched, the last the shots granted.
TEST(LevelPurchases, TheExtraShotsVideoPlaysOnWithThreeShots) {
    Player player;
    std::string resume;
    // Videos are offered to players past level 3.
    preparePlayer(player, {{"maxLevelId", 3}}, resume);
    std::string panelFile = player.file("panel.json"), asked = player.file("asked.json");
    // After the reward the host reports a video available once more. That must not pay again: the
    // end still shows 3 shots and one video counted.
    ScriptedRun r = player.play(resume + "host video-status 1\n" + kOutOfShotsInLevelOne + "dump " + panelFile +
                                    "\ntap video_play_on\nwait 1\ndump " + asked +
                                    "\nhost video-watched\nwait 0.5\nhost video-status 1\nwait 3\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json panel = readJson(panelFile);
    ASSERT_TRUE(hasPopup(panel, "PropLayer/outOfMoves")) << panel["popups"];

    nlohmann::json waiting = readJson(asked);
    EXPECT_EQ(hostCallCount(waiting, "vexilSendMessage", 8), 1) << "the video is asked for";
    EXPECT_TRUE(hasPopup(waiting, "PropLayer/outOfMoves")) << "the panel waits for the video";
    // Asking for the video grants nothing by itself; the shots wait for the host's video-watched.
    EXPECT_EQ(waiting["board"]["shotsLeft"], 0);

    EXPECT_FALSE(hasPopup(r.dump, "PropLayer/outOfMoves")) << r.dump["popups"];
    EXPECT_EQ(r.dump["board"]["shotsLeft"], 3);
    EXPECT_EQ(r.dump["board"]["result"], "playing");
    EXPECT_EQ(r.dump["store"]["showWatchAllBallTimes"], 1);
    EXPECT_EQ(hostCallCount(r.dump, "sendStatistics", "video_rewarded_17"), 1);
    EXPECT_EQ(r.dump["store"].value("goldCount", 0), 0) << "a video costs no coins";
}

// Buys all the packs one after another in a single run. Counts therefore pile up from pack to
// pack, and each pack is judged by the difference between its own two dumps.
TEST(LevelPurchases, PacksTheHostReportsInALevelAreGrantedAndShownInTheBonusDialog) {
    // A product number as the host reports it, with the stored counts it must raise.
    struct Pack {
        int product;
        std::vector<std::pair<std::string, int>> gains;  // store keys and what each grows by
    };
    const std::vector<Pack> packs = {
        {15, {{"colorBubble", 2}, {"badBoonCount", 2}, {"LinearFiveBubbleCount", 2}, {"parrotCount", 2},
              {"fireballBubbleCount", 2}, {"WoodBlastBubbleCount", 2}}},
        {22, {{"goldCount", 500}, {"parrotCount", 2}, {"colorBubble", 2}, {"LinearFiveBubbleCount", 2}}},
        {29, {{"goldCount", 500}, {"parrotCount", 1}, {"colorBubble", 1}, {"fireballBubbleCount", 1}}},
        {30, {{"goldCount", 1000}, {"LinearFiveBubbleCount", 2}, {"WoodBlastBubbleCount", 2}}},
        {31, {{"goldCount", 2500}, {"colorBubble", 4}}},
        {32, {{"goldCount", 5000}, {"parrotCount", 10}}},
        {33, {{"goldCount", 10000}, {"colorBubble", 24}}},
    };
    Player player;
    // The whole script is put together before the game starts; the files it names are read back by
    // the same product numbers afterwards.
    std::string script = "wait 5\ntap level_button\n" + kPastLevelOnesGuide;
    for (const Pack& pack : packs) {
        const std::string p = std::to_string(pack.product);
        // The tap on btn_ok is needed before the next purchase: the next pack's first dump checks
        // that the dialog is gone.
        script += "dump " + player.file("before" + p + ".json") + "\nhost bought " + p + "\nwait 1.5\ndump " +
                  player.file("after" + p + ".json") + "\ntap btn_ok\nwait 1\n";
    }
    ScriptedRun r = player.play(script, "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    for (const Pack& pack : packs) {
        // Adds the product number to failure messages, which would otherwise look alike for all
        // packs.
        SCOPED_TRACE(pack.product);
        const std::string p = std::to_string(pack.product);
        nlohmann::json before = readJson(player.file("before" + p + ".json"));
        nlohmann::json after = readJson(player.file("after" + p + ".json"));
        EXPECT_EQ(after["screen"], "GameScene");
        EXPECT_TRUE(hasPopup(after, "CoinsBonusPopup")) << after["popups"];
        EXPECT_FALSE(hasPopup(before, "CoinsBonusPopup")) << "the previous dialog closed on its OK";
        // Both sides go through stock, so a booster never stored before is compared from its
        // starting count. Keys a pack does not list are not compared.
        for (const auto& [key, gain] : pack.gains) {
            EXPECT_EQ(stock(after, key) - stock(before, key), gain) << key;
        }
    }
    // Entering the level cost one of the five lives, so a count of 5 here shows the pack's refill.
    nlohmann::json planet = readJson(player.file("after15.json"));
    EXPECT_EQ(planet["store"]["livesNum"], 5) << "the planet gift fills the lives";
    // Read from the dump right after pack 29, because pack 33 later in the run changes the same
    // key from 1 to 5.
    nlohmann::json period = readJson(player.file("after29.json"));
    EXPECT_EQ(period["store"]["used_tool_free_time_type"], 1);
    nlohmann::json unlimited = readJson(player.file("after33.json"));
    EXPECT_EQ(unlimited["store"]["lives_type"], 2);
    EXPECT_EQ(unlimited["store"]["used_tool_free_time_type"], 5);
    // These flags and buy_coins_gift mark a gift still to be shown. A missing key counts as
    // consumed, just like false or 0.
    for (const char* flag : {"buy_planet_gift", "buy_gift_delect_five_bubble"}) {
        EXPECT_FALSE(r.dump["store"].value(flag, false)) << flag << " is consumed";
    }
    EXPECT_EQ(r.dump["store"].value("buy_coins_gift", 0), 0);
    EXPECT_FALSE(hasPopup(r.dump, "CoinsBonusPopup"));
}

// The player starts without coins, so play_on leads to the store. The purchase there must return
// to the same panel, where a second tap on play_on can now be paid.
TEST(LevelPurchases, TheStoreOpenedFromTheOutOfMovesPanelClosesBackOnItWithTheBuyOffered) {
    Player player;
    std::string open = player.file("open.json"), back = player.file("back.json");
    // The tap on coins_3/btn_second starts the purchase and "host bought 3" completes it. The
    // store does not close by itself, hence the btn_close before the second dump.
    ScriptedRun r = player.play(kOutOfShotsInLevelOne +
                                    "tap play_on\n"  // no coins: the store opens over the panel
                                    "wait 1.5\ndump " + open +
                                    "\ntap coins_3/btn_second\nwait 0.5\nhost bought 3\nwait 2\ntap btn_close\nwait 1\ndump " +
                                    back + "\ntap play_on\n" + kPlayOnArrives,
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json store = readJson(open);
    EXPECT_TRUE(hasPopup(store, "StoreCoinsLayer")) << store["popups"];
    EXPECT_TRUE(hasPopup(store, "PropLayer/outOfMoves")) << "the panel waits under the store";
    EXPECT_EQ(store["store"].value("goldCount", 0), 0) << "nothing charged";

    nlohmann::json panel = readJson(back);
    EXPECT_FALSE(hasPopup(panel, "StoreCoinsLayer")) << panel["popups"];
    ASSERT_TRUE(hasPopup(panel, "PropLayer/outOfMoves")) << panel["popups"];
    // The player had none before, so the 1000 coins are the pack's. Closing the store spends
    // nothing; the 99 go with the second tap on play_on.
    EXPECT_EQ(panel["store"]["goldCount"], 1000);
    EXPECT_EQ(hostCallCount(panel, "vexilSendMessage", 53), 1);

    EXPECT_FALSE(hasPopup(r.dump, "PropLayer/outOfMoves")) << "the buy is taken";
    EXPECT_EQ(r.dump["store"]["goldCount"], 1000 - 99);
    EXPECT_EQ(r.dump["board"]["shotsLeft"], 5);
    EXPECT_EQ(r.dump["board"]["result"], "playing");
}

// Compares the level's shots shortly after the start with those 8 seconds later, when the extra
// bubbles have been added.
TEST(LevelPurchases, TheLevelStartDialogsExtraBubblesVideoStartsTheLevelWithTwoMoreShots) {
    Player player;
    std::string resume;
    // From level 21 on the dialog offers a video beside its play button.
    preparePlayer(player, {{"levelId", 25}, {"maxLevelId", 25}}, resume);
    std::string dialog = player.file("dialog.json"), start = player.file("start.json");
    // btn_play is never tapped: the watched video itself starts the level.
    ScriptedRun r = player.play(resume + "host video-status 1\nwait 5\ntap level_button\nwait 2\ndump " + dialog +
                                    "\ntap btn_add_bubbles_video\nwait 0.5\nhost video-watched\nwait 2\ndump " + start +
                                    "\nwait 8\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json open = readJson(dialog);
    ASSERT_TRUE(hasPopup(open, "GamePlayLayer")) << open["popups"];
    // Reads as 1 when the key was never written. Within this test the local name hides the helper
    // function stock.
    const int stock = open["store"].value("playAddBubbleCount", 1);

    nlohmann::json level = readJson(start);
    ASSERT_EQ(level["screen"], "GameScene") << level["screen"];
    ASSERT_FALSE(level["board"].is_null());
    // The stored levelId 25 counts from zero, so the level on the board is 26.
    EXPECT_EQ(level["board"]["level"], 26);
    // Taken 2 seconds after the video, before the bonus lands, which spares the test from knowing
    // how many shots level 26 has.
    const int shots = level["board"]["shotsLeft"];

    ASSERT_FALSE(r.dump["board"].is_null()) << r.dump["screen"];
    EXPECT_EQ(r.dump["board"]["shotsLeft"], shots + 2) << "the video's two extra bubbles";
    EXPECT_EQ(r.dump["board"]["shotsFired"], 0);
    EXPECT_EQ(r.dump["store"].value("playAddBubbleCount", 1), stock) << "a video's bubbles cost no stock";
    EXPECT_FALSE(r.dump["store"].value("bUsePlayAddBubble", false)) << "applied once";
    // The video is reported under the booster's own statistics key, although it adds two bubbles
    // and the key names 3.
    EXPECT_EQ(hostCallCount(r.dump, "sendStatistics", "booster_add_3_bubbles_used"), 1);
}

}  // namespace
}  // namespace e2e

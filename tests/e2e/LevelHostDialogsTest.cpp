/*
 * Checks three dialogs of the level scene by playing level 1 from scripts: quitting, collecting
 * coins for a video, and asking for a video when none is left. Each test dumps the state while its
 * dialog is open and compares it with the state after the dialog was answered, looking at popups,
 * coins and the messages sent to the host. Message counts are totals for the run so far, so a zero
 * in the first dump and a one in the last place the event between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedProgram.h"
#include "engine/storage/UserDefault.h"

// The level scene's own dialogs as a player meets them: leaving through the settings panel's
// quit, a video watched for free coins, and a video play-on with no video to show.
namespace e2e {
namespace {

TEST(LevelHostDialogs, QuitInTheSettingsOpensTheQuitPanelAndLeavingLosesTheLevel) {
    Player player;
    std::string panel = player.file("quit-panel.json");
    // The same widget name is tapped twice on purpose: the first btn_quit belongs to the settings
    // panel, the second to the quit panel that replaced it. The dump has to sit between the two
    // taps.
    ScriptedRun r = player.play(kIntoLevelOne + "back\nwait 1\ntap btn_quit\nwait 1\ndump " + panel +
                                    "\ntap btn_quit\nwait 4\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json open = readJson(panel);
    ASSERT_TRUE(hasPopup(open, "PropLayer/quitPanel")) << open["popups"];
    EXPECT_FALSE(hasPopup(open, "SettingLayer")) << open["popups"];
    // Opening the quit panel commits to nothing; the loss is reported when the player confirms.
    EXPECT_EQ(hostCallCount(open, "vexilSendMessage", 40001), 0);

    EXPECT_FALSE(hasPopup(r.dump, "PropLayer/quitPanel")) << r.dump["popups"];
    EXPECT_TRUE(hasPopup(r.dump, "GameLoseLayer")) << r.dump["popups"];
    EXPECT_EQ(hostCallCount(r.dump, "vexilSendMessage", 40001), 1) << "the level is reported lost once";
    // A level left this way shows GameLoseLayer while the board result stays "playing", so the
    // board result alone does not tell that an attempt has ended.
    EXPECT_EQ(r.dump["board"]["result"], "playing") << "the board itself was never lost";
}

// The host reports a watched video although no button asked for one. The payment is followed over
// three dumps: before the report, with the dialog open, and after the collect.
TEST(LevelHostDialogs, AVideoNobodyAskedForPaysFreeCoinsThroughItsDialog) {
    Player player;
    std::string shown = player.file("free-coins.json"), paid = player.file("paid.json");
    ScriptedRun r = player.play(kIntoLevelOne + "dump " + player.file("before.json") +
                                    "\nhost video-watched\nwait 1\ndump " + shown + "\ntap btn_collect\nwait 2.5\ndump " +
                                    paid + "\ntap btn_close\nwait 1\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json before = readJson(player.file("before.json"));
    nlohmann::json open = readJson(shown);
    ASSERT_TRUE(hasPopup(open, "GameScene/freeCoins")) << open["popups"];
    // A new player may have no goldCount key yet, which counts as no coins.
    const int coins = before["store"].value("goldCount", 0);
    EXPECT_EQ(open["store"].value("goldCount", 0), coins) << "nothing is paid before the collect";
    nlohmann::json after = readJson(paid);
    // The reward depends on the stored versions value: below 9 pays 8 coins, otherwise 6. A
    // missing key reads as 0 and so expects 8.
    const int reward = before["store"].value("versions", 0) < 9 ? 8 : 6;
    EXPECT_EQ(after["store"].value("goldCount", 0), coins + reward);
    EXPECT_FALSE(hasPopup(r.dump, "GameScene/freeCoins")) << r.dump["popups"];
    EXPECT_EQ(r.dump["store"].value("goldCount", 0), coins + reward) << "one video pays once";
}

TEST(LevelHostDialogs, TheVideoPlayOnWithNoVideoLeftShowsTheNoVideoNotice) {
    Player player;
    // Run just to create the store that is edited next; its result is not used.
    player.play("wait 5\n", "--seed 1");
    {
        eng::UserDefault* store = eng::UserDefault::openAt(player.dataDir() + "/UserDefault.sqlite");
        // levelId is left alone, so the map still leads into level 1 although the highest level
        // reached is 5.
        store->setIntegerForKey("maxLevelId", 5);  // ads, so videos, are shown from here on
        eng::UserDefault::destroyInstance();
    }
    std::string notice = player.file("notice.json");
    // A video has to be available when the out-of-moves panel opens, so that video_play_on can be
    // tapped, and is withdrawn just before the tap. Setting the status to 0 from the start would
    // test a different panel.
    ScriptedRun r = player.play("host video-status 1\n" + kIntoLevelOne +
                                    "shoot miss 200\nwait 4\nhost video-status 0\ntap video_play_on\nwait 1\ndump " +
                                    notice + "\ntap btn_ok\nwait 1\n",
                                "--seed 2");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json open = readJson(notice);
    EXPECT_TRUE(hasPopup(open, "GameScene/noVideo")) << open["popups"];
    // The notice lies over the out-of-moves panel, which stays open so the player can still choose
    // another way on.
    EXPECT_TRUE(hasPopup(open, "PropLayer/outOfMoves")) << open["popups"];
    EXPECT_FALSE(hasPopup(r.dump, "GameScene/noVideo")) << r.dump["popups"];
    // Message 8 is the request for a video, counted once in the test where one is available.
    EXPECT_EQ(hostCallCount(r.dump, "vexilSendMessage", 8), 0) << "no video was asked for";
}

}  // namespace
}  // namespace e2e

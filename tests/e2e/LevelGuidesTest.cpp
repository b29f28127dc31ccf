/*
 * Plays scripted sessions of the game and checks when its guides and gift box open, what closes
 * them and which stored flags change. A script drives taps, waits and shots and writes JSON dumps
 * at chosen moments; the tests compare these with the dump taken at the end of the run. Popups are
 * looked up with hasPopup, tap targets with touchable, and saved flags in the dump's store. The
 * gift box test needs two runs of one player, because it edits the stored progress between them.
 */
#include <gtest/gtest.h>

#include "ScriptedProgram.h"
#include "engine/storage/UserDefault.h"

// The guides a player meets, reached by taps as a player would: level 1's play guide, the
// tips of level 10, the gift box a video earned, and the level-start dialog's booster guide.
namespace e2e {
namespace {

// Builds one key press for each level to skip, to be played once the map is up. The argument is
// the level number less one: 9 presses lead to level 10. Zero gives an empty string.
std::string advanceMap(int levels) {
    std::string keys;
    for (int i = 0; i < levels; ++i) keys += "key 146\n";
    return keys;
}

// Compares the bare widget name, not a path such as booster_swap/btn_booster, so a true result
// says that some widget of that name takes touches, not which one.
bool touchable(const nlohmann::json& dump, const std::string& name) {
    for (const auto& t : dump["touchable"])
        if (t["name"] == name) return true;
    return false;
}

// Tries the two things that must not close the guide, a touch on the board and 25 seconds of
// waiting, before tapping the button that does.
TEST(LevelGuides, LevelOnesPlayGuideWaitsForItsButton) {
    Player player;
    std::string open = player.file("open.json"), later = player.file("later.json");
    ScriptedRun r = player.play("wait 5\ntap level_button\nwait 5\ndump " + open + "\ntap 360 700\nwait 25\ndump " + later +
                                    "\ntap guide_btn_group/level_button\nwait 1\n",
                                "--seed 1");
    // The exit code is asserted before the dumps are read, so a run that broke off reports its own
    // output rather than a missing or half-told state.
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json shown = readJson(open);
    EXPECT_TRUE(hasPopup(shown, "PropLayer/playGuide")) << shown["popups"];
    EXPECT_TRUE(touchable(shown, "level_button"));
    nlohmann::json waited = readJson(later);
    EXPECT_TRUE(hasPopup(waited, "PropLayer/playGuide")) << "neither a board touch nor time closes it";
    // The touch at 360 700 was swallowed by the guide: had it reached the board, a shot would have
    // been counted.
    EXPECT_EQ(waited["board"]["shotsFired"], 0);
    EXPECT_FALSE(hasPopup(r.dump, "PropLayer/playGuide")) << r.dump["popups"];
    EXPECT_EQ(r.dump["store"]["showPlayGuideIndex_"], 0);
}

// Two shots are needed: the first makes the tip open, and the touch of the second closes it. Level
// 10 starts from a dialog, hence the tap on btn_play.
TEST(LevelGuides, LevelTensLanternTipOpensAfterTheFirstShot) {
    Player player;
    std::string tip = player.file("tip.json");
    ScriptedRun r = player.play("wait 5\n" + advanceMap(9) + "wait 1\ntap level_button\nwait 2\ntap btn_play\nwait 8\n"
                                    "shoot best 1\nwait 3\ndump " + tip + "\nshoot best 1\nwait 1\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json shown = readJson(tip);
    EXPECT_TRUE(hasPopup(shown, "PropLayer/tipsGuide")) << shown["popups"];
    // The key ends in the level's index from zero, 9 for level 10. It is already false while the
    // tip is still on screen, so the flag is cleared on showing and not on closing.
    EXPECT_EQ(shown["store"]["bShowTipsGuide_9"], false);
    EXPECT_FALSE(hasPopup(r.dump, "PropLayer/tipsGuide")) << "the next board touch closes it";
}

TEST(LevelGuides, TheFreeBoosterVideosGiftBoxOpensAtItsTap) {
    Player player;
    // This run creates the player's store, which the test then edits, and supplies the local time
    // from which the second run continues.
    ScriptedRun first = player.play("wait 5\n", "--seed 1");
    ASSERT_EQ(first.exitCode, 0) << first.output();
    // The store is opened, changed and released between the two runs; the instance must be gone
    // before the game works on the same file again.
    eng::UserDefault* store = eng::UserDefault::openAt(player.dataDir() + "/UserDefault.sqlite");
    // Stored levels count from zero, so 24 makes level 25 the next one to play.
    store->setIntegerForKey("levelId", 24);
    store->setIntegerForKey("maxLevelId", 24);
    store->setBoolForKey("bNewBtnPlay", false);
    eng::UserDefault::destroyInstance();
    std::string shown = player.file("shown.json");
    // The host announces a video before the dialog opens and reports it watched after the button
    // was tapped. The 10 seconds that follow leave time for the gift box to appear.
    ScriptedRun r = player.play("clock set " + first.dump["localTime"].get<std::string>() +
                                    "\nwait 5\nhost video-status 1\ntap level_button\nwait 2\ntap btn_free_booster_video\n"
                                    "wait 0.5\nhost video-watched\nwait 10\ndump " + shown + "\ntap gift_box\nwait 5\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json box = readJson(shown);
    EXPECT_TRUE(hasPopup(box, "PropLayer/giftBox")) << box["popups"];
    // The value is 0 while the box is still open, before its tap, so closing the game at this
    // point would not bring the offer back.
    EXPECT_EQ(box["store"]["bPlayWatchGetGift"], 0) << "the gift is offered once";
    EXPECT_FALSE(hasPopup(r.dump, "PropLayer/giftBox")) << r.dump["popups"];
    EXPECT_FALSE(touchable(r.dump, "gift_box"));
}

// Sixteen key presses lead to level 17, whose start dialog opens with the guide over it.
TEST(LevelGuides, TheLevelStartDialogsSwapGuideMakesItFreeAtItsTap) {
    Player player;
    std::string guide = player.file("guide.json");
    std::string tapped = player.file("tapped.json");
    ScriptedRun r = player.play("wait 5\n" + advanceMap(16) + "wait 1\ntap level_button\nwait 2\ndump " + guide +
                                    "\ntap booster_swap/btn_booster\nwait 0.5\ndump " + tapped + "\nback\nwait 1\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json shown = readJson(guide);
    ASSERT_TRUE(hasPopup(shown, "GamePlayLayer/firstUseGuide")) << shown["popups"];
    // Unlike the lantern tip's flag, this one is still true while the guide is on screen.
    EXPECT_EQ(shown["store"]["bShowSwapGuide"], true);
    EXPECT_TRUE(touchable(shown, "btn_booster")) << "the raised booster takes the tap";
    EXPECT_TRUE(touchable(shown, "btn_play")) << "the guide leaves play and close to the player";
    nlohmann::json free = readJson(tapped);
    EXPECT_FALSE(hasPopup(free, "GamePlayLayer/firstUseGuide")) << free["popups"];
    EXPECT_EQ(free["store"]["btn_super_swap_free"], true) << "no stock: the guide's tap makes it free";
    EXPECT_FALSE(hasPopup(free, "BoostersBuyLayer")) << "no purchase popup opened";
}

}  // namespace
}  // namespace e2e

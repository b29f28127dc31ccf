#include <gtest/gtest.h>

#include "ScriptedProgram.h"

// The booster bar's own panels, reached by a player's taps in a running level.
namespace e2e {
namespace {

// Level 21 shows the super swap on its bar. With a video ready its level-start dialog offers
// the extra-bubbles video beside Play, which is then "btn_play_2"; the intro has gone after 12 s.
const std::string kIntoLevelTwentyOne = "wait 5\ntap level_button\nwait 3\ntap btn_play_2\nwait 12\n";

TEST(BoosterBar, ASwapWithNoStockAndAVideoReadyOpensItsHintPanelAndASecondTapClosesIt) {
    Player player;
    std::string resume;
    preparePlayer(player, {{"levelId", 21}, {"maxLevelId", 21}, {"superSwapCount", 0}}, resume);
    const std::string open = player.file("open.json");
    ScriptedRun r = player.play(resume + "host video-status 1\n" + kIntoLevelTwentyOne +
                                    "tap btn_super_swap\nwait 0.5\ndump " + open + "\n"
                                    "tap btn_super_swap\nwait 0.5\n",
                                "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json shown = readJson(open);
    ASSERT_EQ(shown["screen"], "GameScene") << shown["popups"];
    EXPECT_TRUE(hasPopup(shown, "PropLayer/swapHint")) << shown["popups"];
    EXPECT_FALSE(hasPopup(r.dump, "PropLayer/swapHint")) << r.dump["popups"];
    EXPECT_EQ(r.dump["store"].value("superSwapCount", 0), 0) << "the hint sells nothing";
}

}  // namespace
}  // namespace e2e

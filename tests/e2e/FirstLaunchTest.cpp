#include <gtest/gtest.h>

#include "ScriptedProgram.h"

// Start-up as a new player meets it: the loading screen for 3.9 s, the fade, the map; the
// launch keys in the store and the host told once which test group the player is in.
namespace e2e {
namespace {

TEST(FirstLaunch, TheLoadingScreenFadesToTheMapAndTheLaunchKeysAreWritten) {
    Player player;
    std::string before = player.file("before.json"), fading = player.file("fading.json");
    ScriptedRun r = player.play("wait 3.85\ndump " + before + "\nwait 0.15\ndump " + fading + "\nwait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.output();

    nlohmann::json loading = readJson(before);
    EXPECT_EQ(loading["screen"], "LoadingLayer") << "the start-up wait is 3.9 s";
    nlohmann::json fade = readJson(fading);
    EXPECT_EQ(fade["screen"], "eng::TransitionFade");
    EXPECT_EQ(fade["fadingTo"], "MapLevelLayer");
    EXPECT_EQ(r.dump["screen"], "MapLevelLayer") << "the fade takes 0.5 s";
    EXPECT_TRUE(r.dump["popups"].empty()) << r.dump["popups"];

    const nlohmann::json& store = r.dump["store"];
    EXPECT_EQ(store["hasRun"], true);
    EXPECT_EQ(store["enter_times"], 1);
    EXPECT_EQ(store["versions"], 12);
    EXPECT_EQ(store["levelId"], 0);
    int group = store["t_b1"];
    EXPECT_TRUE(group == 1 || group == 2) << group;
    EXPECT_EQ(hostCallCount(r.dump, "onEvent", "t_b1"), 1) << r.dump["hostCalls"];

    ScriptedRun second = player.play("wait 5\n");
    ASSERT_EQ(second.exitCode, 0) << second.output();
    EXPECT_EQ(second.dump["store"]["enter_times"], 2);
    EXPECT_EQ(second.dump["store"]["t_b1"], group) << "the group is drawn once";
    EXPECT_EQ(hostCallCount(second.dump, "onEvent", "t_b1"), 0);
}

}  // namespace
}  // namespace e2e

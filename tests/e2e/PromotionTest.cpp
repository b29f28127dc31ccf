// The game with and without the promotion server: unset or unreachable, the map, a level and
// the jackpot run as before; with the stand-in server the panels come up on the map.
#include <gtest/gtest.h>

#include "e2e/ScriptedProgram.h"
#include "engine/net/TestHttpServer.h"
#include "tools/promo_server/PromoRoutes.h"

using namespace e2e;

namespace {

// The map, level 1, back to the map, then the free-coins panel's drop game (the jackpot).
const std::string kRound =
    "wait 5\n"
    "tap level_button\n"
    "wait 3\n"
    "back\n"
    "wait 1\n";

std::string reachLevelNine() {
    std::string keys = "wait 5\n";
    for (int i = 0; i < 8; ++i) keys += "key 146\n";
    return keys + "wait 1\n";
}

TEST(Promotion, WithoutAServerTheMapALevelAndTheJackpotRun) {
    for (const std::string& env : {std::string(""), std::string("QUILLON_PROMO_SERVER=http://127.0.0.1:9")}) {
        Player player;
        ScriptedRun level = player.play(kIntoLevelOne, "--seed 1", env);
        ASSERT_EQ(level.exitCode, 0) << env << level.output();
        EXPECT_EQ(level.dump["screen"], "GameScene") << env;
        EXPECT_EQ(hostCallCount(level.dump, "openUrl"), 0);
        ScriptedRun nine = player.play(reachLevelNine(), "--seed 1", env);
        ASSERT_EQ(nine.exitCode, 0) << env << nine.output();
        ScriptedRun jackpot = player.play("wait 5\ntap btn_free_coins\nwait 1\ntap item_2/btn\nwait 5\n", "--seed 1", env);
        ASSERT_EQ(jackpot.exitCode, 0) << env << jackpot.output();
        // The jackpot scene is a physics scene: the dump names its first child, the world.
        EXPECT_TRUE(jackpot.dump["screen"] == "GameJackpotScene" || jackpot.dump["screen"] == "eng::PhysicsWorld")
            << env << jackpot.dump["screen"];
    }
}

// With the stand-in server on the loopback, the settings panel's quit button opens the big
// popup as the quit dialog, its cancel closes it again, and the host's request for our own big
// ad opens it full screen. The first run fills the picture
// cache, so the second has its pictures at once.
TEST(Promotion, WithTheServerTheQuitDialogIsTheBigPopup) {
    eng::test::TestHttpServer server;
    // The clock is the script's alone (`clock server`): the server's own time would race it.
    server.server.Get("/game_config/get_config.php", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    ASSERT_TRUE(server.start());
    promo_server::Options options;
    options.contentDir = std::string(QUILLON_SOURCE_DIR) + "/content/promo";
    options.address = server.url("");
    promo_server::installRoutes(server.server, options);
    Player player;
    const std::string env = "QUILLON_PROMO_SERVER=" + server.url("");
    // Headless frames run far ahead of the wall clock, so the runs wait long in simulated time
    // for the loopback replies.
    ScriptedRun nine = player.play(reachLevelNine() + "wait 30\n", "--seed 1", env);
    ASSERT_EQ(nine.exitCode, 0) << nine.output();
    const std::string quit = player.file("quit.json"), closed = player.file("closed.json");
    // The server clock is made ready at once, so the daily reward shows first, every time.
    ScriptedRun r = player.play("clock server\nwait 5\ntap btn_daily_collect\nwait 30\ntap btn_setting\nwait 1\n"
                                "tap btn_quit\nwait 1.5\ndump " + quit + "\ntap btn_exit_cancel\nwait 1\ndump " + closed +
                                    "\nhost big-ad\nwait 1\n",
                                "--seed 1", env);
    ASSERT_EQ(r.exitCode, 0) << r.output();
    nlohmann::json open = readJson(quit);
    EXPECT_TRUE(hasPopup(open, "BigAdLayer")) << open["popups"];
    EXPECT_FALSE(hasPopup(readJson(closed), "BigAdLayer")) << readJson(closed)["popups"];
    EXPECT_GE(hostCallCount(r.dump, "vexilSendMessage", 23), 1);
    EXPECT_TRUE(hasPopup(r.dump, "BigAdLayer")) << "the host's request for our big ad opens it full screen";
}

}  // namespace

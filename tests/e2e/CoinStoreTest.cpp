#include <gtest/gtest.h>

#include "ScriptedProgram.h"

// Buying coins as a player does: the map's coin button opens the store, a buy button sends
// the request to the host, the host reports the product bought and the coins arrive.
namespace e2e {
namespace {

TEST(CoinStore, APurchaseAnsweredByTheHostBringsItsCoins) {
    Player player;
    std::string open = player.file("open.json"), asked = player.file("asked.json");
    ScriptedRun r = player.play(
        "wait 5\n"
        "tap coins_group/btn_store\n"
        "wait 1.5\n"
        "dump " + open + "\n"
        "tap coins_3/btn_second\n"  // the third pack: 1000 coins
        "wait 0.5\n"
        "dump " + asked + "\n"
        "host bought 3\n"
        "wait 2\n",
        "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.output();

    nlohmann::json store = readJson(open);
    EXPECT_EQ(store["screen"], "MapLevelLayer");
    EXPECT_EQ(store["popups"], nlohmann::json::array({"StoreCoinsLayer"}));
    nlohmann::json request = readJson(asked);
    EXPECT_EQ(hostCallCount(request, "vexilSendMessage", 53), 1) << request["hostCalls"];
    EXPECT_EQ(request["store"]["goldCount"], 0) << "nothing before the host answers";

    EXPECT_EQ(r.dump["store"]["goldCount"], 1000) << r.dump["store"];
    EXPECT_EQ(hostCallCount(r.dump, "vexilSendMessage", 53), 1) << "one request, one delivery";

    // The coins are kept: the next launch starts with them.
    ScriptedRun next = player.play("wait 5\n", "--seed 1");
    ASSERT_EQ(next.exitCode, 0) << next.output();
    EXPECT_EQ(next.dump["store"]["goldCount"], 1000);
}

// The sandbox host as the desktop picks it: it approves by itself, and without a window its
// delay passes with the script's frames, so the wait after the tap sees the coins.
TEST(CoinStore, TheSandboxHostApprovesAPurchaseWithinTheScriptsWait) {
    Player player;
    std::string asked = player.file("asked.json");
    ScriptedRun r = player.play(
        "wait 5\n"
        "tap coins_group/btn_store\n"
        "wait 1.5\n"
        "tap coins_3/btn_second\n"
        "wait 0.5\n"
        "dump " + asked + "\n"
        "wait 2\n",
        "--seed 1", "QUILLON_HOST=sandbox QUILLON_HOST_DELAY=1");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    EXPECT_EQ(readJson(asked)["store"]["goldCount"], 0) << "the answer is a second away";
    EXPECT_EQ(r.dump["store"]["goldCount"], 1000) << r.output();
}

TEST(CoinStore, APurchaseReportedJustBeforeAnExitIsDeliveredAtTheNextLaunch) {
    Player player;
    ScriptedRun r = player.play("wait 5\nhost bought 1\n", "--seed 1");  // the process ends before a tick
    ASSERT_EQ(r.exitCode, 0) << r.output();
    ScriptedRun next = player.play("wait 6\n", "--seed 1");
    ASSERT_EQ(next.exitCode, 0) << next.output();
    EXPECT_EQ(next.dump["store"]["goldCount"], 150) << next.dump["store"];
}

}  // namespace
}  // namespace e2e

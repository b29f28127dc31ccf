#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/platform/HostBridge.h"
#include "engine/platform/SandboxHost.h"
#include "game/app/HostChoice.h"
#include "game/map/MapTestFixture.h"
#include "game/shop/HostCallbacks.h"

namespace {

using maptest::MapTest;

// On the desktop the sandbox plays the phone's store: it answers the coin store's requests
// through the game's exported callbacks, from its own thread, as the settings say.
class DesktopPurchaseTest : public MapTest {
protected:
    std::shared_ptr<eng::SandboxHost> installSandbox(eng::SandboxAnswer purchases, bool askSays = false) {
        eng::SandboxSettings settings;
        settings.purchases = purchases;
        settings.delaySeconds = 0;
        settings.ask = [askSays](const std::string&, std::stop_token) { return askSays; };
        auto sandbox = std::make_shared<eng::SandboxHost>(settings, gameHostCallbacks());
        eng::HostBridge::install(sandbox);
        return sandbox;
    }
    // Opens the store on the map and taps a pack.
    void buy(int index) {
        MapLevelLayer* map = addMap();
        runner.stepFrame();
        tapOn(map->getCoinPlusButton());
        runner.advance(0.6);
        tapOn(map->getStoreCoinsLayer()->getBuyButton(index));
    }
};

TEST_F(DesktopPurchaseTest, TheSandboxAnswersAsItsSettingSays) {
    struct Case {
        eng::SandboxAnswer answer;
        bool askSays;
        int coins;
    };
    for (const Case& c : {Case{eng::SandboxAnswer::Approve, false, 150}, Case{eng::SandboxAnswer::Decline, false, 0},
                          Case{eng::SandboxAnswer::Ask, true, 150}, Case{eng::SandboxAnswer::Ask, false, 0}}) {
        freshStore();
        auto sandbox = installSandbox(c.answer, c.askSays);
        buy(0);
        ASSERT_TRUE(sandbox->waitIdle(std::chrono::seconds(5)));
        runner.advance(1.02);
        EXPECT_EQ(UserData::getInstance()->getGoldCount(), c.coins) << int(c.answer) << c.askSays;
        runner.advance(2);
        EXPECT_EQ(UserData::getInstance()->getGoldCount(), c.coins);  // once
        eng::HostBridge::install(nullptr);
    }
}

// The sandbox the program picks by default approves, and in a run without a window its delay
// passes with the frames: a scripted wait of the delay sees the coins.
TEST_F(DesktopPurchaseTest, TheDefaultSandboxApprovesAndAHeadlessRunCountsItsDelayInFrames) {
    std::shared_ptr<eng::Host> sandbox = makeHost("sandbox", "", "", "1", true);
    driveSandboxByFrames(sandbox);
    eng::HostBridge::install(sandbox);
    buy(0);
    runner.advance(0.95);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 0) << "the answer is a second of frames away";
    runner.advance(1.1);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 150);
    eng::HostBridge::install(nullptr);
}

}  // namespace

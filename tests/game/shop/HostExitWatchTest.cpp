/*
 * Checks that an exit command sent from a host thread ends the game in a later frame: the watch is
 * set and stepped first, the command is sent and joined, and the quit flag must stay down until
 * the next stepFrame.
 */
#include "game/shop/HostExitWatch.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Jni.h"
#include "game/common/GameEngineTest.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

class HostExitWatchTest : public GameEngineTest {
protected:
    void TearDown() override {
        resetMailbox();
        GameEngineTest::TearDown();
    }
};

TEST_F(HostExitWatchTest, TheHostsExitCommandEndsTheGameOnTheMainThread) {
    resetMailbox();
    watchForHostExit();
    runner.stepFrame();
    EXPECT_FALSE(eng::Director::getInstance()->isQuitRequested());
    std::thread host([] { Java_quillon_Game_sendCommand(nullptr, nullptr, 0); });
    host.join();
    EXPECT_FALSE(eng::Director::getInstance()->isQuitRequested());  // not from the host's thread
    runner.stepFrame();
    EXPECT_TRUE(eng::Director::getInstance()->isQuitRequested());
}

}  // namespace

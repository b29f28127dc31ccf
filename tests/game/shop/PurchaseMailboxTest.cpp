#include "game/shop/PurchaseMailbox.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Jni.h"
#include "game/common/GameTestStore.h"
#include "game/shop/HostCallbacks.h"

namespace {

class PurchaseMailboxTest : public GameTestStore {
protected:
    void TearDown() override {
        clearPendingBoughtItem();
        clearPendingOfferwallCoins();
        clearBigAdRequest();
        notifyVideoStatus(0);
        notifyOfferwallStatus(0);
        GameTestStore::TearDown();
    }
};

TEST_F(PurchaseMailboxTest, HostThreadReportsReachTheMainThreadAndSurviveAnExit) {
    std::thread host([] {
        Java_quillon_Game_notifyItemBought(nullptr, nullptr, 13);
        Java_quillon_Game_notifyOfferwallCoinsGot(nullptr, nullptr, 250);
        Java_quillon_Game_sendVideoStatus(nullptr, nullptr, 1);
        Java_quillon_Game_notifyShowOurBigAd(nullptr, nullptr);
    });
    host.join();
    EXPECT_EQ(getPendingBoughtItem(), 13);
    EXPECT_EQ(getPendingOfferwallCoins(), 250);
    EXPECT_TRUE(isVideoReportedReady());
    EXPECT_TRUE(isBigAdRequested());
    EXPECT_EQ(store().getIntegerForKey("game_bought_item"), 13);
    EXPECT_EQ(store().getIntegerForKey("offerwall_got_coins"), 250);

    clearPendingBoughtItem();
    clearPendingOfferwallCoins();
    loadPendingPurchases();  // the next start-up
    EXPECT_EQ(getPendingBoughtItem(), 13);
    EXPECT_EQ(getPendingOfferwallCoins(), 250);
}

TEST_F(PurchaseMailboxTest, NothingPendingOnAFreshInstall) {
    loadPendingPurchases();
    EXPECT_EQ(getPendingBoughtItem(), -1);
    EXPECT_EQ(getPendingOfferwallCoins(), -1);
}

TEST_F(PurchaseMailboxTest, OnlyStatusOneMeansReady) {
    gameHostCallbacks().sendVideoStatus(nullptr, nullptr, 1);
    EXPECT_TRUE(isVideoReportedReady());
    gameHostCallbacks().sendVideoStatus(nullptr, nullptr, 2);
    EXPECT_FALSE(isVideoReportedReady());
    gameHostCallbacks().sendOfferwallStatus(nullptr, nullptr, 1);
    EXPECT_TRUE(isOfferwallReportedReady());
    gameHostCallbacks().sendCommand(nullptr, nullptr, 5);  // anything but 0: nothing
    gameHostCallbacks().sendVideoWatched(nullptr, nullptr);
    EXPECT_TRUE(isVideoReportedWatched());
}

}  // namespace

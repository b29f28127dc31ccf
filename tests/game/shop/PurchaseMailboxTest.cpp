/*
 * Checks the mailbox that carries purchase, coin, video and exit reports from host threads to the
 * main thread. Reports are added up in memory and, for products and offer-wall coins, also in the
 * store, so they outlast a restart until they are marked delivered. The video's readiness lives in
 * memory alone. The pending item and the pending coins read -1 when nothing waits. SetUp and
 * TearDown both empty the mailbox, as it is shared by the whole process.
 */
#include "game/shop/PurchaseMailbox.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/platform/Jni.h"
#include "engine/platform/LogCapture.h"
#include "game/common/GameTestStore.h"
#include "game/common/Settings.h"
#include "game/shop/HostCallbacks.h"

namespace {

class PurchaseMailboxTest : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
        resetMailbox();
    }
    void TearDown() override {
        resetMailbox();
        GameTestStore::TearDown();
    }
    // A new process: memory forgets, the store remembers.
    static void restart() {
        resetMailbox();
        loadPendingPurchases();
    }
};

TEST_F(PurchaseMailboxTest, HostThreadReportsReachTheMainThreadAndSurviveAnExit) {
    std::thread host([] {
        Java_quillon_Game_notifyItemBought(nullptr, nullptr, 13);
        Java_quillon_Game_notifyItemBought(nullptr, nullptr, 13);
        Java_quillon_Game_notifyItemBought(nullptr, nullptr, 4);
        Java_quillon_Game_notifyOfferwallCoinsGot(nullptr, nullptr, 250);
        Java_quillon_Game_notifyOfferwallCoinsGot(nullptr, nullptr, 100);
        Java_quillon_Game_sendVideoStatus(nullptr, nullptr, 1);
        Java_quillon_Game_notifyShowOurBigAd(nullptr, nullptr);
    });
    host.join();
    EXPECT_EQ(pendingBoughtCount(13), 2);  // two reports before a poll are two deliveries
    EXPECT_EQ(pendingBoughtCount(4), 1);
    // Product 13 was reported first, yet 4 is handed out, so pending items do not come in order of
    // arrival.
    EXPECT_EQ(getPendingBoughtItem(), 4);
    EXPECT_EQ(getPendingOfferwallCoins(), 350);
    EXPECT_TRUE(isVideoReportedReady());
    EXPECT_TRUE(isBigAdRequested());
    EXPECT_EQ(store().getIntegerForKey("game_bought_item_13"), 2);
    EXPECT_EQ(store().getIntegerForKey("offerwall_got_coins"), 350);

    restart();
    EXPECT_EQ(pendingBoughtCount(13), 2);
    EXPECT_EQ(pendingBoughtCount(4), 1);
    EXPECT_EQ(getPendingOfferwallCoins(), 350);
    EXPECT_FALSE(isVideoReportedReady());  // availability is not kept over a restart
}

TEST_F(PurchaseMailboxTest, NothingPendingOnAFreshInstall) {
    loadPendingPurchases();
    EXPECT_EQ(getPendingBoughtItem(), -1);
    EXPECT_FALSE(hasPendingBoughtItems());
    EXPECT_EQ(getPendingOfferwallCoins(), -1);
}

TEST_F(PurchaseMailboxTest, OnlyStatusOneMeansReady) {
    gameHostCallbacks().sendVideoStatus(nullptr, nullptr, 1);
    EXPECT_TRUE(isVideoReportedReady());
    // A status of 2 takes back the readiness that 1 gave, so a later report replaces the earlier
    // one.
    gameHostCallbacks().sendVideoStatus(nullptr, nullptr, 2);
    EXPECT_FALSE(isVideoReportedReady());
    gameHostCallbacks().sendOfferwallStatus(nullptr, nullptr, 1);
    EXPECT_TRUE(isOfferwallReportedReady());
    gameHostCallbacks().sendCommand(nullptr, nullptr, 5);  // anything but 0: nothing
    EXPECT_FALSE(isHostExitRequested());
    gameHostCallbacks().sendVideoWatched(nullptr, nullptr);
    EXPECT_TRUE(isVideoReportedWatched());
}

TEST_F(PurchaseMailboxTest, TheExitCommandIsOnlyRecordedOnTheHostThread) {
    std::thread host([] { Java_quillon_Game_sendCommand(nullptr, nullptr, 0); });
    host.join();
    EXPECT_TRUE(isHostExitRequested());  // and the process is still here
}

// Host threads and the main thread store the same keys at once; whatever order their writes
// land in, the store ends up holding what memory holds.
TEST_F(PurchaseMailboxTest, ConcurrentReportsAndDeliveriesLeaveTheStoreInStep) {
    constexpr int kPerThread = 60;
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t) {
        hosts.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) {
                // The item runs through 1 to 3, shifted by t so that threads differ at the same
                // step. Sixty reports a thread make 20 of each product, 80 over the four threads.
                notifyItemBought(1 + (i + t) % 3);
                notifyOfferwallGotCoins(5);
            }
        });
    }
    int delivered = 0;
    // Deliveries run while the host threads still report and wait for nothing, so delivered
    // differs from run to run. That is why the check below adds it to what is pending and expects
    // 240.
    for (int i = 0; i < 100; ++i) {
        if (pendingBoughtCount(2) > 0) {
            markBoughtItemDelivered(2);
            ++delivered;
        }
    }
    for (std::thread& host : hosts) {
        host.join();
    }
    EXPECT_EQ(pendingBoughtCount(1) + pendingBoughtCount(2) + pendingBoughtCount(3) + delivered, 4 * kPerThread);
    for (int item = 1; item <= 3; ++item) {
        EXPECT_EQ(store().getIntegerForKey("game_bought_item_" + std::to_string(item)), pendingBoughtCount(item)) << item;
    }
    EXPECT_EQ(getPendingOfferwallCoins(), 4 * kPerThread * 5);
    EXPECT_EQ(store().getIntegerForKey("offerwall_got_coins"), 4 * kPerThread * 5);
}

TEST_F(PurchaseMailboxTest, ReportsThatAreNoProductAreIgnoredWithALogLine) {
    // 0 and 35 lie just outside the range of 1 to 34. The capture is made anew for each number, so
    // a line logged for an earlier one cannot pass the check.
    for (int item : {0, -1, 35, 1000}) {
        eng::test::LogCapture log;
        notifyItemBought(item);
        EXPECT_TRUE(log.contains("not one of 1 to 34")) << item;
    }
    eng::test::LogCapture log;
    notifyOfferwallGotCoins(0);
    notifyOfferwallGotCoins(-40);
    EXPECT_EQ(log.count({"offer wall"}), 2u);
    EXPECT_EQ(getPendingBoughtItem(), -1);
    EXPECT_EQ(getPendingOfferwallCoins(), -1);
}

TEST_F(PurchaseMailboxTest, AnOlderSavesSingleSlotIsTakenOnceAndADamagedOneIgnored) {
    struct Case {
        int stored;
        int pendingOf7;
        bool logged;
    };
    // 7 is a valid product and is queued once; 99 is out of range and logged; -1 is the empty slot
    // and passes without a line. In each case the old key ends at -1, so a second load finds
    // nothing to take.
    for (const Case& c : {Case{7, 1, false}, Case{99, 0, true}, Case{-1, 0, false}}) {
        resetMailbox();
        // The case with 7 leaves that product in the stored queue, and resetMailbox empties memory
        // only. Without this the case with 99 would find one pending.
        clearPendingBoughtItem();
        setIntSetting("game_bought_item", c.stored);
        eng::test::LogCapture log;
        loadPendingPurchases();
        EXPECT_EQ(pendingBoughtCount(7), c.pendingOf7) << c.stored;
        EXPECT_EQ(log.contains("stored product"), c.logged) << c.stored;
        EXPECT_EQ(store().getIntegerForKey("game_bought_item"), -1) << c.stored;
        restart();  // taken over into the queue, not twice
        EXPECT_EQ(pendingBoughtCount(7), c.pendingOf7) << c.stored;
    }
}

TEST_F(PurchaseMailboxTest, DeliveringPartOfTheOfferwallCoinsKeepsLaterReports) {
    notifyOfferwallGotCoins(300);
    int coins = getPendingOfferwallCoins();
    notifyOfferwallGotCoins(40);  // arrives during the delivery
    // Takes off the 300 that was read, not the 340 now pending, so the 40 stay for the next
    // delivery.
    markOfferwallCoinsDelivered(coins);
    EXPECT_EQ(getPendingOfferwallCoins(), 40);
    markOfferwallCoinsDelivered(40);
    EXPECT_EQ(getPendingOfferwallCoins(), -1);
    EXPECT_EQ(store().getIntegerForKey("offerwall_got_coins"), -1);
}

TEST_F(PurchaseMailboxTest, OfferwallSumsStopAtTheCoinCap) {
    notifyOfferwallGotCoins(999'999'000);
    // The plain sum would be 1,999,998,000; it is cut to 999,999,999.
    notifyOfferwallGotCoins(999'999'000);
    EXPECT_EQ(getPendingOfferwallCoins(), 999'999'999);
}

}  // namespace

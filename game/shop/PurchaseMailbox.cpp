/*
 * Keeps counts, coins and flags in atomics that the notify functions write and the main thread
 * polls. Purchases and coins are changed in memory first, then copied to the settings. They leave
 * in two steps, a get that keeps them pending and a mark-delivered call after the grant, so an
 * exit between the two leaves them stored for loadPendingPurchases. The flags live in memory alone
 * and do not count: two reports before a clear are one. Loading must come before the first report,
 * which would otherwise count up from an empty memory and store that over the saved count.
 */
#include "game/shop/PurchaseMailbox.h"

#include <array>
#include <atomic>
#include <string>

#include "engine/platform/Log.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/shop/CoinCap.h"
#include "game/shop/PurchaseItem.h"

namespace {

constexpr const char* kLegacyItemKey = "game_bought_item";
constexpr const char* kOfferwallKey = "offerwall_got_coins";

// Indexed directly by product id: the extra element makes id 34 valid, and slot 0 holds no
// purchases because ids begin at 1.
std::array<std::atomic<int>, kLastPurchaseItem + 1> boughtCounts{};
std::atomic<int> offerwallCoins{0};
std::atomic<bool> videoReady{false};
std::atomic<bool> offerwallReady{false};
std::atomic<bool> videoWatched{false};
std::atomic<bool> bigAdRequested{false};
std::atomic<bool> exitRequested{false};
// Main thread only: set by the requesting screen, taken by the one that grants.
int pendingVideoReward = 0;

// Each product has its own key: product 14 is kept under "game_bought_item_14".
std::string itemKey(int item) { return std::string(kLegacyItemKey) + "_" + std::to_string(item); }

// Host threads and the main thread may store the same key at once, and their writes may land
// in either order; each writer stores again until what it stored is still the current value,
// so the last write standing is always the current one.
template <typename Read, typename Write>
void storeUntilSettled(const std::atomic<int>& value, Read toStored, Write write) {
    for (;;) {
        int seen = value.load();
        write(toStored(seen));
        if (value.load() == seen) {
            return;
        }
    }
}

void storeCount(int item) {
    storeUntilSettled(boughtCounts[item], [](int n) { return n; },
                      [item](int n) { setIntSetting(itemKey(item), n); });
}

void storeOfferwallCoins() {
    // No coins is stored as -1, the default that the load uses. The settling check compares the
    // raw amount, not this stored form.
    storeUntilSettled(offerwallCoins, [](int coins) { return coins > 0 ? coins : -1; },
                      [](int stored) { setIntSetting(kOfferwallKey, stored); });
}

void addBoughtItem(int item) {
    boughtCounts[item].fetch_add(1);
    storeCount(item);
}

// The single slot that older saves kept one purchase in.
void takeLegacyItem() {
    int item = getIntSetting(kLegacyItemKey, -1);
    if (item == -1) {
        return;
    }
    if (isPurchaseItem(item)) {
        addBoughtItem(item);
    } else {
        eng::log("purchase: stored product %d is not one of %d to %d; ignored", item, kFirstPurchaseItem,
                 kLastPurchaseItem);
    }
    // Cleared last: the purchase has been written under its own key by now, so an exit before this
    // line does not lose it.
    setIntSetting(kLegacyItemKey, -1);
}

}  // namespace

void loadPendingPurchases() {
    for (int item = kFirstPurchaseItem; item <= kLastPurchaseItem; ++item) {
        int stored = getIntSetting(itemKey(item), 0);
        boughtCounts[item] = stored > 0 ? stored : 0;
    }
    // Has to follow the loop because it adds to a loaded count: a stored 2 becomes 3. Run first,
    // it would count from 0 and write 1 over the stored 2.
    takeLegacyItem();
    int coins = getIntSetting(kOfferwallKey, -1);
    offerwallCoins = coins > 0 ? coins : 0;
}

// The settings are left alone, so loadPendingPurchases can bring purchases and coins back
// afterwards.
void resetMailbox() {
    for (auto& count : boughtCounts) {
        count = 0;
    }
    offerwallCoins = 0;
    videoReady = offerwallReady = videoWatched = bigAdRequested = exitRequested = false;
    pendingVideoReward = 0;
}

void notifyItemBought(int item) {
    if (!isPurchaseItem(item)) {
        eng::log("purchase: the host reported product %d, not one of %d to %d; ignored", item,
                 kFirstPurchaseItem, kLastPurchaseItem);
        return;
    }
    addBoughtItem(item);
}

void notifyOfferwallGotCoins(int coins) {
    if (coins < 1) {
        eng::log("purchase: the offer wall reported %d coins; ignored", coins);
        return;
    }
    int seen = offerwallCoins.load();
    // A failed exchange loads the current value into seen, so the capped total is worked out again
    // and a grant added by another thread is not overwritten.
    while (!offerwallCoins.compare_exchange_weak(seen, cappedGold(seen, coins))) {
    }
    storeOfferwallCoins();
}

void notifyShowOurBigAd(int unused) {
    (void)unused;
    bigAdRequested = true;
}

void notifyVideoWatched() { videoWatched = true; }
void notifyVideoStatus(int status) { videoReady = status == 1; }
void notifyOfferwallStatus(int status) { offerwallReady = status == 1; }
void requestHostExit() { exitRequested = true; }

int pendingBoughtCount(int item) { return isPurchaseItem(item) ? boughtCounts[item].load() : 0; }

bool hasPendingBoughtItems() { return getPendingBoughtItem() != -1; }

void markBoughtItemDelivered(int item) {
    if (!isPurchaseItem(item)) {
        return;
    }
    int seen = boughtCounts[item].load();
    // The zero test runs again after each failed exchange, so an extra delivery mark leaves the
    // count at 0 instead of making it negative.
    while (seen > 0 && !boughtCounts[item].compare_exchange_weak(seen, seen - 1)) {
    }
    storeCount(item);
}

int getPendingBoughtItem() {
    for (int item = kFirstPurchaseItem; item <= kLastPurchaseItem; ++item) {
        if (boughtCounts[item].load() > 0) {
            return item;
        }
    }
    return -1;
}

void clearPendingBoughtItem() {
    for (int item = kFirstPurchaseItem; item <= kLastPurchaseItem; ++item) {
        boughtCounts[item] = 0;
        storeCount(item);
    }
    setIntSetting(kLegacyItemKey, -1);
}

int getPendingOfferwallCoins() {
    int coins = offerwallCoins.load();
    return coins > 0 ? coins : -1;
}

void markOfferwallCoinsDelivered(int coins) {
    int seen = offerwallCoins.load();
    // Subtracts instead of clearing: if 50 coins were delivered while 30 more were reported, seen
    // is 80 and 30 stay pending. Marking more than is pending ends at 0.
    while (!offerwallCoins.compare_exchange_weak(seen, seen > coins ? seen - coins : 0)) {
    }
    storeOfferwallCoins();
}

void clearPendingOfferwallCoins() {
    offerwallCoins = 0;
    storeOfferwallCoins();
}

bool isBigAdRequested() { return bigAdRequested; }
void clearBigAdRequest() { bigAdRequested = false; }
bool isVideoReportedReady() { return videoReady; }
bool isOfferwallReportedReady() { return offerwallReady; }
bool isVideoReportedWatched() { return videoWatched; }
void clearVideoWatched() { videoWatched = false; }
bool isHostExitRequested() { return exitRequested; }

// Unlike isVideoReportedReady, this also depends on canShowAds, so a reported video can still
// count as not ready.
bool isVideoReady() { return canShowAds(0) && videoReady; }

bool isOfferwallReady() { return canShowAds(0) && offerwallReady; }

bool isVideoWatched() { return videoWatched; }

// Callers that need the reward id must read getPendingVideoReward first, because it is reset here.
// With no id set, the video is taken without a statistic.
void consumeVideoWatched() {
    videoWatched = false;
    if (pendingVideoReward > 0) {
        sendStatistics("video_rewarded_" + std::to_string(pendingVideoReward));
        pendingVideoReward = 0;
    }
}

void setPendingVideoReward(int rewardId) { pendingVideoReward = rewardId; }

int getPendingVideoReward() { return pendingVideoReward; }

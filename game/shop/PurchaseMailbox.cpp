#include "game/shop/PurchaseMailbox.h"

#include <atomic>
#include <string>

#include "game/common/HostMessages.h"
#include "game/common/Settings.h"

namespace {
std::atomic<int> pendingBoughtItem{-1};
std::atomic<int> pendingOfferwallCoins{-1};
std::atomic<bool> videoReady{false};
std::atomic<bool> offerwallReady{false};
std::atomic<bool> videoWatched{false};
std::atomic<bool> bigAdRequested{false};
// Main thread only.
int pendingVideoReward = 0;
}  // namespace

void loadPendingPurchases() {
    pendingBoughtItem = getIntSetting("game_bought_item", -1);
    pendingOfferwallCoins = getIntSetting("offerwall_got_coins", -1);
}

void notifyItemBought(int item) {
    pendingBoughtItem = item;
    setIntSetting("game_bought_item", item);
}

void notifyOfferwallGotCoins(int coins) {
    pendingOfferwallCoins = coins;
    setIntSetting("offerwall_got_coins", coins);
}

void notifyShowOurBigAd(int unused) {
    (void)unused;
    bigAdRequested = true;
}

void notifyVideoWatched() { videoWatched = true; }
void notifyVideoStatus(int status) { videoReady = status == 1; }
void notifyOfferwallStatus(int status) { offerwallReady = status == 1; }

int getPendingBoughtItem() { return pendingBoughtItem; }
int getPendingOfferwallCoins() { return pendingOfferwallCoins; }
void clearPendingBoughtItem() { pendingBoughtItem = -1; }
void clearPendingOfferwallCoins() { pendingOfferwallCoins = -1; }
bool isBigAdRequested() { return bigAdRequested; }
void clearBigAdRequest() { bigAdRequested = false; }
bool isVideoReportedReady() { return videoReady; }
bool isOfferwallReportedReady() { return offerwallReady; }
bool isVideoReportedWatched() { return videoWatched; }

void setPendingVideoReward(int rewardId) { pendingVideoReward = rewardId; }

void consumeVideoWatched() {
    videoWatched = false;
    if (pendingVideoReward != 0) {
        sendStatistics("video_rewarded_" + std::to_string(pendingVideoReward));
        pendingVideoReward = 0;
    }
}

#include "game/dialogs/VideoOffer.h"

#include <string>

#include "game/common/HostMessages.h"
#include "game/shop/PurchaseMailbox.h"

namespace {
int pendingReward = -1;
constexpr int kShowVideoMessage = 8;
}  // namespace

namespace VideoOffer {

bool isAvailable() { return isVideoReportedReady() && canShowAds(0); }

void request(int rewardId) {
    pendingReward = rewardId;
    sendJavaMessage(kShowVideoMessage);
}

bool isWatched() { return isVideoReportedWatched(); }

void consumeWatched() {
    clearVideoWatched();
    if (pendingReward >= 0) {
        sendStatistics("video_rewarded_" + std::to_string(pendingReward));
        pendingReward = -1;
    }
}

int pendingRewardId() { return pendingReward; }

}  // namespace VideoOffer

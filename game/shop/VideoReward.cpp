/*
 * Lets video and offer-wall buttons work only when ads are allowed and the host has reported one
 * ready, and keeps the single pending feature id, which goes back to 0 once its statistic is sent.
 */
#include "game/shop/VideoReward.h"

#include <string>

#include "game/common/HostMessages.h"
#include "game/shop/PurchaseMailbox.h"

namespace {
// Main thread only: set by the requesting screen, taken by the one that grants.
int pendingVideoRewardId = 0;
}

bool isVideoReady() { return canShowAds(0) && isVideoReportedReady(); }

bool isOfferwallReady() { return canShowAds(0) && isOfferwallReportedReady(); }

bool isVideoWatched() { return isVideoReportedWatched(); }

void consumeVideoWatched() {
    clearVideoWatched();
    int id = pendingVideoRewardId;
    // With id 0 the watched flag is still cleared, but nothing is sent.
    if (id > 0) {
        sendStatistics("video_rewarded_" + std::to_string(id));
        pendingVideoRewardId = 0;
    }
}

void setPendingVideoReward(int id) { pendingVideoRewardId = id; }

int getPendingVideoReward() { return pendingVideoRewardId; }

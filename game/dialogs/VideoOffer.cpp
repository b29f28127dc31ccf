/*
 * Passes video requests and reports between a screen and the host, keeping no state here: check
 * isAvailable(), call request(), poll isWatched(), then clear the report with consumeWatched().
 */
#include "game/dialogs/VideoOffer.h"

#include "game/common/HostMessages.h"
#include "game/shop/PurchaseMailbox.h"

namespace {
constexpr int kShowVideoMessage = 8;
}  // namespace

namespace VideoOffer {

bool isAvailable() { return isVideoReportedReady() && canShowAds(0); }

void request(int rewardId) {
    sendJavaMessage(kShowVideoMessage);
    setPendingVideoReward(rewardId);
}

bool isWatched() { return isVideoReportedWatched(); }

void consumeWatched() { consumeVideoWatched(); }

}  // namespace VideoOffer

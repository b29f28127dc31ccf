#include "game/promo/SmallAdNode.h"

#include "game/common/HostMessages.h"
#include "game/common/Settings.h"

namespace {
constexpr const char* kRefreshKey = "small_ad_refresh";
constexpr int kAdsRemoved = 100;

bool adsRemovedByPurchase() { return getIntSetting("no_ad", 0) == kAdsRemoved; }
}  // namespace

int SmallAdNode::showPlace = -1;
bool SmallAdNode::isReady = false;

SmallAdNode* SmallAdNode::getInstance() {
    static SmallAdNode* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<SmallAdNode>();
        instance->retain();
    }
    return instance;
}

bool SmallAdNode::init() {
    if (!Node::init()) {
        return false;
    }
    setVisible(false);
    return true;
}

bool SmallAdNode::isNewGameReady() {
    if (adsRemovedByPurchase()) {
        isReady = false;
        return false;
    }
    return isReady;
}

void SmallAdNode::show() {
    if (showPlace == -1 || adsRemovedByPurchase() || !isReady || !canShowAds(7)) {
        return;
    }
    setVisible(true);
}

void SmallAdNode::startRefresh() {
    refreshing_ = true;
    schedule([this](float dt) { updateIcon(dt); }, 1.0f, kRefreshKey);
}

void SmallAdNode::stopRefresh() {
    refreshing_ = false;
    unschedule(kRefreshKey);
}

// The games it shows come with the promotion lists; until then the tick only counts.
void SmallAdNode::updateIcon(float dt) {
    (void)dt;
    ++ticks_;
}

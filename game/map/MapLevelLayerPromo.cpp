// The map's side of the promotion panels: it takes the shared promotion singletons in, ticks
// the server clock, and opens a waiting level-start dialog once the big popup has closed.
#include "engine/core/actions/Actions.h"
#include "game/map/MapLevelLayer.h"
#include "game/promo/MoresAdNode.h"
#include "game/promo/NetTimeData.h"
#include "game/promo/PromoHosting.h"

namespace {
constexpr float kAfterBigAdClose = 0.36666667f;
}

void MapLevelLayer::adoptPromotions() {
    promo::adoptBigAd(this);
    promo::adoptMoresAd(this);
    promo::adoptSettingAd();
}

bool MapLevelLayer::moresGameActualReady() const { return MoresAdNode::getInstance()->moresGameActualReady(); }

void MapLevelLayer::tickPromotionClock() { NetTimeData::tickSecond(); }

void MapLevelLayer::onBigAdClosed() {
    runAction(eng::Sequence::create(eng::DelayTime::create(kAfterBigAdClose),
                                    eng::CallFunc::create([this] { showGamePlayLayer(); })));
}

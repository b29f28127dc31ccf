// The coin flight to the map's coin counter: the coins are credited at once, the counter
// catches up when they have landed, and the main buttons wait meanwhile.
#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/WatchVideoPanel.h"
#include "game/shop/CoinCap.h"

namespace {

// Animates coins with a pool of sprites that the first flight creates and later ones reuse. The
// first twelve fly a curve one after another, while a spare sprite that stays hidden carries the
// timer for the end of the flight. Its callback clears animationBusy_, refreshes the counters
// through addGoldNum and gives the video panel its buttons back.
constexpr int kPoolSize = 20;
constexpr int kFlyingCoins = 12;
// Must stay below kPoolSize and outside the flying indices 0 to 11, because starting the timer
// stops that sprite's other actions.
constexpr int kTimerCoin = 19;
constexpr int kFlyOrder = 100;
constexpr float kCoinInterval = 0.1f;
constexpr float kFlightSeconds = 0.8f;
// The last coin starts at 11 * 0.1 = 1.1 s and lands at 1.9 s, so raise this when adding coins or
// slowing them.
constexpr float kLandedAfter = 2.0f;
const eng::Vec2 kPoolPlace(242, 1225);

}  // namespace

void MapLevelLayer::flyGoldAni(eng::Vec2 from, eng::Vec2 to, int n) {
    animationBusy_ = true;
    if (coinFlyPool_.empty()) {
        for (int i = 0; i < kPoolSize; ++i) {
            eng::Sprite* coin = eng::Sprite::create("model/there/mini_checked.png");
            // A plain sprite stands in for a missing image, so the pool still reaches the size the
            // fixed indices need.
            if (!coin) {
                coin = eng::Sprite::create();
            }
            coin->setPosition(kPoolPlace);
            coin->setVisible(false);
            addChild(coin, kFlyOrder);
            coinFlyPool_.push_back(coin);
        }
    }
    for (int i = 0; i < kFlyingCoins; ++i) {
        eng::Sprite* coin = coinFlyPool_[static_cast<std::size_t>(i)];
        // A coin may still be flying from an earlier call; its old sequence is dropped and it
        // starts over.
        coin->stopAllActions();
        coin->setVisible(false);
        coin->setScale(0.8f);
        coin->setPosition(from);
        eng::BezierConfig path;
        path.controlPoint1 = from + eng::Vec2(0, -200);
        path.controlPoint2 = to + eng::Vec2(0, -100);
        path.endPosition = to;
        coin->runAction(eng::Sequence::create(
            eng::DelayTime::create(static_cast<float>(i) * kCoinInterval), eng::Show::create(),
            eng::Spawn::create(eng::ScaleTo::create(kFlightSeconds, 1.0f), eng::BezierTo::create(kFlightSeconds, path)),
            eng::CallFunc::create([this, to] {
                playEffect("dh_raw_canadian", 1);
                addParticle(this, "eh_bla_window.plist", to, eng::Vec2(0.5f, 0.5f), 1.0f);
            }),
            eng::Hide::create()));
    }
    // Stored before any coin lands, so the credit does not depend on the animation finishing.
    coins_ = cappedGold(UserData::getInstance()->getGoldCount(), n);
    UserData::getInstance()->setGoldCount(coins_);
    if (watchVideoPanel_) {
        watchVideoPanel_->setButtonsUsable(false);
    }
    eng::Sprite* timer = coinFlyPool_[kTimerCoin];
    timer->stopAllActions();
    timer->runAction(eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(kLandedAfter),
                                           eng::CallFunc::create([this] {
                                               animationBusy_ = false;
                                               // The credit is already stored; adding zero only
                                               // plays the sound and refreshes the counters.
                                               addGoldNum(0);
                                               if (watchVideoPanel_) {
                                                   watchVideoPanel_->setButtonsUsable(true);
                                               }
                                           })));
}

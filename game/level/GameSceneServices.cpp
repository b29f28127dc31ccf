// What the level scene asks of the shop and promotion services: the purchase mailbox node,
// the store's countdown, the promotion singletons it takes in, their ticks and the server
// clock's tick.
#include "game/level/GameScene.h"
#include "game/promo/BigAdLayer.h"
#include "game/promo/MoresAdNode.h"
#include "game/promo/NetTimeData.h"
#include "game/promo/PromoHosting.h"
#include "game/promo/SettingAdNode.h"
#include "game/shop/CoinsData.h"
#include "game/shop/StoreCoinsLayer.h"

// Connects the level scene to the shop and promotion singletons and forwards the loop's ticks and
// refreshes to them. Each promotion member is set before its promo::adopt call. Methods that go
// through getInstance do not depend on those members, while storeLayer stays null until the store
// is first shown, and the store methods do nothing before that.
void GameScene::adoptSharedServices() {
    CoinsData::getInstance()->attachTo(this);
    bigAdLayer = BigAdLayer::getInstance();
    promo::adoptBigAd(this);
    moresAdNode = MoresAdNode::getInstance();
    promo::adoptMoresAd(this);
    settingAdNode = SettingAdNode::getInstance();
    promo::adoptSettingAd();
}

bool GameScene::moresGameActualReady() const { return MoresAdNode::getInstance()->moresGameActualReady(); }

// A request made before adoption, or while no ad is ready, is dropped rather than kept for later.
void GameScene::showRequestedBigAd() {
    if (bigAdLayer && bigAdLayer->moresGameActualReady()) {
        bigAdLayer->show(3);
    }
}

void GameScene::pollPendingPurchases(float dt) { CoinsData::getInstance()->pollPendingEvents(dt); }
void GameScene::updateStoreTime(float seconds) {
    if (storeLayer) storeLayer->updateTime(seconds);
}
void GameScene::updateSettingAdIcon(float seconds) { SettingAdNode::getInstance()->updateIcon(seconds); }
void GameScene::updateNetTime() { NetTimeData::tickSecond(); }
void GameScene::stopPromotionRefresh() { MoresAdNode::getInstance()->stopRefresh(); }
// Reached 2.5 s after consumePurchaseFlags sees the extra-coins flag.
void GameScene::showStoreExtraCoins() {
    if (storeLayer) storeLayer->showExtraCoinsLayer();
}
void GameScene::refreshStoreCoins() {
    if (storeLayer) storeLayer->updateGoldNum();
}
void GameScene::updateStoreLanguageTexts() {
    if (storeLayer) storeLayer->updateLanguageTexts();
}

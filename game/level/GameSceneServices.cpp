// What the level scene asks of the shop and promotion services: the purchase mailbox node,
// the store's countdown, the settings promotion, the server clock's tick and the promotion
// refreshes. The purchase mailbox, the big promotion layer and the store exist; the settings
// promotion, the server clock's icon and the promotion refreshes do nothing until theirs do.
#include "game/level/GameScene.h"
#include "game/promo/BigAdLayer.h"
#include "game/shop/CoinsData.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {
constexpr int kBigAdOrder = 1001;
}

void GameScene::adoptSharedServices() {
    CoinsData::getInstance()->attachTo(this);
    bigAdLayer = BigAdLayer::getInstance();
    if (bigAdLayer) {
        bigAdLayer->removeFromParentAndCleanup(false);
        addChild(bigAdLayer, kBigAdOrder);
        bigAdLayer->setVisible(false);
    }
}

void GameScene::pollPendingPurchases(float dt) { CoinsData::getInstance()->pollPendingEvents(dt); }
void GameScene::updateStoreTime(float seconds) {
    if (storeLayer) storeLayer->updateTime(seconds);
}
void GameScene::updateSettingAdIcon(float seconds) { (void)seconds; }
void GameScene::updateNetTime() {}
void GameScene::stopPromotionRefresh() {}
void GameScene::showStoreExtraCoins() {
    if (storeLayer) storeLayer->showExtraCoinsLayer();
}
void GameScene::refreshStoreCoins() {
    if (storeLayer) storeLayer->updateGoldNum();
}
void GameScene::updateStoreLanguageTexts() {
    if (storeLayer) storeLayer->updateLanguageTexts();
}

// What the level scene asks of the shop and promotion services: the purchase mailbox node,
// the store's countdown, the settings promotion, the server clock's tick and the promotion
// refreshes. Of those, the purchase mailbox and the big promotion layer exist and are adopted;
// the other calls do nothing until their classes exist.
#include "game/level/GameScene.h"
#include "game/promo/BigAdLayer.h"
#include "game/shop/CoinsData.h"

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
void GameScene::updateStoreTime(float seconds) { (void)seconds; }
void GameScene::updateSettingAdIcon(float seconds) { (void)seconds; }
void GameScene::updateNetTime() {}
void GameScene::stopPromotionRefresh() {}
void GameScene::showStoreExtraCoins() {}
void GameScene::refreshStoreCoins() {}
void GameScene::updateStoreLanguageTexts() {}

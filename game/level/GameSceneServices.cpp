// What the level scene asks of the shop and promotion services: the purchase mailbox node,
// the store's countdown, the settings promotion, the server clock's tick and the promotion
// refreshes. Those services are not part of this build yet except the big promotion layer,
// which the scene adopts; the other calls do nothing until their classes exist.
#include "game/level/GameScene.h"
#include "game/promo/BigAdLayer.h"

namespace {
constexpr int kBigAdOrder = 1001;
}

void GameScene::adoptSharedServices() {
    bigAdLayer = BigAdLayer::getInstance();
    if (bigAdLayer) {
        bigAdLayer->removeFromParentAndCleanup(false);
        addChild(bigAdLayer, kBigAdOrder);
        bigAdLayer->setVisible(false);
    }
}

void GameScene::pollPendingPurchases(float dt) { (void)dt; }
void GameScene::updateStoreTime(float seconds) { (void)seconds; }
void GameScene::updateSettingAdIcon(float seconds) { (void)seconds; }
void GameScene::updateNetTime() {}
void GameScene::stopPromotionRefresh() {}
void GameScene::showStoreExtraCoins() {}
void GameScene::refreshStoreCoins() {}
void GameScene::updateStoreLanguageTexts() {}

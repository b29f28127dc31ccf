// Coins and rewards of the level scene: adding coins with the reward banner, purchase
// rewards with the coins bonus dialog, paying for boosters. Filled by the coins work.
#include "game/common/LocalizedText.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

void GameScene::addGoldNum(int amount, bool quiet, bool starterPack, bool adsBonus, bool piggyBank) {
    (void)amount;
    (void)quiet;
    (void)starterPack;
    (void)adsBonus;
    (void)piggyBank;
}
void GameScene::grantPurchaseReward(int pack) { (void)pack; }
void GameScene::updateCoinsLabels() {}
void GameScene::updateToolStateAfterBuy(ShowBuyToolType kind, int price) {
    (void)kind;
    (void)price;
}
void GameScene::updateRedDotNum(int n) { (void)n; }
// The coins bonus dialog's open or close frames are playing.
bool GameScene::isBonusDialogBusy() const { return false; }

void GameScene::updateLanguageTexts() {
    setLocalizedText(bannerTitle, 60);
    updateStoreLanguageTexts();
    propLayer->updateLanguageTexts();
}

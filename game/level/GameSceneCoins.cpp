// Coins and rewards of the level scene: adding coins with the reward banner, purchase
// rewards with the coins bonus dialog, paying for boosters. Filled by the coins work.
#include "game/common/LocalizedText.h"
#include "game/common/SettingLayer.h"
#include "game/common/UserData.h"
#include "game/shop/CoinCap.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

// The reward banner and the bonus steps come with the coins work; the coins are credited now,
// so nothing bought during a level is lost.
void GameScene::addGoldNum(int amount, bool quiet, bool starterPack, bool adsBonus, bool piggyBank) {
    (void)quiet;
    (void)starterPack;
    (void)adsBonus;
    UserData* user = UserData::getInstance();
    user->setGoldCount(cappedGold(user->getGoldCount(), amount));
    if (piggyBank) {
        showPiggyBankSuccess(amount);
        return;
    }
    updateGoldNum();
}
void GameScene::grantPurchaseReward(int pack) { (void)pack; }
void GameScene::updateGoldNum() {
    if (propLayer) propLayer->updateGoldNum();
}
void GameScene::updateCoinsLabels() {}
void GameScene::updateToolStateAfterBuy(ShowBuyToolType kind, int price) {
    (void)kind;
    (void)price;
}
void GameScene::updateRedDotNum(int n) {
    if (propLayer) propLayer->updateRedDotNum(n);
    SettingLayer::getInstance()->updateRedDotNum(n);
}
// The coins bonus dialog's open or close frames are playing.
bool GameScene::isBonusDialogBusy() const { return false; }

void GameScene::updateLanguageTexts() {
    setLocalizedText(bannerTitle, 60);
    updateStoreLanguageTexts();
    propLayer->updateLanguageTexts();
}

// The shared popups over the level: the settings panel's slide timing, the language popup,
// the coin store, and the questions the loop and the back key ask of the popups the scene may
// hold. The booster purchase, rate and piggy-bank popups and the small ad's slide are filled
// by the popup-hosting work; until then those popups never open here.
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "game/common/HostMessages.h"
#include "game/common/LanguageLayer.h"
#include "game/common/SettingLayer.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {
constexpr float kSettingSlide = 0.38333333f;
constexpr float kSettingSlideTail = 0.1f;
constexpr int kSlideTag = 0x5e771;

// The panel is done sliding a little after its frames end; only then may it move again.
void armSlideEnd(SettingLayer* panel, bool& moving) {
    if (!panel) {
        moving = false;
        return;
    }
    panel->stopActionByTag(kSlideTag);
    eng::Action* wait = eng::Sequence::create(eng::DelayTime::create(kSettingSlide), eng::DelayTime::create(kSettingSlideTail),
                                              eng::CallFunc::create([&moving] { moving = false; }));
    wait->setTag(kSlideTag);
    panel->runAction(wait);
}
}  // namespace

// The settings promotion is not part of this build, so the host shows its own.
void GameScene::openSettingLayer() {
    sendJavaMessage(22);
    armSlideEnd(settingLayer, settingMoving);
}

void GameScene::slideSettingLayerBack() {
    sendJavaMessage(23);
    armSlideEnd(settingLayer, settingMoving);
}

void GameScene::closeSettingLayer() {
    slideSettingLayerBack();
    if (settingLayer) {
        settingLayer->closeSetting();
    }
    settingOpen = false;
}

void GameScene::showLanguageLayer() {
    if (languageLayer) {
        return;
    }
    languageLayer = LanguageLayer::getInstance();
    languageLayer->removeFromParentAndCleanup(false);
    addChild(languageLayer, kLanguageLayerOrder);
    languageLayer->InitActAction();
    languageLayer->show();
    showSmallAdNode();
}

void GameScene::onLanguageLayerClosed() {
    if (!languageLayer) {
        return;
    }
    languageLayer->removeFromParentAndCleanup(false);
    languageLayer = nullptr;
    hideSmallAdNode();
}

void GameScene::showEvaluationLayer() {}

void GameScene::showMoresGameLayer() { sendStatistics("more_game_game_menu_dialog_open"); }

void GameScene::showAchievements() {}
void GameScene::showSmallAdNode() {}
void GameScene::hideSmallAdNode() {}
void GameScene::showBoostersBuyOkLayer(ShowBuyToolType kind) { (void)kind; }
void GameScene::onBoostersBuyClosed() { boostersBuyLayer = nullptr; }
void GameScene::detachBoostersBuyOkLayer() { boostersBuyOkLayer = nullptr; }
void GameScene::showLimitAdsLayer(int kind) { (void)kind; }

bool GameScene::isBoostersBuyVisible() const { return false; }
bool GameScene::isBoostersBuyOkVisible() const { return false; }
bool GameScene::isLimitAdsOpen() const { return limitAdsOpen; }
bool GameScene::isMoresAdPanelMoving() const { return false; }
void GameScene::closeBoostersBuyLayer() {}
void GameScene::closeEvaluationLayer() {}

// The store is taken once and kept for the scene's life; it closes itself by hiding, and the
// panel that opened it (the out-of-moves panel, the HUD's coin button) waits under it.
void GameScene::showStoreCoinsLayer() {
    if (!storeLayer) {
        StoreCoinsLayer* store = StoreCoinsLayer::getInstance();
        if (!store) {
            return;
        }
        // It may still hang in a scene that is on its way out.
        store->removeFromParentAndCleanup(false);
        addChild(store, StoreCoinsLayer::kLevelZOrder);
        store->InitActAction();
        storeLayer = store;
    }
    storeLayer->show();
}

bool GameScene::isStoreVisible() const { return storeLayer && storeLayer->isVisible(); }

// Coins bought while the store was up are on the HUD already; the out-of-moves panel under it
// answers again and shows the new balance.
void GameScene::onStoreCoinsClosed() {
    updateGoldNum();
    propLayer->onStoreClosed();
}

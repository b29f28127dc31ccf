// The shared popups over the level: the settings panel's slide timing, the language popup,
// the coin store, the small ad's slide above a popup and back into the HUD, the no-video
// notice, and the questions the loop and the back key ask of the popups the scene may hold.
#include "engine/core/actions/Actions.h"
#include "engine/core/RefPtr.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "game/common/HostMessages.h"
#include "game/common/LanguageLayer.h"
#include "game/common/SettingLayer.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/dialogs/BoostersBuyOkLayer.h"
#include "game/dialogs/EvaluationLayer.h"
#include "game/dialogs/LimitAdsNotice.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/promo/SmallAdNode.h"
#include "game/shop/PiggyBankLayer.h"
#include "game/shop/PiggyBankSuccessLayer.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {
constexpr float kSettingSlide = 0.38333333f;
constexpr float kSettingSlideTail = 0.1f;
constexpr int kSlideTag = 0x5e771;
constexpr int kSmallAdOrder = 20;
constexpr int kSmallAdOverGiftOrder = 30;
constexpr int kLimitAdsOrder = 21;
constexpr int kPiggyBankOrder = 22;
constexpr int kEvaluationOrder = 3;
const eng::Vec2 kSmallAdBelow(0, -480);
constexpr float kSmallAdRise = 210;
constexpr float kSmallAdInHudScale = 0.75f;

// The one small ad, out of wherever it was and with its tick restarted.
SmallAdNode* takeSmallAd() {
    SmallAdNode* ad = SmallAdNode::getInstance();
    ad->removeFromParentAndCleanup(true);
    ad->stopRefresh();
    ad->startRefresh();
    ad->setVisible(false);
    return ad;
}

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

// A new rate dialog each time, while none is up.
void GameScene::showEvaluationLayer() {
    if (evaluationLayer) {
        return;
    }
    evaluationLayer = EvaluationLayer::create();
    if (!evaluationLayer) {
        return;
    }
    evaluationOpen = true;
    addChild(evaluationLayer, kEvaluationOrder);
    evaluationLayer->showEvaluation();
    showSmallAdNode();
}

void GameScene::onEvaluationClosed() {
    if (!evaluationLayer) {
        return;
    }
    evaluationLayer->removeFromParentAndCleanup(true);
    evaluationLayer = nullptr;
    hideSmallAdNode();
    evaluationOpen = false;
}

void GameScene::showMoresGameLayer() { sendStatistics("more_game_game_menu_dialog_open"); }

void GameScene::showAchievements() {}
// The small ad leaves the HUD (remembering where it sat) and rises above the popup.
void GameScene::showSmallAdNode() {
    smallAdShown = false;
    if (SmallAdNode::showPlace == 0) {
        smallAdShown = true;
        smallAdHudPosition = SmallAdNode::getInstance()->getPosition();
    }
    SmallAdNode::showPlace = -1;
    smallAdNode = takeSmallAd();
    smallAdNode->setPosition(kSmallAdBelow);
    addChild(smallAdNode, kSmallAdOrder);
    smallAdNode->setScale(1);
    if (!SmallAdNode::isNewGameReady() || !canShowAds(7)) {
        return;
    }
    SmallAdNode::showPlace = 3;
    smallAdNode->show();
    if (propLayer && propLayer->planetGift) {
        smallAdNode->setLocalZOrder(kSmallAdOverGiftOrder);
    }
    smallAdNode->setPosition(kSmallAdBelow);
    smallAdNode->stopAllActions();
    smallAdNode->runAction(eng::MoveBy::create(0.2f, eng::Vec2(0, kSmallAdRise)));
}

// It sinks out of sight and, when it came from the HUD, goes back to its place there.
void GameScene::hideSmallAdNode() {
    SmallAdNode::showPlace = -1;
    SmallAdNode* ad = SmallAdNode::getInstance();
    ad->stopAllActions();
    ad->stopRefresh();
    // The ad outlives scenes: its action keeps this scene alive until it has run.
    eng::RefPtr<GameScene> self(this);
    ad->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, eng::Vec2(0, -kSmallAdRise)), eng::Hide::create(),
                                        eng::CallFunc::create([self] { self->returnSmallAdToHud(); })));
}

void GameScene::returnSmallAdToHud() {
    SmallAdNode* ad = SmallAdNode::getInstance();
    ad->setVisible(false);
    if (!smallAdShown || !propLayer) {
        return;
    }
    SmallAdNode::showPlace = 0;
    ad = takeSmallAd();
    ad->setPosition(smallAdHudPosition);
    eng::Node* container = propLayer->boosterBar ? propLayer->boosterBar : static_cast<eng::Node*>(propLayer);
    container->addChild(ad, 1);
    ad->setScale(kSmallAdInHudScale);
    ad->stopRefresh();
    ad->startRefresh();
    ad->show();
}
// --- booster purchase popups ------------------------------------------------------------

void GameScene::bookBoosterPurchase(ShowBuyToolType kind, int price, int packTag) {
    (void)packTag;  // the level hands the pack over when the confirmation closes
    updateToolStateAfterBuy(kind, price);
}

// A lantern is fired at once; any other booster waits for the confirmation's OK.
void GameScene::onBoosterBought(ShowBuyToolType kind, int packTag) {
    if (isLanternKind(kind)) {
        applyBoughtBooster(kind, packTag);
    } else {
        showBoostersBuyOkLayer(kind, packTag);
    }
}

void GameScene::onBoostersBuyClosed() {
    if (!boostersBuyLayer) {
        return;
    }
    boostersBuyLayer->removeFromParentAndCleanup(true);
    boostersBuyLayer = nullptr;
    hideSmallAdNode();
}

void GameScene::showBoostersBuyOkLayer(ShowBuyToolType kind, int packTag) {
    if (boostersBuyOkLayer) {
        return;
    }
    BoostersBuyOkLayer* ok = BoostersBuyOkLayer::getInstance();
    if (!ok) {
        return;
    }
    ok->removeFromParentAndCleanup(false);
    ok->InitActAction();
    ok->setHostScene(this);
    addChild(ok, kBoostersBuyOrder);
    boostersBuyOkLayer = ok;
    ok->show(kind, packTag);
}

void GameScene::onBoostersBuyOkClosed(ShowBuyToolType kind, int packTag) { applyBoughtBooster(kind, packTag); }

void GameScene::detachBoostersBuyOkLayer() {
    if (boostersBuyOkLayer) {
        boostersBuyOkLayer->removeFromParentAndCleanup(false);
        boostersBuyOkLayer = nullptr;
    }
}
// The no-video notice; one at a time, built anew after the last one went.
void GameScene::showLimitAdsLayer(int kind) {
    (void)kind;
    if (limitAdsNotice) {
        return;
    }
    limitAdsNotice = LimitAdsNotice::create([this] {
        limitAdsOpen = false;
        if (limitAdsNotice) {
            limitAdsNotice->removeFromParentAndCleanup(true);
            limitAdsNotice = nullptr;
        }
    });
    if (!limitAdsNotice) {
        return;
    }
    limitAdsOpen = true;
    addChild(limitAdsNotice, kLimitAdsOrder);
}

void GameScene::onBtnLimitAdsOk(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (limitAdsNotice) {
        limitAdsNotice->onBtnLimitAdsOk(sender, type);
    }
}

// The full piggy bank shows at most once in a level scene: the held pointer is never cleared.
void GameScene::showPiggyBankFull() {
    if (piggyBankLayer) {
        return;
    }
    piggyBankLayer = PiggyBankLayer::getInstance();
    if (!piggyBankLayer) {
        return;
    }
    piggyBankLayer->removeFromParentAndCleanup(false);
    piggyBankLayer->InitActAction();
    addChild(piggyBankLayer, kPiggyBankOrder);
    piggyBankLayer->show(1);
}

// After a bought piggy bank: what it paid, to collect.
void GameScene::showPiggyBankSuccess(int paid) {
    if (!piggyBankSuccessLayer) {
        piggyBankSuccessLayer = PiggyBankSuccessLayer::getInstance();
        if (!piggyBankSuccessLayer) {
            updateCoinsLabels();
            return;
        }
    }
    if (piggyBankSuccessLayer->getParent() != this) {
        piggyBankSuccessLayer->removeFromParentAndCleanup(false);
        addChild(piggyBankSuccessLayer, kPiggyBankOrder);
    }
    piggyBankSuccessLayer->InitActAction();
    piggyBankSuccessLayer->show(PiggyBankSuccessLayer::kCollectView, paid);
    if (piggyBankLayer) {
        piggyBankLayer->resetPiggyBankState();
    }
    if (storeLayer) {
        storeLayer->updateStoreItems();
    }
}

bool GameScene::isBoostersBuyVisible() const { return boostersBuyLayer && boostersBuyLayer->isVisible(); }
bool GameScene::isBoostersBuyOkVisible() const { return boostersBuyOkLayer && boostersBuyOkLayer->isVisible(); }
bool GameScene::isLimitAdsOpen() const { return limitAdsOpen; }
bool GameScene::isMoresAdPanelMoving() const { return false; }
void GameScene::closeBoostersBuyLayer() {
    if (boostersBuyLayer) {
        boostersBuyLayer->closeLayerAni();
    }
}
// The back key answers like the dialog's close button.
void GameScene::closeEvaluationLayer() {
    if (evaluationLayer) {
        evaluationLayer->onBtnCloseEvaluationTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    }
}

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

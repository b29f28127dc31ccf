// The level scene's part of a lost level: the level-lost screen and the prize wheel.
#include "game/board/BubbleLayer.h"
#include "game/common/HostMessages.h"
#include "game/common/UserData.h"
#include "game/dialogs/GameLoseLayer.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/shop/TurntableLayer.h"

namespace {
constexpr int kTurntableOrder = 20;
constexpr int kLevelScreenOrder = 2;
}

void GameScene::showLoseLayer() {
    GameLoseLayer* lose = GameLoseLayer::getInstance();
    if (!lose || (loseLayer == lose && lose->getParent() == this)) {
        return;  // the screen is already up in this scene
    }
    sendJavaMessage(21);
    sendJavaMessage(20);
    sendJavaMessage(3);
    loseLayer = lose;
    lose->removeFromParentAndCleanup(false);
    lose->InitActAction();
    addChild(lose, kLevelScreenOrder);
    lose->show(0);
    // The rescued count belongs to the level that was played (the stored level id of a lost
    // level was never moved on).
    if (!dailyChallenge) {
        UserData::getInstance()->setLevelBabiesCount(bubbleLayer ? bubbleLayer->getNormalBubbleSubPandaCount() : 0,
                                                     levelIndex);
    }
}

// The prize wheel belongs to the shop's work; until it is there the wheel button opens
// nothing and the panel stays as it is.
// One wheel at a time; a wheel that cannot be built leaves the button to be pressed again.
void GameScene::showTurntable() {
    if (turntableLayer) {
        return;
    }
    turntableLayer = TurntableLayer::create(this);
    if (turntableLayer) {
        addChild(turntableLayer, kTurntableOrder);
    }
}

void GameScene::onTurntableClosed(bool continuePlay) {
    if (!turntableLayer) {
        return;
    }
    if (continuePlay) {
        propLayer->buyBubblesAndContinue();
    }
    turntableLayer->removeFromParentAndCleanup(true);
    turntableLayer = nullptr;
}

void GameScene::resetFreeSpinTime() { propLayer->resetFreeSpinTime(); }

void GameScene::updateToolCounts() { propLayer->updateToolCounts(); }

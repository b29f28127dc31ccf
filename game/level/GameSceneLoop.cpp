// The level loop (every 0.01 s once play starts), its one-second tick, and leaving the level.
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/storage/UserDefault.h"
#include "game/app/LoadingLayer.h"
#include "game/board/BubbleLayer.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/map/MapGlobals.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

constexpr float kExtraCoinsDelay = 2.5f;
// A hundred steps of 0.01 s add up to a little less than 1 in floats; they still make a second.
constexpr float kTickSlack = 1e-4f;

int extraCoinsOf(int pack) {
    switch (pack) {
        case 23: return 800;
        case 24: return 1300;
        case 25: return 3700;
        default: return 0;
    }
}

}  // namespace

void GameScene::UpdateVar(float dt) {
    propLayer->updateLanternBars(dt);
    if (bubbleLayer) {
        bubbleLayer->updateOkDown(dt);
    }
    tickAccumulator += dt;
    {
        // A purchase delivered in the tick, the flag it raises and the grant that takes the flag
        // commit together: a process dying in between neither loses nor repeats it.
        eng::UserDefault::Transaction oneCommit;
        if (tickAccumulator + kTickSlack >= 1) {
            runOneSecondTick();
        }
        handleWatchedVideo();
        consumePurchaseFlags();
    }
    updateCharacterTimers(dt);
}

// The time past the whole second is dropped: the tick never runs twice in one step.
void GameScene::runOneSecondTick() {
    float seconds = tickAccumulator;
    pollPendingPurchases(kLoopInterval);
    updateStoreTime(seconds);
    propLayer->runTimes(seconds);
    updateSettingAdIcon(seconds);
    if (bubbleLayer) {
        bubbleLayer->updateCheckPass(seconds);
    }
    tickAccumulator = 0;
    updateNetTime();
}

void GameScene::handleWatchedVideo() {
    if (passLayerTakesVideo() || loseLayerTakesVideo() || !isVideoReportedWatched()) {
        return;
    }
    bool playOn = propLayer->videoPlayOnRequested;
    bool swap = propLayer->superSwapVideoRequested;
    if (!UserData::getInstance()->getLifeWatchVideo() && !playOn && !swap) {
        consumeVideoWatched();
        openFreeCoinsDialog(versions <= 8 ? 8 : 6);
    } else if (playOn && !swap) {
        consumeVideoWatched();
        propLayer->closeWatchAllBallPanel();
        onAddBubblesBought(-1);
    } else if (swap) {
        consumeVideoWatched();
        propLayer->superSwapVideoRequested = false;
        propLayer->useSuperSwap();
    }
    // A video watched for lives is left for the screen that asked for it.
}

void GameScene::consumePurchaseFlags() {
    UserData* user = UserData::getInstance();
    if (user->getBuyPlanetGift()) {
        user->setBuyPlanetGift(false);
        grantPurchaseReward(15);
    }
    if (user->getBuyGiftDelectFiveBubble()) {
        grantPurchaseReward(22);
        user->setBuyGiftDelectFiveBubble(false);
    }
    if (user->getShowExtraCoins()) {
        runAction(eng::Sequence::create(eng::DelayTime::create(kExtraCoinsDelay),
                                        eng::CallFunc::create([this] { showStoreExtraCoins(); })));
        user->setShowExtraCoins(false);
    }
    if (int pack = user->getBuyExtraCoins(); pack != 0) {
        if (int coins = extraCoinsOf(pack); coins > 0) {
            addGoldNum(coins, false, false, false, false);
        }
        playEffect("dh_wid_toronto", 1);
        propLayer->updateGoldNum();
        refreshStoreCoins();
        user->setBuyExtraCoins(0);
    }
    if (int pack = user->getBuyCoinsGift(); pack != 0) {
        if (pack >= 29 && pack <= 33) {
            grantPurchaseReward(pack);
        }
        user->setBuyCoinsGift(0);
    }
}

void GameScene::stopSchedule() {
    stopPromotionRefresh();
    unschedule(kLoopKey);
}

void GameScene::onReplayButton() {
    levelRunning = false;
    if (getIntSetting("lives_type", 0) == 2 || UserData::getInstance()->getLivesNum() != 0) {
        gameBackType = 5;
    } else {
        gameBackType = 3;
        prepareSceneSwitch();
    }
    leaveForMap();
}

void GameScene::onBtnNext() {
    levelRunning = false;
    prepareSceneSwitch();
    leaveForMap();
}

void GameScene::leaveForMap() {
    stopSchedule();
    if (LoadingLayer* loading = LoadingLayer::createWithTargetScene(kTargetMap, 0)) {
        eng::Director::getInstance()->replaceScene(loading);
    }
}

void GameScene::pauseNodeTree(eng::Node* node, OperateFlag flag) {
    if (!node || !node->isRunning()) {
        return;
    }
    if (flag == OperatePause) {
        node->pause();
    } else if (flag == OperateResume) {
        node->resume();
    }
    // Children removed by a paused or resumed node stay alive until the walk is over.
    std::vector<eng::RefPtr<eng::Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (const eng::RefPtr<eng::Node>& child : children) {
        pauseNodeTree(child.get(), flag);
    }
}

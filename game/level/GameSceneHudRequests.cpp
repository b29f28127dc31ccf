// The HUD's requests, in slot order, and boosters bought during the level.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/board/BubbleLayer.h"
#include "game/common/Settings.h"
#include "game/common/SettingLayer.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

namespace {

// Answers the in-level HUD's buttons and purchase results by driving the bubble layer, the prop
// layer and the settings panel. A booster purchase starts in showBoostersBuyLayer and ends in
// applyBoughtBooster: at once for a lantern, after the confirmation popup for other kinds. Both
// ways of buying more shots clear levelFinished and recompute fearMode against the same limit. The
// board is null-checked before use here, while propLayer, settingLayer and the skeletons must
// already exist.
constexpr int kCalmShots = 6;
constexpr int kPeopleAfterChange = 7;

// Old actions go first, otherwise the pending Show of an earlier blink would end this one too
// soon. The node ends up visible even if it was hidden before.
void blinkFor(eng::Node* node, float seconds) {
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(seconds), eng::Show::create()));
}

// Stopping matters as much as hiding: a blink still running would reach its Show and bring the
// node back.
void stopAndHide(eng::Node* node) {
    if (node) {
        node->stopAllActions();
        node->setVisible(false);
    }
}

}  // namespace

bool GameScene::isBoardEnabled() { return bubbleLayer && bubbleLayer->canShoot; }

void GameScene::onSwapButton() {
    if (bubbleLayer) {
        bubbleLayer->onBtnSuperSwap();
    }
}

// The fear rule looks at the shots before the bought ones arrive.
void GameScene::onAddBubblesBought(int kind) {
    levelFinished = false;
    addShotsOnBoard(kind);
    // With 5 bubbles remaining the flag is set, with 6 it is not; without a board it is false.
    fearMode = bubbleLayer && bubbleLayer->getRemainingBubbleCount() < kCalmShots;
    setPeopleState(kPeopleAfterChange);
}

void GameScene::onPlayOnBought(int shots) {
    // Judged by the bought number alone, not by what the board holds: 5 shots set the flag, 10
    // clear it.
    fearMode = shots < kCalmShots;
    setPeopleState(kPeopleAfterChange);
    if (bubbleLayer) {
        bubbleLayer->resumeAfterContinue();
    }
    levelFinished = false;
    if (shooterParticleOn && shooterParticle) {
        blinkFor(shooterParticle, 0.3f);
    }
    if (aimLightOn && aimArrow) {
        blinkFor(aimArrow, 0.3f);
    }
}

// One purchase popup at a time; the popup reaches this scene through its host-scene link.
void GameScene::showBoostersBuyLayer(ShowBuyToolType kind, int price) {
    if (boostersBuyLayer) {
        return;
    }
    BoostersBuyLayer* popup = BoostersBuyLayer::getInstance();
    if (!popup) {
        return;
    }
    // The popup is a shared instance that may still have a parent, and a node can have only one,
    // so it is detached before addChild.
    popup->removeFromParentAndCleanup(false);
    popup->InitActAction();
    addChild(popup, kBoostersBuyOrder);
    popup->setHostScene(this);
    boostersBuyLayer = popup;
    popup->show(kind, price);
    showSmallAdNode();
}

// Walks the scene and its running descendants; a node that is not running ends the walk for its
// branch.
void GameScene::onPauseButton() { pauseNodeTree(this, OperatePause); }

// Unlike the back key, the button neither waits for the slide nor plays a sound.
void GameScene::onSettingButton() {
    if (settingOpen) {
        slideSettingLayerBack();
        settingLayer->closeSetting();
        settingOpen = false;
        settingLayer->closeSetting();
    } else {
        settingLayer->openSetting();
        // This only messages the host and arms the timer that clears settingMoving after about
        // 0.48 s, so settingOpen has to be set here.
        openSettingLayer();
        settingOpen = true;
    }
}

void GameScene::onResetBoard() {
    playerSkeleton->setVisible(false);
    catSkeleton->setVisible(false);
    gameBox->setVisible(false);
    stopAndHide(gameBoxParticle);
    aimArrow->setVisible(false);
    levelFinished = false;
    levelPassHandled = false;
    // With both flags down, a later onPlayOnBought does not blink these nodes back into view.
    shooterParticleOn = false;
    aimLightOn = false;
    stopAndHide(shooterParticle);
    stopAndHide(aimArrow);
    if (bubbleLayer) {
        bubbleLayer->hideShooterBubbles();
    }
}

void GameScene::applyBoughtBooster(ShowBuyToolType kind, int pack) {
    switch (kind) {
        case ShowBuyToolType::ColorBubble:
            propLayer->setTagColorUsed(true);
            propLayer->updateToolUseState(3);
            break;
        case ShowBuyToolType::SuperSight:
            setBoolSetting("bUseSight", true);
            propLayer->updateToolUseState(pack);
            break;
        case ShowBuyToolType::SuperSwap:
            setBoolSetting("bUseSwap", true);
            propLayer->updateToolUseState(pack);
            break;
        case ShowBuyToolType::BadBoon:
            setBoolSetting("bUseBadBoon", true);
            propLayer->updateToolUseState(pack);
            break;
        case ShowBuyToolType::Death:
            setBoolSetting("bUseDeath", true);
            propLayer->updateToolUseState(pack);
            break;
        case ShowBuyToolType::Parrot:
            propLayer->setToolParrotFlag(true);
            propLayer->updateToolUseState(3);
            break;
        case ShowBuyToolType::RedLantern: propLayer->useRedLantern(); break;
        case ShowBuyToolType::GreenLantern: propLayer->useGreenLantern(); break;
        case ShowBuyToolType::YellowLantern: propLayer->useYellowLantern(); break;
        case ShowBuyToolType::BlueLantern: propLayer->useBlueLantern(); break;
        case ShowBuyToolType::AddTenBubbles:
            // Unlike onAddBubblesBought, this path does not itself touch levelFinished, fearMode
            // or the people's state.
            addShotsOnBoard(0);
            propLayer->hideAddBubbleBtn();
            break;
        case ShowBuyToolType::DarkPowers:
            setBoolSetting("bUseDarkPowers", true);
            propLayer->updateToolUseState(pack);
            break;
        case ShowBuyToolType::DeleteFive:
            armDeleteFiveOnBoard();
            propLayer->deleteFiveArmed = true;
            break;
        default:
            break;
    }
    // Reached for every kind, the default included. Clearing the held pointer is what lets
    // showBoostersBuyOkLayer open the next confirmation.
    if (boostersBuyOkLayer) {
        detachBoostersBuyOkLayer();
    }
}

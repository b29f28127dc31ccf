// What the board asks of the scene that holds it, passed on to the HUD where the HUD answers.
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

// The board ends a level by freezing the whole scene; every player value is already stored.
void GameScene::gameOver(bool flag) {
    (void)flag;
    // The root passed is the scene itself, so the pause starts at the top of the tree. Both values
    // of the flag lead to the same pause.
    pauseNodeTree(this, OperatePause);
}

// These queries and the calls below use propLayer unchecked, so the HUD must be in place before
// the board asks anything.
bool GameScene::isGuideOverlayUp() const { return propLayer->isPlayGuideOpen(); }
bool GameScene::isTips4GuideUp() const { return propLayer->tip4StepActive(); }
bool GameScene::isColourBubbleGuideUp() const { return propLayer->colourGuideActive(); }
bool GameScene::isBoosterTouchOn() const { return propLayer->boosterTouchOn; }
// The flag lives in the HUD; the board reads it through isBoosterTouchOn and clears it here.
void GameScene::clearBoosterTouch() { propLayer->boosterTouchOn = false; }
void GameScene::advanceTips4Guide() { propLayer->advanceTips4Guide(); }

void GameScene::tapColourBubbleButton() {
    // Calls the button's touch handler directly with ENDED, as if a finger had just lifted from
    // it. No BEGAN comes first, so the handler must not depend on one.
    propLayer->onBtnColorBubbleTouch(propLayer->boosters[PropLayer::kColourBubble].button,
                                     eng::Widget::TouchEventType::ENDED);
}

void GameScene::showAlmostTherePanel() { propLayer->showAlmostTherePanel(); }
void GameScene::showCatGuideLayer() { propLayer->showCatGuideLayer(); }
void GameScene::showAddShotsHint() { propLayer->showAddBubbleEffect(); }

void GameScene::showRemainingCountChange(bool add, float delay, const eng::Vec2& from, const eng::Vec2& to,
                                         float duration) {
    // The HUD takes delay before add, the reverse of this method's order. A bool and a float
    // convert into each other silently, so swapping them would still compile.
    propLayer->showRemainingCountChange(delay, add, from, to, duration);
}

void GameScene::addExperience(int points, BubbleType kind) { propLayer->addExperience(points, kind); }
void GameScene::hideLanternLight() { propLayer->hideLanternLight(); }
void GameScene::clearLanternCharges() { propLayer->clearLanternCharges(); }
void GameScene::initCollectManLantern() { propLayer->initCollectManLantern(); }
// Leads to the same HUD call as onLanternUsed, so a change in setToolLanternUse affects both
// routes.
void GameScene::setToolLanternUse(bool used) { propLayer->setToolLanternUse(used); }
void GameScene::setToolParrotUsed() { propLayer->setToolParrotUsed(); }
void GameScene::setCannonPosition(const eng::Vec2& point) { propLayer->setCannonPosition(point); }
void GameScene::updateLoadingBarOrder(bool flag) { propLayer->updateLoadingBarOrder(flag); }
void GameScene::setSeedsState(int state) { propLayer->setSeedsState(state); }
void GameScene::showCreamPanel() { propLayer->showCreamPanel(); }
void GameScene::hideToolAndActivityHandler() { propLayer->hideToolAndActivityHandler(); }
void GameScene::showLadyPanel() { propLayer->showLadyPanel(); }

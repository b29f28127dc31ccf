// HUD requests that reach the board: one board call each. Those whose board operations (the
// booster bubbles) come with the board's booster work reach nothing until then.
#include "game/board/BubbleLayer.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

void GameScene::onRedLanternButton() {
    if (bubbleLayer) bubbleLayer->onBtnRedLantern();
}
void GameScene::onGreenLanternButton() {
    if (bubbleLayer) bubbleLayer->onBtnGreenLantern();
}
void GameScene::onYellowLanternButton() {
    if (bubbleLayer) bubbleLayer->onBtnYellowLantern();
}
void GameScene::onBlueLanternButton() {
    if (bubbleLayer) bubbleLayer->onBtnBlueLantern();
}
void GameScene::onBombButton() {
    if (bubbleLayer) bubbleLayer->bombBubble();
}
void GameScene::onColorBubbleButton() {}
void GameScene::onParrotButton() {
    if (bubbleLayer) bubbleLayer->onBtnParrot();
}
void GameScene::onSightBoosterButton() {
    if (bubbleLayer) bubbleLayer->onBtnSuperSight();
}
void GameScene::onBadBoonButton() {}
void GameScene::onDeathButton() {}
void GameScene::addShotsOnBoard(int kind) {
    if (bubbleLayer) {
        bubbleLayer->onBtnEnergyBubble(kind);
    }
}

void GameScene::showAddBubbleCount(int added) { propLayer->showAddBubbleCount(added); }
void GameScene::armDeleteFiveOnBoard() {}

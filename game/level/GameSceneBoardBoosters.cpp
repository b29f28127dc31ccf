// HUD requests that reach the board: one board call each. Those whose board operations (the
// booster bubbles, extra shots) come with the board's booster work reach nothing until then.
#include "game/board/BubbleLayer.h"
#include "game/level/GameScene.h"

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
void GameScene::onSightBoosterButton() {}
void GameScene::onBadBoonButton() {}
void GameScene::onDeathButton() {}
void GameScene::addShotsOnBoard(int kind) { (void)kind; }
void GameScene::armDeleteFiveOnBoard() {}

bool GameScene::isLanternLoaded(BubbleType lantern) {
    if (!bubbleLayer) return false;
    switch (lantern) {
        case 106: return bubbleLayer->redLanternLoaded;
        case 107: return bubbleLayer->greenLanternLoaded;
        case 108: return bubbleLayer->yellowLanternLoaded;
        case 109: return bubbleLayer->blueLanternLoaded;
        default: return false;
    }
}
void GameScene::setBoardTouchEnabled(bool enabled) {
    if (!bubbleLayer) return;
    if (enabled) {
        bubbleLayer->setEnable();
    } else {
        bubbleLayer->setDisable();
    }
}
void GameScene::showLanternToolEffect(BubbleType lantern) {
    if (bubbleLayer) bubbleLayer->showLanternToolEffect(lantern);
}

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

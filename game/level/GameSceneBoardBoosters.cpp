// HUD requests whose board operations (lanterns, the bomb, the booster bubbles) come with the
// board's booster work. Until the board offers them these requests reach nothing; each becomes
// one call then. Extra shots reach the board's add-shots booster.
#include "game/board/BubbleLayer.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

void GameScene::onRedLanternButton() {}
void GameScene::onGreenLanternButton() {}
void GameScene::onYellowLanternButton() {}
void GameScene::onBlueLanternButton() {}
void GameScene::onBombButton() {}
void GameScene::onColorBubbleButton() {}
void GameScene::onParrotButton() {}
void GameScene::onSightBoosterButton() {
    if (bubbleLayer) {
        bubbleLayer->onBtnSuperSight();
    }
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

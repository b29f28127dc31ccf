// HUD requests whose board operations (lanterns, the bomb, the booster bubbles, extra shots)
// come with the board's booster work. Until the board offers them these requests reach
// nothing; each becomes one call then.
#include "game/level/GameScene.h"

void GameScene::onRedLanternButton() {}
void GameScene::onGreenLanternButton() {}
void GameScene::onYellowLanternButton() {}
void GameScene::onBlueLanternButton() {}
void GameScene::onBombButton() {}
void GameScene::onColorBubbleButton() {}
void GameScene::onParrotButton() {}
void GameScene::onSightBoosterButton() {}
void GameScene::onBadBoonButton() {}
void GameScene::onDeathButton() {}
void GameScene::addShotsOnBoard(int kind) { (void)kind; }
void GameScene::armDeleteFiveOnBoard() {}

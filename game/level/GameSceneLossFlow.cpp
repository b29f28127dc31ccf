// The level scene's part of a lost level: the level-lost screen and the prize wheel. Filled
// by the loss-flow work.
#include "game/level/GameScene.h"

void GameScene::showLoseLayer() {}
void GameScene::showTurntable() {}
void GameScene::onTurntableClosed(bool continuePlay) { (void)continuePlay; }

// The remove-ads offer dialog. Filled by the remove-ads work.
#include "game/level/GameScene.h"

void GameScene::showRemoveAdsLayer() {}
bool GameScene::isRemoveAdsOpen() const { return removeAdsOpen; }

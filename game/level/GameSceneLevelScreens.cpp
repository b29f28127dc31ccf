// The level-won and level-lost screens as the level scene holds them. Filled by the work on
// those screens; until then a won level ends with the HUD's banners.
#include "game/level/GameScene.h"

// Takes the level-won screen into the scene (z 2) as passLayer.
void GameScene::openPassLayer() {}
void GameScene::showPassLayer(int seconds, int stars, int seeds, bool alreadyPassed, int freedTargets) {
    (void)seconds;
    (void)stars;
    (void)seeds;
    (void)alreadyPassed;
    (void)freedTargets;
}
bool GameScene::isPassLayerShowing() const { return false; }
bool GameScene::passLayerTakesVideo() { return false; }
bool GameScene::loseLayerTakesVideo() const { return false; }

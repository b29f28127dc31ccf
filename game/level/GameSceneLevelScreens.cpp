// The level-won and level-lost screens as the level scene holds them. Both are made once and
// move from level scene to level scene; the scene is their host (LevelEndHost).
#include "game/dialogs/GameLoseLayer.h"
#include "game/dialogs/GamePassLayer.h"
#include "game/level/GameScene.h"

namespace {
constexpr int kLevelScreenOrder = 2;
}

// Takes the level-won screen into the scene (z 2) as passLayer.
void GameScene::openPassLayer() {
    GamePassLayer* pass = GamePassLayer::getInstance();
    if (!pass) {
        return;
    }
    pass->removeFromParentAndCleanup(false);
    pass->InitActAction();
    pass->setHostScene(this);
    addChild(pass, kLevelScreenOrder);
    passLayer = pass;
}

// The screen is told the level this scene played: the stored level id has moved on, except
// after the last level.
void GameScene::showPassLayer(int seconds, int stars, int seeds, bool alreadyPassed, int freedTargets) {
    (void)seconds;
    if (passLayer) {
        passLayer->show(levelIndex, stars, seeds, alreadyPassed, freedTargets);
    }
}

bool GameScene::isPassLayerShowing() const { return passLayer && passLayer->isVisible(); }

bool GameScene::passLayerTakesVideo() {
    if (!isPassLayerShowing() || isStoreVisible()) {
        return false;
    }
    passLayer->runTime();
    return true;
}

bool GameScene::loseLayerTakesVideo() const { return loseLayer && loseLayer->isVisible() && !isStoreVisible(); }

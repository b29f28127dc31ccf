#include "game/level/GameScene.h"

#include "engine/core/Scene.h"
#include "game/map/MapGlobals.h"

eng::Scene* GameScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (GameScene* layer = eng::makeRef<GameScene>()) {
        scene->addChild(layer);
    }
    return scene;
}

bool GameScene::init() {
    if (!Layer::init()) {
        return false;
    }
    gameSceneType = 2;
    gameType = 2;
    return true;
}

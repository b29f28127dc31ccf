#include "game/shop/GameJackpotScene.h"

#include "engine/core/Scene.h"
#include "game/map/MapGlobals.h"

eng::Scene* GameJackpotScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (GameJackpotScene* layer = eng::makeRef<GameJackpotScene>()) {
        scene->addChild(layer);
    }
    return scene;
}

bool GameJackpotScene::init() {
    if (!Layer::init()) {
        return false;
    }
    gameType = 6;
    return true;
}

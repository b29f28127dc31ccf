#include "game/map/ClothesScene.h"

#include "engine/core/Scene.h"

eng::Scene* ClothesScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (ClothesScene* layer = eng::makeRef<ClothesScene>()) {
        scene->addChild(layer);
    }
    return scene;
}

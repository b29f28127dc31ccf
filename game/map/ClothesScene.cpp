#include "game/map/ClothesScene.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

eng::Scene* ClothesScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (ClothesScene* layer = eng::makeRef<ClothesScene>()) {
        scene->addChild(layer);
    }
    return scene;
}

bool ClothesScene::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(eng::Size(720, 1280));
    return true;
}

void ClothesScene::show() {
    ++showCount_;
    eng::log("clothes: the dress-up game is not built yet");
}

void ClothesScene::updateLanguageTexts() {}

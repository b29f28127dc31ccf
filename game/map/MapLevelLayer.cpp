#include "game/map/MapLevelLayer.h"

#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "game/app/LoadingLayer.h"
#include "game/map/MapGlobals.h"

eng::Scene* MapLevelLayer::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (MapLevelLayer* layer = eng::makeRef<MapLevelLayer>()) {
        scene->addChild(layer);
    }
    return scene;
}

bool MapLevelLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    startUpArrival_ = LoadingLayer::bComputerEnterAd;
    LoadingLayer::bComputerEnterAd = false;
    arrivalBackType_ = gameBackType;
    addChild(eng::LayerColor::create(kSkyColour));
    gameSceneType = 1;
    gameType = 1;
    return true;
}

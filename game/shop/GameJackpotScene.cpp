#include "game/shop/GameJackpotScene.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/map/MapGlobals.h"

eng::Scene* GameJackpotScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::PhysicsWorld* world = eng::PhysicsWorld::create(scene);
    if (world) {
        world->setGravity(eng::Vec2(0, kGravity));
    }
    if (GameJackpotScene* layer = eng::makeRef<GameJackpotScene>(world)) {
        scene->addChild(layer);
    }
    return scene;
}

bool GameJackpotScene::init(eng::PhysicsWorld* world) {
    if (!Layer::init()) {
        return false;
    }
    world_ = world;
    gameType = 6;
    return true;
}

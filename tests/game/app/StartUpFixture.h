#pragma once
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/common/GameTestStore.h"
#include "game/map/MapLevelLayer.h"

// A store of its own and a director with no scene yet, as the program starts.
class StartUpFixture : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
        eng::Director::destroyInstance();
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::NullAudio>());
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        eng::AudioEngine::getInstance().setBackend(nullptr);
        GameTestStore::TearDown();
    }

    static eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }
    // The map layer of the running scene, or null.
    static MapLevelLayer* runningMap() {
        eng::Scene* scene = running();
        if (!scene || scene->getChildrenCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<MapLevelLayer*>(scene->getChildren()[0]);
    }
    static bool fading() { return dynamic_cast<eng::TransitionFade*>(running()) != nullptr; }

    eng::HeadlessRunner runner;
};

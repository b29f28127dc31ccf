/*
 * Lets tests step frames and inspect the sounds that were asked for. SetUp prepares the store
 * before the director, scene and audio, and TearDown takes the store down last, so the engine
 * objects never outlast it.
 */
#pragma once
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/common/GameTestStore.h"

// GameTestStore plus a fresh director with a running scene and a recording audio backend.
class GameEngineTest : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
        eng::Director::destroyInstance();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        auto backend = std::make_unique<eng::NullAudio>();
        // Taken before the move, which leaves the unique_ptr empty. The audio engine owns the
        // backend, so this pointer must not be used after TearDown.
        audio = backend.get();
        eng::AudioEngine::getInstance().setBackend(std::move(backend));
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        eng::AudioEngine::getInstance().setBackend(nullptr);
        GameTestStore::TearDown();
    }

    // The file names of the effects played so far.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> out;
        for (const auto& request : audio->requests()) {
            if (request.kind == eng::NullAudio::Request::Kind::PlayEffect) {
                std::string path = request.path;
                // For a path without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so
                // the whole name is kept.
                out.push_back(path.substr(path.find_last_of('/') + 1));
            }
        }
        return out;
    }

    eng::Scene* scene = nullptr;
    eng::NullAudio* audio = nullptr;
    eng::HeadlessRunner runner;
};

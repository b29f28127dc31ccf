#pragma once
#include "engine/core/Scene.h"
#include "game/app/TargetScenes.h"

namespace eng {
class Timeline;
}

// Every switch between screens goes through this scene: it shows the loading layout still,
// waits 0.5 s (3.9 s on the start-up path), then makes the target scene and fades to it over
// 0.5 s. The target is made on the frame after the wait, while the loading layout shows.
class LoadingLayer : public eng::Scene {
public:
    static constexpr int kStartUpMode = 2;
    static constexpr float kWait = 0.5f;
    static constexpr float kStartUpWait = 3.9f;
    static constexpr float kFade = 0.5f;
    static constexpr int kStillFrame = 150;

    // True only when the map follows the start-up loading scene; the map reads and clears it.
    static bool bComputerEnterAd;

    // Start-up passes mode 2 with the map; every other caller mode 0.
    static LoadingLayer* createWithTargetScene(TargetScenes target, int mode);
    using eng::Scene::init;
    bool init(TargetScenes target, int mode);

    void update(float dt) override;

    TargetScenes getTarget() const { return target_; }
    float getWait() const { return wait_; }
    eng::Node* getLayout() const { return layout_; }
    // The scene of a target, made now; null for a target without one.
    static eng::Scene* createTargetScene(TargetScenes target);

private:
    void showLayout();
    void chooseBackground();

    TargetScenes target_ = kTargetMap;
    float wait_ = kWait;
    eng::Node* layout_ = nullptr;
};

#pragma once
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"

namespace eng {

class LayerColor;

// Replaces the running scene by fading to a colour over the first half of the duration and
// from it to the new scene over the second half. Pass it to Director::replaceScene; the new
// scene is running (its schedules tick) from the start of the fade and becomes the director's
// scene when the fade ends.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B(0, 0, 0));
    using Scene::init;
    bool init(float duration, Scene* scene, const Color3B& color);

    Scene* getInScene() const { return inScene_.get(); }
    float getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    void finish();

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    LayerColor* veil_ = nullptr;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace eng

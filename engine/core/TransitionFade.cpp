/*
 * Runs the fade as a scene of its own that draws the old or the new scene under a coloured veil.
 * onEnter() starts the new scene, update() moves the veil's opacity, and finish() hands the new
 * scene to the director.
 */
#include "engine/core/TransitionFade.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return makeRef<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!scene || !Scene::init()) {
        return false;
    }
    inScene_ = scene;
    // The outgoing scene is the one running at creation, not at the time the transition is
    // entered.
    outScene_ = Director::getInstance()->getRunningScene();
    duration_ = std::max(duration, 0.0f);
    veil_ = LayerColor::create(Color4B(color.r, color.g, color.b, 255));
    veil_->setOpacity(0);
    addChild(veil_);
    return true;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    if (!inScene_->isRunning()) {
        inScene_->onEnter();
    }
    scheduleUpdate();
}

// Replaced before the fade ended: the new scene never arrives, so it leaves again.
void TransitionFade::onExit() {
    if (!finished_ && inScene_->isRunning()) {
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
        inScene_->cleanup();
    }
    outScene_.reset();
    Scene::onExit();
}

void TransitionFade::update(float dt) {
    if (finished_) {
        return;
    }
    elapsed_ += dt;
    float half = duration_ / 2;
    float veil = 1.0f;
    if (half > 0) {
        // With a duration of 2, both 0.5 and 1.5 seconds give 0.5, an opacity of 128. A zero
        // duration keeps the veil full and finishes on the first update.
        veil = elapsed_ < half ? elapsed_ / half : 1.0f - (elapsed_ - half) / half;
    }
    veil_->setOpacity(static_cast<uint8_t>(std::clamp(veil, 0.0f, 1.0f) * 255 + 0.5f));
    if (elapsed_ >= duration_) {
        finish();
    }
}

void TransitionFade::finish() {
    // Set before the scene is replaced, so that an onExit() reached from there does not shut down
    // the new scene.
    finished_ = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(inScene_.get());
    inScene_->onEnterTransitionDidFinish();
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // The scenes swap at the halfway point, where the veil is at its strongest and hides the cut.
    Scene* shown = elapsed_ < duration_ / 2 ? outScene_.get() : inScene_.get();
    if (shown) {
        shown->visit(renderer, parentTransform);
    }
    Scene::visit(renderer, parentTransform);
}

}  // namespace eng

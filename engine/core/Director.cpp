/*
 * Creates the single director on demand, switches scenes and runs the steps of a frame in a fixed
 * order. replaceScene only parks a scene in nextScene_; mainLoop applies it before anything else,
 * so the caller's scene isn't torn down beneath it. Scheduler, actions and total time share one
 * step value, which is zero while paused.
 */
#include "engine/core/Director.h"

#include "engine/core/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
Director* gDirector = nullptr;
}

Director* Director::getInstance() {
    if (!gDirector) gDirector = new Director();
    return gDirector;
}

bool Director::hasInstance() { return gDirector != nullptr; }

void Director::destroyInstance() {
    if (!gDirector) return;
    // gDirector stays set until the delete is done: objects that go away here may call
    // getInstance(), which would otherwise build a second director.
    Director* d = gDirector;
    if (d->runningScene_) d->tearDown(d->runningScene_.get());
    d->runningScene_.reset();
    d->nextScene_.reset();
    AutoreleasePool::current().drain();
    delete d;
    gDirector = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      renderer_(std::make_unique<Renderer>()) {}

Director::~Director() {
    // Nodes still alive may reach back into the director while they go.
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
}

void Director::setDesignResolutionSize(float width, float height) { designSize_ = Size(width, height); }

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    // Null brings back the plain Renderer, so renderer_ stays non-null for drawScene.
    renderer_ = renderer ? std::move(renderer) : std::make_unique<Renderer>();
}

void Director::runWithScene(Scene* scene) {
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    nextScene_ = scene;
    applyPendingScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // A second call before the next frame overwrites the first.
    nextScene_ = scene;
}

void Director::tearDown(Scene* scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
}

void Director::applyPendingScene() {
    if (!nextScene_) return;
    RefPtr<Scene> next = nextScene_;
    // Emptied before the scene callbacks run, so a replaceScene made from onEnter survives until
    // the next frame.
    nextScene_.reset();
    RefPtr<Scene> old = runningScene_;
    runningScene_ = next;
    // The local reference keeps the outgoing scene alive through its exit calls. Replacing a scene
    // by itself tears nothing down.
    if (old && old != next) tearDown(old.get());
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

int Director::addFrameHook(std::function<void()> hook) {
    frameHooks_.emplace_back(nextHookId_, std::move(hook));
    return nextHookId_++;
}

void Director::removeFrameHook(int id) {
    for (auto it = frameHooks_.begin(); it != frameHooks_.end(); ++it) {
        if (it->first == id) {
            frameHooks_.erase(it);
            return;
        }
    }
}

void Director::mainLoop(float dt) {
    if (!animating_) return;
    applyPendingScene();
    float step = paused_ ? 0.0f : dt;
    deltaTime_ = step;
    // HTTP completions run here, on the main thread.
    HttpClient::getInstance().pump();
    // A copy, so hooks may add or remove hooks; one removed during this pass still runs this
    // frame.
    auto hooks = frameHooks_;
    for (auto& hook : hooks) hook.second();
    scheduler_->update(step);
    // Actions follow the scheduler's time scale: a step of 0.02 at scale 0.5 advances them by
    // 0.01.
    actionManager_->update(step * scheduler_->getTimeScale());
    drawScene();
    AutoreleasePool::current().drain();
    ++totalFrames_;
    // Paused frames are counted above but add no time here.
    totalTime_ += step;
}

void Director::drawScene() {
    if (!renderer_->drawsPixels() || !runningScene_) return;
    renderer_->beginFrame(Color4B(0, 0, 0, 255));
    runningScene_->visit(*renderer_, AffineTransform::IDENTITY);
    renderer_->endFrame();
}

}  // namespace eng

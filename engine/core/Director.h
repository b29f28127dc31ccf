#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// Owns the running scene and the frame loop. One frame (`mainLoop`): apply a pending scene
// change, pump HTTP replies, run the frame hooks, the scheduler, the actions, draw, and drain
// the autorelease pool.
class Director {
public:
    static Director* getInstance();
    static bool hasInstance();
    // Tears everything down (tests start each case from a fresh director).
    static void destroyInstance();

    void runWithScene(Scene* scene);
    // Takes effect at the next frame boundary, whoever asks (a touch handler, an action).
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    Scene* getNextScene() const { return nextScene_.get(); }
    void end() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    void mainLoop(float dt);
    void drawScene();

    // The frame loop: stopped while the app is in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Paused: frames still draw, but no time passes for schedules and actions.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    float getDeltaTime() const { return deltaTime_; }
    unsigned long long getTotalFrames() const { return totalFrames_; }
    double getTotalTime() const { return totalTime_; }

    // Design canvas (exact fit: the whole canvas is always visible).
    void setDesignResolutionSize(float width, float height);
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    void setFrameSize(float width, float height) { frameSize_ = Size(width, height); }
    Size getFrameSize() const { return frameSize_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return renderer_.get(); }

    // Called at the start of every frame (after a scene change), e.g. to pump HTTP replies.
    int addFrameHook(std::function<void()> hook);
    void removeFrameHook(int id);

    ~Director();

private:
    Director();
    void applyPendingScene();
    void tearDown(Scene* scene);

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::pair<int, std::function<void()>>> frameHooks_;
    int nextHookId_ = 1;
    bool animating_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    float animationInterval_ = 1.0f / 60;
    float deltaTime_ = 0;
    unsigned long long totalFrames_ = 0;
    double totalTime_ = 0;
    Size designSize_{720, 1280};
    Size frameSize_{720, 1280};
};

}  // namespace eng

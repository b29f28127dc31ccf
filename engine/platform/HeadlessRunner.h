#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"

namespace eng {

// Drives the Director without a window: fixed 1/60 s frames, explicit time, injected input.
class HeadlessRunner {
public:
    explicit HeadlessRunner(float frameSeconds = 1.0f / 60);

    void stepFrame();
    void runFrames(int frames);
    // Steps whole frames until at least `seconds` of simulated time have passed.
    void advance(double seconds);
    double getElapsed() const { return elapsed_; }
    float getFrameSeconds() const { return frameSeconds_; }

    void touchDown(const Vec2& designPoint);
    void touchMove(const Vec2& designPoint);
    void touchUp(const Vec2& designPoint);
    // Down and up at one point, with a frame between.
    void tap(const Vec2& designPoint);
    void pressBack();

private:
    float frameSeconds_;
    double elapsed_ = 0;
    double owed_ = 0;
};

}  // namespace eng

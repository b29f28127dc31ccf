/*
 * Drives the Director frame by frame and passes touches and the back key straight to its event
 * dispatcher, between frames.
 */
#include "engine/platform/HeadlessRunner.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace eng {

HeadlessRunner::HeadlessRunner(float frameSeconds) : frameSeconds_(frameSeconds) {}

void HeadlessRunner::stepFrame() {
    Director::getInstance()->mainLoop(frameSeconds_);
    elapsed_ += frameSeconds_;
}

void HeadlessRunner::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) stepFrame();
}

// Overshoot is carried over as a negative debt. With 1/60 s frames, advance(0.02) runs two frames
// and leaves about -0.0133, so a following advance(0.01) runs none.
void HeadlessRunner::advance(double seconds) {
    owed_ += seconds;
    // The margin keeps rounding residue from costing an extra frame; frameSeconds_ must be
    // positive for the loop to end.
    while (owed_ > 1e-9) {
        stepFrame();
        owed_ -= frameSeconds_;
    }
}

void HeadlessRunner::touchDown(const Vec2& p) { Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(p); }
void HeadlessRunner::touchMove(const Vec2& p) { Director::getInstance()->getEventDispatcher()->dispatchTouchMoved(p); }
void HeadlessRunner::touchUp(const Vec2& p) { Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(p); }

void HeadlessRunner::tap(const Vec2& p) {
    touchDown(p);
    stepFrame();
    touchUp(p);
}

void HeadlessRunner::pressBack() {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    d->dispatchKeyPressed(KeyCode::Back);
    d->dispatchKeyReleased(KeyCode::Back);
}

}  // namespace eng

/*
 * Tracks an action's target and turns frame times into progress. Starting an action resets its
 * progress, so it can be run again; each step then calls update, and isDone tells when to stop
 * stepping.
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

// originalTarget_ is kept; only the current target is dropped.
void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    // A zero length would divide by zero; such an action completes on its first step.
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    // The first step ignores dt and reports 0, so time before the start is not counted. A 1 s
    // action stepped by 0.5 reports 0, 0.5 and 1.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    update(t);
}

// The firstTick_ test keeps a zero-length action from counting as done before update has run once.
bool ActionInterval::isDone() const { return elapsed_ >= duration_ && !firstTick_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    done_ = true;
    update(1.0f);
}

}  // namespace eng

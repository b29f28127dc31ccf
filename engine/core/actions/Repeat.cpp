/*
 * Plays an inner action a fixed number of times as one timed action. update() turns overall
 * progress into a round and a position in it, starting and stopping the inner action around each
 * round. done_ and innerStarted_ hold the place between updates and are reset on each start.
 */
#include "engine/core/actions/Repeat.h"

#include "engine/platform/Log.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return makeRef<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * float(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerStarted_ = false;
}

void Repeat::update(float t) {
    float now = t * duration_;
    float length = inner_->getDuration();
    // Loops because one update may span several rounds. With 3 rounds of 1 s, a first update at t
    // = 0.5 means 1.5 s: round 0 is finished and stopped, then round 1 starts and gets 0.5.
    while (target_ && done_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        float roundStart = length * float(done_);
        // Progress 1 finishes the remaining rounds whatever the rounding of now. A zero length
        // skips the division, so its rounds all run in one update.
        if (t < 1.0f && length > 0 && now < roundStart + length) {
            inner_->update((now - roundStart) / length);
            return;
        }
        inner_->update(1.0f);
        if (!target_) return;  // the inner action stopped this one
        // Cleared before the call, so that a stop() arriving during it would not stop the inner
        // action twice.
        innerStarted_ = false;
        inner_->stop();
        ++done_;
    }
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    auto* copy = dynamic_cast<FiniteTimeAction*>(inner_->clone());
    return copy ? create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    // A null reverse stays null through the cast, so an irreversible inner action makes the repeat
    // irreversible.
    auto* reversed = dynamic_cast<FiniteTimeAction*>(inner_->reverse());
    return reversed ? create(reversed, times_) : nullptr;
}

}  // namespace eng

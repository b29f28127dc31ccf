/*
 * Wraps one action and passes every call on to it, scaling only the time step. It works on step
 * rather than on progress, so the wrapped action needs no known duration.
 */
#include "engine/core/actions/Speed.h"

#include "engine/platform/Log.h"

namespace eng {

Speed* Speed::create(Action* action, float speed) { return makeRef<Speed>(action, speed); }

bool Speed::init(Action* action, float speed) {
    // The other methods use inner_ unchecked, so a null action must be refused here.
    if (!action) {
        log("Speed: no action to run");
        return false;
    }
    inner_ = action;
    setSpeed(speed);
    return true;
}

void Speed::setSpeed(float speed) {
    if (speed < 0) {
        // Time cannot run backwards for an action; stand still instead.
        log("Speed: negative speed %g taken as 0", double(speed));
        speed = 0;
    }
    speed_ = speed;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

// At speed 2 a step of 0.25 s reaches the inner action as 0.5 s; at speed 0 it gets steps of no
// length.
void Speed::step(float dt) { inner_->step(dt * speed_); }

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

Speed* Speed::clone() const {
    Action* copy = inner_->clone();
    return copy ? create(copy, speed_) : nullptr;
}

Speed* Speed::reverse() const {
    Action* reversed = inner_->reverse();
    return reversed ? create(reversed, speed_) : nullptr;
}

}  // namespace eng

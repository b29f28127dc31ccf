/*
 * Restarts an inner interval action whenever it finishes, and never reports itself done. step()
 * drives the inner action by its own clock and carries the surplus time over into fresh rounds.
 * target_ is tested again after inner steps, because a callback run by them may stop this action.
 */
#include "engine/core/actions/RepeatForever.h"

#include "engine/platform/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) { return makeRef<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::restart() {
    inner_->stop();
    inner_->startWithTarget(target_);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // With a 1 s action, a first step of 2.5 s leaves 1.5 over, the next round leaves 0.5, and the
    // third takes that and goes on.
    for (int round = 0; target_ && inner_->isDone() && round < kMaxRoundsPerStep; ++round) {
        // Must be read before restart(), which begins the inner action anew.
        float over = inner_->getElapsed() - inner_->getDuration();
        restart();
        // A zero-length action runs once per step: its next round is the next step's.
        if (inner_->getDuration() <= 0) return;
        inner_->step(0);  // the round's first tick, at its start
        // With nothing left over, the new round already stands at its start.
        if (over <= 0 || !target_) return;
        inner_->step(over);
    }
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    auto* copy = dynamic_cast<ActionInterval*>(inner_->clone());
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    auto* reversed = dynamic_cast<ActionInterval*>(inner_->reverse());
    return reversed ? create(reversed) : nullptr;
}

}  // namespace eng

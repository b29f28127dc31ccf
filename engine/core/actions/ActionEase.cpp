/*
 * Wraps a timed action of the same duration and forwards start, progress and stop to it, with the
 * progress bent by ease().
 */
#include "engine/core/actions/ActionEase.h"

#include "engine/platform/Log.h"

namespace eng {

bool ActionEase::init(ActionInterval* action) {
    if (!action) {
        log("ease: no action to ease");
        return false;
    }
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    // 0 and 1 bypass the curve, so rounding in ease() cannot shift the ends.
    if (target_) inner_->update(t == 0.0f || t == 1.0f ? t : ease(t));
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The cast passes null through, so an inner action without a reverse gives null, which init()
// refuses.
ActionInterval* ActionEase::reversedInner() const { return dynamic_cast<ActionInterval*>(inner_->reverse()); }

ActionInterval* ActionEase::clonedInner() const { return dynamic_cast<ActionInterval*>(inner_->clone()); }

}  // namespace eng

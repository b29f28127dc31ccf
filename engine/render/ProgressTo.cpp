/*
 * Interpolates linearly from the percentage found at start to a fixed goal, so a clone needs just
 * the duration and goal.
 */
#include "engine/render/ProgressTo.h"

#include "engine/render/ProgressTimer.h"

namespace eng {

ProgressTo* ProgressTo::create(float duration, float percent) { return makeRef<ProgressTo>(duration, percent); }

bool ProgressTo::init(float duration, float percent) {
    to_ = percent;
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    from_ = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    // The last step assigns the goal itself, free of rounding; from 20 to 80, t = 0.25 gives 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

}  // namespace eng

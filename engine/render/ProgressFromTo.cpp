/*
 * Moves a progress timer's percentage in a straight line between two values, checking the target's
 * type at each update.
 */
#include "engine/render/ProgressFromTo.h"

#include "engine/render/ProgressTimer.h"

namespace eng {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return makeRef<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.5 gives 50. At the end to_ is used directly, so rounding cannot miss
    // it.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

}  // namespace eng

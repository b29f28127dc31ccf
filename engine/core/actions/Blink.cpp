/*
 * Switches a node between hidden and shown as progress advances, then restores the visibility it
 * had at the start.
 */
#include "engine/core/actions/Blink.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace eng {

Blink* Blink::create(float duration, int times) { return makeRef<Blink>(duration, times); }

bool Blink::init(float duration, int times) {
    // update() divides by this count.
    if (times < 1) {
        log("Blink: %d blinks; at least one is needed", times);
        return false;
    }
    times_ = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originallyVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    // At the very end the remainder can be 0, which would leave the node hidden.
    if (t == 1.0f) {
        target_->setVisible(originallyVisible_);
        return;
    }
    float slice = 1.0f / float(times_);
    // Two blinks make slices of 0.5: hidden at 0.1, shown at 0.3.
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

Blink* Blink::clone() const { return create(duration_, times_); }

}  // namespace eng

/*
 * Wraps interval actions with power curves whose exponent is chosen at run time. The shared init()
 * checks and stores the rate, and each class's ease() passes it to its own easing function.
 * Reversing swaps EaseIn and EaseOut but keeps EaseInOut, with the rate unchanged.
 */
#include "engine/core/actions/EaseRate.h"

#include "engine/core/actions/Easing.h"
#include "engine/platform/Log.h"

namespace eng {

bool EaseRateAction::init(ActionInterval* action, float rate) {
    // Written as a negated test so that NaN is refused along with zero and negative rates. EaseOut
    // divides by the rate, so zero must not get through.
    if (!(rate > 0)) {
        log("ease: rate %g must be above 0", double(rate));
        return false;
    }
    rate_ = rate;
    return ActionEase::init(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return makeRef<EaseIn>(action, rate); }
float EaseIn::ease(float t) const { return easing::rateIn(t, rate_); }

EaseIn* EaseIn::clone() const {
    ActionInterval* inner = clonedInner();
    return inner ? create(inner, rate_) : nullptr;
}

EaseRateAction* EaseIn::reverse() const {
    ActionInterval* inner = reversedInner();
    // The rate is passed on as it is, not inverted: EaseOut takes 1/rate itself.
    return inner ? EaseOut::create(inner, rate_) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return makeRef<EaseOut>(action, rate); }
float EaseOut::ease(float t) const { return easing::rateOut(t, rate_); }

EaseOut* EaseOut::clone() const {
    ActionInterval* inner = clonedInner();
    return inner ? create(inner, rate_) : nullptr;
}

EaseRateAction* EaseOut::reverse() const {
    ActionInterval* inner = reversedInner();
    // An inner action with no reverse, such as a MoveTo, leaves this one with none either.
    return inner ? EaseIn::create(inner, rate_) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return makeRef<EaseInOut>(action, rate); }
float EaseInOut::ease(float t) const { return easing::rateInOut(t, rate_); }

EaseInOut* EaseInOut::clone() const {
    ActionInterval* inner = clonedInner();
    return inner ? create(inner, rate_) : nullptr;
}

EaseInOut* EaseInOut::reverse() const {
    ActionInterval* inner = reversedInner();
    return inner ? create(inner, rate_) : nullptr;
}

}  // namespace eng

/*
 * Wraps an interval action with a springing curve, like the other curve actions but with a period
 * stored per object. The period is settled in init() and carried through clone() and reverse(), so
 * copies swing at the same pace.
 */
#pragma once
#include "engine/core/actions/ActionEase.h"
#include "engine/core/actions/Easing.h"

namespace eng {

// The elastic easings (EaseElasticIn, ...), springing with the given period (in units of the
// action's length; 0.3 by default).
template <EaseCurve Curve>
class EaseElasticAction : public ActionEase {
    // These are the curves for which easing::apply() uses the period. mirror() stays within the
    // same triple, so the type made by reverse() passes this check too.
    static_assert(Curve == EaseCurve::ElasticIn || Curve == EaseCurve::ElasticOut || Curve == EaseCurve::ElasticInOut);

public:
    static EaseElasticAction* create(ActionInterval* action, float period = easing::kDefaultElasticPeriod) {
        return makeRef<EaseElasticAction>(action, period);
    }
    bool init(ActionInterval* action, float period) {
        // Zero, negative and NaN periods fall back to the default, as the curve divides by the
        // period.
        period_ = period > 0 ? period : easing::kDefaultElasticPeriod;
        return ActionEase::init(action);
    }
    float getPeriod() const { return period_; }

    EaseElasticAction* clone() const override {
        ActionInterval* inner = clonedInner();
        return inner ? create(inner, period_) : nullptr;
    }
    ActionEase* reverse() const override {
        ActionInterval* inner = reversedInner();
        // The same period is right here because elasticIn is elasticOut turned around, with an
        // equal period on both sides.
        return inner ? EaseElasticAction<easing::mirror(Curve)>::create(inner, period_) : nullptr;
    }

protected:
    float ease(float t) const override { return easing::apply(Curve, t, period_); }

private:
    float period_ = easing::kDefaultElasticPeriod;
};

using EaseElasticIn = EaseElasticAction<EaseCurve::ElasticIn>;
using EaseElasticOut = EaseElasticAction<EaseCurve::ElasticOut>;
using EaseElasticInOut = EaseElasticAction<EaseCurve::ElasticInOut>;

}  // namespace eng

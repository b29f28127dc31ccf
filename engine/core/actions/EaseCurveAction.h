/*
 * Wraps an interval action so that its progress passes through a curve fixed at compile time.
 * ease() hands the progress to easing::apply(), while clone() and reverse() first get a new inner
 * action and then wrap it again. Since the curve is a template argument, each one is a distinct
 * type and no curve field is stored.
 */
#pragma once
#include "engine/core/actions/ActionEase.h"
#include "engine/core/actions/Easing.h"

namespace eng {

// One easing action per named curve (EaseSineIn, EaseBounceOut, ...); the reverse runs the
// reversed inner action with the mirrored curve.
template <EaseCurve Curve>
class EaseCurveAction : public ActionEase {
public:
    static EaseCurveAction* create(ActionInterval* action) { return makeRef<EaseCurveAction>(action); }

    EaseCurveAction* clone() const override {
        ActionInterval* inner = clonedInner();
        // No inner copy means no wrapper: null is handed on to the caller.
        return inner ? create(inner) : nullptr;
    }
    // Returns the common base because the mirrored curve is usually a different class, for example
    // EaseCurveAction<SineIn> gives EaseCurveAction<SineOut>.
    ActionEase* reverse() const override {
        ActionInterval* inner = reversedInner();
        // mirror() runs at compile time and relies on the enum listing its curves in In, Out,
        // InOut triples. SineIn is 0 and becomes 1, SineOut; an InOut curve maps to itself.
        return inner ? EaseCurveAction<easing::mirror(Curve)>::create(inner) : nullptr;
    }

protected:
    float ease(float t) const override { return easing::apply(Curve, t); }
};

using EaseSineIn = EaseCurveAction<EaseCurve::SineIn>;
using EaseSineOut = EaseCurveAction<EaseCurve::SineOut>;
using EaseSineInOut = EaseCurveAction<EaseCurve::SineInOut>;
using EaseQuadraticIn = EaseCurveAction<EaseCurve::QuadraticIn>;
using EaseQuadraticOut = EaseCurveAction<EaseCurve::QuadraticOut>;
using EaseQuadraticInOut = EaseCurveAction<EaseCurve::QuadraticInOut>;
using EaseCubicIn = EaseCurveAction<EaseCurve::CubicIn>;
using EaseCubicOut = EaseCurveAction<EaseCurve::CubicOut>;
using EaseCubicInOut = EaseCurveAction<EaseCurve::CubicInOut>;
using EaseQuarticIn = EaseCurveAction<EaseCurve::QuarticIn>;
using EaseQuarticOut = EaseCurveAction<EaseCurve::QuarticOut>;
using EaseQuarticInOut = EaseCurveAction<EaseCurve::QuarticInOut>;
using EaseExponentialIn = EaseCurveAction<EaseCurve::ExponentialIn>;
using EaseExponentialOut = EaseCurveAction<EaseCurve::ExponentialOut>;
using EaseExponentialInOut = EaseCurveAction<EaseCurve::ExponentialInOut>;
using EaseBackIn = EaseCurveAction<EaseCurve::BackIn>;
using EaseBackOut = EaseCurveAction<EaseCurve::BackOut>;
using EaseBackInOut = EaseCurveAction<EaseCurve::BackInOut>;
using EaseBounceIn = EaseCurveAction<EaseCurve::BounceIn>;
using EaseBounceOut = EaseCurveAction<EaseCurve::BounceOut>;
using EaseBounceInOut = EaseCurveAction<EaseCurve::BounceInOut>;

}  // namespace eng

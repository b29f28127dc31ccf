#pragma once

namespace eng {

// The named easing curves: each maps progress 0..1 to eased progress, exactly 0 at 0 and
// exactly 1 at 1 (back and elastic overshoot in between).
enum class EaseCurve {
    SineIn, SineOut, SineInOut,
    QuadraticIn, QuadraticOut, QuadraticInOut,
    CubicIn, CubicOut, CubicInOut,
    QuarticIn, QuarticOut, QuarticInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

namespace easing {

constexpr float kDefaultElasticPeriod = 0.3f;

// `param` is the period for the elastic curves and unused by the others.
float apply(EaseCurve curve, float t, float param = kDefaultElasticPeriod);
// The curve that plays the same motion backwards in time: in <-> out, in-out stays.
constexpr EaseCurve mirror(EaseCurve curve) {
    int c = static_cast<int>(curve);
    int family = c / 3 * 3;
    switch (c - family) {
        case 0: return static_cast<EaseCurve>(family + 1);
        case 1: return static_cast<EaseCurve>(family);
        default: return curve;
    }
}

// The rate curves: t^rate, t^(1/rate), and t^rate mirrored around the middle.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

}  // namespace easing
}  // namespace eng

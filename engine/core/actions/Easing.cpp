/*
 * Turns linear progress into eased progress with pure functions that share no state. apply()
 * serves the named curves: it settles the end points and the period, then curveValue() picks the
 * formula. The rate functions stand apart and take their exponent from the caller. Many curves
 * derive from one partner, an out form being its in form turned around (1 - f(1 - t)) or the other
 * way about, so changing one formula changes its relatives too.
 */
#include "engine/core/actions/Easing.h"

#include <cmath>

namespace eng::easing {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// The exponents passed to these three are 2, 3 and 4. With whole exponents std::pow stays finite
// for a negative base, so progress outside 0..1 needs no special care here.
float powerIn(float t, float p) { return std::pow(t, p); }
float powerOut(float t, float p) { return 1.0f - std::pow(1.0f - t, p); }
float powerInOut(float t, float p) {
    // Each half is the in curve at double speed and half height, the second one turned around.
    // With p = 2, 0.25 gives 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, p) : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, p);
}

float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return 0.5f * (1.0f - std::cos(t * kPi)); }

// At t = 0 this is 2^-10, about 0.001 and not 0, which is why apply() handles the ends itself.
float expoIn(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float expoOut(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }
float expoInOut(float t) { return t < 0.5f ? 0.5f * expoIn(2.0f * t) : 0.5f + 0.5f * expoOut(2.0f * t - 1.0f); }

// Dips below 0 before rising: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088. The
// lowest point is about -0.1.
float backIn(float t) { return t * t * ((kBack + 1) * t - kBack); }
float backOut(float t) { return 1.0f - backIn(1.0f - t); }
float backInOut(float t) {
    // Each half is scaled by 0.5, which would halve the overshoot as well. The larger factor makes
    // the unscaled dip about 0.2, so it stays near 0.1 after scaling.
    const float s = kBack * 1.525f;
    auto in = [s](float u) { return u * u * ((s + 1) * u - s); };
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

float elasticOut(float t, float period) {
    // A quarter period of shift puts the sine at -1 when t = 0, so the sum starts at 0. From there
    // the swing around 1 dies away by 2^(-10t).
    float shift = period / 4;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2 * kPi / period) + 1.0f;
}
float elasticIn(float t, float period) { return 1.0f - elasticOut(1.0f - t, period); }
float elasticInOut(float t, float period) {
    return t < 0.5f ? 0.5f * elasticIn(2.0f * t, period) : 0.5f + 0.5f * elasticOut(2.0f * t - 1.0f, period);
}

float bounceOut(float t) {
    // k equals d * d, so the first parabola reaches 1 exactly at t = 1/d. Each later arc is
    // centred on its own low point (0.75, 0.9375, 0.984375) and meets its neighbours at 1; at t =
    // 2/d the second gives 0.25 + 0.75.
    const float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return k * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return k * t * t + 0.9375f; }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float bounceInOut(float t) { return t < 0.5f ? 0.5f * bounceIn(2.0f * t) : 0.5f + 0.5f * bounceOut(2.0f * t - 1.0f); }

float curveValue(EaseCurve curve, float t, float period) {
    switch (curve) {
        case EaseCurve::SineIn: return sineIn(t);
        case EaseCurve::SineOut: return sineOut(t);
        case EaseCurve::SineInOut: return sineInOut(t);
        case EaseCurve::QuadraticIn: return powerIn(t, 2);
        case EaseCurve::QuadraticOut: return powerOut(t, 2);
        case EaseCurve::QuadraticInOut: return powerInOut(t, 2);
        case EaseCurve::CubicIn: return powerIn(t, 3);
        case EaseCurve::CubicOut: return powerOut(t, 3);
        case EaseCurve::CubicInOut: return powerInOut(t, 3);
        case EaseCurve::QuarticIn: return powerIn(t, 4);
        case EaseCurve::QuarticOut: return powerOut(t, 4);
        case EaseCurve::QuarticInOut: return powerInOut(t, 4);
        case EaseCurve::ExponentialIn: return expoIn(t);
        case EaseCurve::ExponentialOut: return expoOut(t);
        case EaseCurve::ExponentialInOut: return expoInOut(t);
        case EaseCurve::BackIn: return backIn(t);
        case EaseCurve::BackOut: return backOut(t);
        case EaseCurve::BackInOut: return backInOut(t);
        case EaseCurve::ElasticIn: return elasticIn(t, period);
        case EaseCurve::ElasticOut: return elasticOut(t, period);
        case EaseCurve::ElasticInOut: return elasticInOut(t, period);
        case EaseCurve::BounceIn: return bounceIn(t);
        case EaseCurve::BounceOut: return bounceOut(t);
        case EaseCurve::BounceInOut: return bounceInOut(t);
    }
    // Reached only for a value outside the enum, which then runs linearly.
    return t;
}
}  // namespace

float apply(EaseCurve curve, float t, float param) {
    // The formulas only come near 0 and 1 at the ends; the ends themselves are exact.
    if (t == 0.0f || t == 1.0f) return t;
    // Keeps a zero period out of the division in elasticOut().
    if (param <= 0) param = kDefaultElasticPeriod;
    return curveValue(curve, t, param);
}

// A fractional power of a value pushed below 0 by an outer overshoot would be NaN.
static float signedPow(float x, float p) { return std::copysign(std::pow(std::fabs(x), p), x); }

float rateIn(float t, float rate) { return t == 0.0f || t == 1.0f ? t : signedPow(t, rate); }

// The inverse function of rateIn: at rate 2, 0.25 becomes 0.5, and rateIn turns 0.5 back into
// 0.25. The rate must not be 0.
float rateOut(float t, float rate) { return t == 0.0f || t == 1.0f ? t : signedPow(t, 1.0f / rate); }

float rateInOut(float t, float rate) {
    if (t == 0.0f || t == 1.0f) return t;
    // Past the end the second base turns negative and the sign carries the overshoot on: at rate
    // 2, t = 1.5 gives 1 - 0.5 * -1 = 1.5.
    return t < 0.5f ? 0.5f * signedPow(2.0f * t, rate) : 1.0f - 0.5f * signedPow(2.0f - 2.0f * t, rate);
}

}  // namespace eng::easing

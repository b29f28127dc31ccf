/*
 * Maps linear progress through a segment to eased progress, and layout names to ease values. Each
 * curve gives 0 at 0 and 1 at 1, apart from float rounding, so a segment meets the values of both
 * its keys.
 */
#include "engine/ui/TimelineEasing.h"

#include <cmath>
#include <utility>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

const std::pair<const char*, TimelineEase> kNames[] = {
    {"linear", TimelineEase::Linear},     {"constant", TimelineEase::Constant},
    {"quadIn", TimelineEase::QuadIn},     {"quadOut", TimelineEase::QuadOut},
    {"quadInOut", TimelineEase::QuadInOut}, {"cubicIn", TimelineEase::CubicIn},
    {"cubicOut", TimelineEase::CubicOut}, {"cubicInOut", TimelineEase::CubicInOut},
    {"sineIn", TimelineEase::SineIn},     {"sineOut", TimelineEase::SineOut},
    {"sineInOut", TimelineEase::SineInOut}, {"backOut", TimelineEase::BackOut},
};

// Two mirrored halves that meet at 0.5: 0.25 gives 0.0625 and 0.75 gives 0.9375.
float cubicInOut(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    float u = 2 * t - 2;
    return 0.5f * u * u * u + 1;
}

}  // namespace

float TimelineEasing::apply(TimelineEase ease, float t) {
    switch (ease) {
        case TimelineEase::Linear: return t;
        case TimelineEase::Constant: return t >= 1 ? 1.0f : 0.0f;
        case TimelineEase::QuadIn: return t * t;
        case TimelineEase::QuadOut: return t * (2 - t);
        case TimelineEase::QuadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case TimelineEase::CubicIn: return t * t * t;
        case TimelineEase::CubicOut: { float u = t - 1; return u * u * u + 1; }
        case TimelineEase::CubicInOut: return cubicInOut(t);
        case TimelineEase::SineIn: return 1 - std::cos(t * kPi / 2);
        case TimelineEase::SineOut: return std::sin(t * kPi / 2);
        case TimelineEase::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
        // Overshoots to about 1.10 near t = 0.58 and then settles at 1, so callers must accept
        // results above 1.
        case TimelineEase::BackOut: {
            const float s = 1.70158f;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    // Each enumerator returns above; any other value cast to the enum falls back to linear.
    return t;
}

// The match is exact and case-sensitive. An unknown name leaves ease untouched, so the caller can
// preset a default.
bool TimelineEasing::fromName(const std::string& name, TimelineEase& ease) {
    for (const auto& [text, value] : kNames) {
        if (name == text) {
            ease = value;
            return true;
        }
    }
    return false;
}

}  // namespace eng

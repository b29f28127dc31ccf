#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace eng::interpolate {

// Progress 1 lands exactly on the end value (a + (b - a) can miss it by a rounding step);
// anything else, also an eased overshoot beyond 0..1, is interpolated.
inline float value(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }

inline Vec2 point(const Vec2& from, const Vec2& to, float t) {
    return t == 1.0f ? to : from + (to - from) * t;
}

inline uint8_t byte(float from, float to, float t) {
    float v = std::round(value(from, to, t));
    return uint8_t(std::clamp(v, 0.0f, 255.0f));
}

inline Color3B color(const Color3B& from, const Color3B& to, float t) {
    return Color3B(byte(from.r, to.r, t), byte(from.g, to.g, t), byte(from.b, to.b, t));
}

}  // namespace eng::interpolate

#pragma once
#include <box2d/box2d.h>

#include "engine/core/Vec2.h"

namespace eng::physics_units {

// Box2D is tuned for objects of 0.1 to 10 metres; the game thinks in canvas pixels.
inline constexpr float kPixelsPerMetre = 32.0f;

inline float toMetres(float pixels) { return pixels / kPixelsPerMetre; }
inline float toPixels(float metres) { return metres * kPixelsPerMetre; }
inline b2Vec2 toMetres(const Vec2& p) { return b2Vec2(p.x / kPixelsPerMetre, p.y / kPixelsPerMetre); }
inline Vec2 toPixels(const b2Vec2& m) { return Vec2(m.x * kPixelsPerMetre, m.y * kPixelsPerMetre); }
// Density per square pixel -> per square metre.
inline float toDensityPerMetre(float perPixel) { return perPixel * kPixelsPerMetre * kPixelsPerMetre; }

}  // namespace eng::physics_units

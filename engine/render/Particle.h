#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace eng {

// One live particle. `pos` is its offset from where it was born, in the emitter's units;
// `startPos` is where the emitter was then (meaning depends on the position type).
struct Particle {
    Vec2 pos, startPos;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    double timeToLive = 0;  // double: a life of n frames ends on the n-th frame
    // gravity mode
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // radius mode
    float angle = 0, degreesPerSecond = 0;
    float radius = 0, deltaRadius = 0;
};

}  // namespace eng

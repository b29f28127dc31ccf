/*
 * Supplies the coin variant of a burst item, which falls without drag.
 */
#include "game/common/CoinEffect.h"

CoinEffect* CoinEffect::create(const eng::Vec2& position, const eng::Vec3& velocity, const eng::Vec3& rotation,
                               const eng::Vec3& spin, float life) {
    return eng::makeRef<CoinEffect>(position, velocity, rotation, spin, life);
}

// Depth 0 gives 4, the base scale, and depth 100 gives 5.
float CoinEffect::scaleAtDepth(float z) const { return static_cast<float>(4 + 0.01 * z); }

eng::Vec3 CoinEffect::fall(const eng::Vec3& velocity, float dt) const {
    return velocity + eng::Vec3(0, -700, 0) * dt;
}

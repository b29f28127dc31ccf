/*
 * Supplies the card variant of a burst item, with a random model and a fall that includes drag.
 */
#include "game/common/CardEffect.h"

#include <cstdlib>

eng::Vec3 CardEffect::gravity(0, -700, 0);

CardEffect* CardEffect::create(const eng::Vec2& position, const eng::Vec3& velocity, const eng::Vec3& rotation,
                               const eng::Vec3& spin, float life) {
    return eng::makeRef<CardEffect>(position, velocity, rotation, spin, life);
}

std::string CardEffect::modelFile() {
    static const char* const kCards[5] = {"card_8.c3b", "card_10.c3b", "card_1.c3b", "card_k.c3b", "card_joker.c3b"};
    // With RAND_MAX at 2147483647 the quotient stays below 1, so k is 0 to 4.
    int k = static_cast<int>(std::rand() / 2147483648.0 * 5);
    return kCards[k];
}

// The starting depth of 100 gives 50, equal to baseScale.
float CardEffect::scaleAtDepth(float z) const { return static_cast<float>(40 + 0.1 * z); }

eng::Vec3 CardEffect::fall(const eng::Vec3& velocity, float dt) const {
    eng::Vec3 v = velocity + gravity * dt;
    return v - v * (0.3f * dt);
}

#pragma once
#include "game/common/BurstItem.h"

// A spinning 3-D playing card thrown by a burst: one of five cards at random; falls with the
// shared card gravity and slows on every axis as it goes.
class CardEffect : public BurstItem {
public:
    static eng::Vec3 gravity;

    static CardEffect* create(const eng::Vec2& position, const eng::Vec3& velocity, const eng::Vec3& rotation,
                              const eng::Vec3& spin, float life);

protected:
    std::string modelFile() override;
    float baseScale() const override { return 50; }
    float scaleAtDepth(float z) const override;
    eng::Vec3 fall(const eng::Vec3& velocity, float dt) const override;
};

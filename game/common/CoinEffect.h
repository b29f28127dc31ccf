#pragma once
#include "game/common/BurstItem.h"

// A spinning 3-D coin thrown by a burst; falls at 700 units per second squared.
class CoinEffect : public BurstItem {
public:
    static CoinEffect* create(const eng::Vec2& position, const eng::Vec3& velocity, const eng::Vec3& rotation,
                              const eng::Vec3& spin, float life);

protected:
    std::string modelFile() override { return "sur_unmanaged.c3b"; }
    float baseScale() const override { return 4; }
    float scaleAtDepth(float z) const override;
    eng::Vec3 fall(const eng::Vec3& velocity, float dt) const override;
};

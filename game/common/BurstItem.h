#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vec3.h"

namespace eng {
class Sprite3D;
}

// One thrown 3-D object of a burst: its model flies on a ballistic path, spins at a constant
// rate, grows or shrinks with its depth, and the item removes itself when its life is over.
// CoinEffect and CardEffect differ only in model, size and how they fall.
class BurstItem : public eng::Node {
public:
    using eng::Node::init;
    bool init(const eng::Vec2& position, const eng::Vec3& velocity, const eng::Vec3& rotation,
              const eng::Vec3& spin, float life);
    void update(float dt) override;

    eng::Sprite3D* getModel() const { return model_; }
    const eng::Vec3& getVelocity() const { return velocity_; }
    float getLife() const { return life_; }

protected:
    virtual std::string modelFile() = 0;
    virtual float baseScale() const = 0;
    virtual float scaleAtDepth(float z) const = 0;
    // The velocity after a frame of dt.
    virtual eng::Vec3 fall(const eng::Vec3& velocity, float dt) const = 0;

private:
    eng::Sprite3D* model_ = nullptr;
    eng::Vec3 velocity_;
    eng::Vec3 spin_;
    float life_ = 0;
};

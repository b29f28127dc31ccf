#pragma once
#include "engine/core/Layer.h"

namespace eng {
class PhysicsWorld;
class Scene;
}  // namespace eng

// The peg-board bonus scene; so far its scene with the physics world (gravity (0, -500)) that
// the loading scene can lead to.
class GameJackpotScene : public eng::Layer {
public:
    static constexpr float kGravity = -500;

    static eng::Scene* createScene();
    bool init(eng::PhysicsWorld* world);

    eng::PhysicsWorld* getPhysicsWorld() const { return world_; }

private:
    eng::PhysicsWorld* world_ = nullptr;
};

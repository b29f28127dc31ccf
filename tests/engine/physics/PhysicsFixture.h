#pragma once
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

// A running scene with a physics world pulling at 500 px/s^2, and helpers that put bodies on
// plain nodes (anchor at the node's origin, so a node's position is its body's).
class PhysicsFixture : public EngineFixture {
protected:
    static constexpr float kGravity = 500;

    void SetUp() override {
        EngineFixture::SetUp();
        world = eng::PhysicsWorld::create(scene);
        ASSERT_NE(world, nullptr);
        world->setGravity({0, -kGravity});
    }

    eng::Node* addBody(eng::PhysicsBody* body, const eng::Vec2& position, eng::Node* parent = nullptr) {
        eng::Node* node = eng::Node::create();
        node->setPosition(position);
        body->attachTo(node);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    eng::Node* addBall(const eng::Vec2& position, float radius = 20, eng::PhysicsMaterial material = {}) {
        return addBody(eng::PhysicsBody::createCircle(radius, material), position);
    }

    // A static line across the canvas whose top surface is at `y` (the line is 2 px thick).
    eng::Node* addFloor(float y, eng::PhysicsMaterial material = {}) {
        return addBody(eng::PhysicsBody::createEdgeChain({{-400, 0}, {400, 0}}, material, 2), {360, y - 1});
    }

    static eng::PhysicsBody* bodyOf(eng::Node* node) { return eng::PhysicsBody::of(node); }

    eng::PhysicsWorld* world = nullptr;
};

/*
 * Carries a body into and out of the world along with its owner node, and lets go of it on
 * destruction at the latest.
 */
#include "engine/physics/PhysicsBodyLink.h"

#include "engine/physics/PhysicsBody.h"

namespace eng {

PhysicsBodyLink* PhysicsBodyLink::create(PhysicsBody* body) { return makeRef<PhysicsBodyLink>(body); }

bool PhysicsBodyLink::init(PhysicsBody* body) {
    if (!body || !Node::init()) return false;
    body_ = body;
    body->link_ = this;
    return true;
}

PhysicsBodyLink::~PhysicsBodyLink() { releaseBody(); }

void PhysicsBodyLink::releaseBody() {
    if (!body_) return;
    // Emptying body_ first makes a nested call return at once, while the local reference keeps the
    // body alive for the lines below.
    RefPtr<PhysicsBody> body = std::move(body_);
    body->onNodeExit();
    if (body->link_ == this) body->link_ = nullptr;
}

void PhysicsBodyLink::onEnter() {
    Node::onEnter();
    if (body_) body_->onNodeEnter();
}

void PhysicsBodyLink::onExit() {
    if (body_) body_->onNodeExit();
    Node::onExit();
}

}  // namespace eng

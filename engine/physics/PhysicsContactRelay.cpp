#include "engine/physics/PhysicsContactRelay.h"

#include "engine/physics/PhysicsBody.h"

namespace eng {
namespace {
// Null once the body has left its world (its Box2D body may outlive it until the step ends).
PhysicsBody* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}
}  // namespace

PhysicsContactRelay::Key PhysicsContactRelay::keyOf(const b2Contact& contact) {
    const b2Body* a = contact.GetFixtureA()->GetBody();
    const b2Body* b = contact.GetFixtureB()->GetBody();
    return a < b ? Key(a, b) : Key(b, a);
}

bool PhysicsContactRelay::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    PhysicsBody* a = bodyOf(fa);
    PhysicsBody* b = bodyOf(fb);
    return a && b && a->canCollideWith(*b);
}

void PhysicsContactRelay::BeginContact(b2Contact* contact) {
    PhysicsBody* a = bodyOf(contact->GetFixtureA());
    PhysicsBody* b = bodyOf(contact->GetFixtureB());
    if (!a || !b) return;
    Pair& pair = pairs_[keyOf(*contact)];  // the handler cannot end contacts: Box2D is locked
    if (++pair.touching != 1) return;
    if (a->reportsContactWith(*b)) pair.enabled = onBegin_(*a, *b);
}

void PhysicsContactRelay::EndContact(b2Contact* contact) {
    auto it = pairs_.find(keyOf(*contact));
    if (it == pairs_.end()) return;
    if (--it->second.touching <= 0) pairs_.erase(it);
}

void PhysicsContactRelay::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    (void)oldManifold;
    auto it = pairs_.find(keyOf(*contact));
    if (it != pairs_.end() && !it->second.enabled) {
        contact->SetEnabled(false);
        return;
    }
    // Materials multiply, so a dead surface (0) stops any bounce.
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    contact->SetRestitution(fa->GetRestitution() * fb->GetRestitution());
    contact->SetFriction(fa->GetFriction() * fb->GetFriction());
}

}  // namespace eng

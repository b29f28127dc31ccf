#pragma once
#include <functional>
#include <map>
#include <utility>

#include <box2d/box2d.h>

namespace eng {

class PhysicsBody;

// Box2D's callbacks for one world: filters pairs by our 32-bit masks, mixes materials,
// reports each body pair once when it starts touching (however many fixtures touch) and
// keeps a pair apart for as long as it touches when the report says so.
class PhysicsContactRelay : public b2ContactListener, public b2ContactFilter {
public:
    // Returns false to let the two bodies pass through each other.
    using BeginHandler = std::function<bool(PhysicsBody& a, PhysicsBody& b)>;

    explicit PhysicsContactRelay(BeginHandler onBegin) : onBegin_(std::move(onBegin)) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    struct Pair {
        int touching = 0;  // fixture contacts between the two bodies
        bool enabled = true;
    };
    using Key = std::pair<const b2Body*, const b2Body*>;
    static Key keyOf(const b2Contact& contact);

    std::map<Key, Pair> pairs_;
    BeginHandler onBegin_;
};

}  // namespace eng

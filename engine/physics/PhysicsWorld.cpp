/*
 * Steps Box2D in fixed slices from the scene's frame update and keeps track of the bodies taking
 * part. An added body waits in pending_ until an update that has a step to run, gets its Box2D
 * body there and moves to bodies_. Box2D's world is locked while it steps, so stepping_ sends
 * Box2D bodies to doomed_ and other changes to deferred_, and stepOnce empties both after the
 * step. Contacts come in through the relay and reach the listeners by way of reportBegin.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsBodyLink.h"
#include "engine/physics/PhysicsContactRelay.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
using namespace physics_units;

// In pixels per second squared; toMetres turns it into -98 / 32 = -3.0625 metres per second
// squared for Box2D.
constexpr Vec2 kDefaultGravity{0, -98};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Frame times are floats; a frame of exactly one step must not come out a hair short.
constexpr double kStepTolerance = 1e-6;

template <typename T>
bool eraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::create(Scene* scene) {
    if (!scene) {
        log("physics: no scene to make a world for");
        return nullptr;
    }
    // A scene that already has a world gets that one back, so a second call adds no second world.
    if (PhysicsWorld* existing = of(scene)) return existing;
    PhysicsWorld* world = makeRef<PhysicsWorld>();
    if (world) scene->addChild(world);
    return world;
}

PhysicsWorld* PhysicsWorld::of(const Node* node) {
    Scene* scene = node ? node->getScene() : nullptr;
    if (!scene) return nullptr;
    // Looks at direct children only; a world placed deeper in the tree is not found.
    for (Node* child : scene->getChildren())
        if (auto* world = dynamic_cast<PhysicsWorld*>(child)) return world;
    return nullptr;
}

bool PhysicsWorld::init() {
    if (!Node::init()) return false;
    // Box2D keeps plain pointers to the relay, so it is made first and has to live as long as the
    // Box2D world.
    relay_ = std::make_unique<PhysicsContactRelay>(
        [this](PhysicsBody& a, PhysicsBody& b) { return reportBegin(a, b); });
    world_ = std::make_unique<b2World>(toMetres(kDefaultGravity));
    world_->SetContactListener(relay_.get());
    world_->SetContactFilter(relay_.get());
    scheduleUpdate();
    return true;
}

PhysicsWorld::~PhysicsWorld() { releaseAllBodies(); }

void PhysicsWorld::setGravity(const Vec2& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        log("physics: gravity (%g, %g) is not finite; ignored", double(gravity.x), double(gravity.y));
        return;
    }
    world_->SetGravity(toMetres(gravity));
    // Sleeping bodies would not notice the change.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
}

Vec2 PhysicsWorld::getGravity() const { return toPixels(world_->GetGravity()); }

// --- contact listeners -------------------------------------------------------------------

void PhysicsWorld::addContactListener(Node* owner, ContactBeginCallback onBegin) {
    if (!owner || !onBegin) return;
    listeners_.push_back({owner, std::move(onBegin)});
}

void PhysicsWorld::removeContactListeners(Node* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner.get() == owner; });
}

bool PhysicsWorld::reportBegin(PhysicsBody& a, PhysicsBody& b) {
    Node* nodeA = a.getNode();
    Node* nodeB = b.getNode();
    if (!nodeA || !nodeB) return true;
    // A listener may remove either node; keep everything alive until we are done.
    RefPtr<PhysicsBody> keepA(&a), keepB(&b);
    RefPtr<Node> keepNodeA(nodeA), keepNodeB(nodeB);
    // A copy, since a listener may add or remove listeners while the loop runs; its references
    // also keep the owners alive.
    std::vector<Listener> listeners = listeners_;
    bool collide = true;
    for (const Listener& listener : listeners) {
        // A listener took one of the bodies out of this world: the rest are not asked, but the
        // answers so far count.
        if (a.getWorld() != this || b.getWorld() != this) break;
        if (!listener.owner->isRunning()) continue;
        // One false lets the bodies pass through each other, yet the remaining listeners are still
        // called.
        if (!listener.onBegin(nodeA, nodeB)) collide = false;
    }
    return collide;
}

// --- bodies -------------------------------------------------------------------------------

void PhysicsWorld::addBody(PhysicsBody* body) {
    body->world_ = this;
    pending_.push_back(body);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    // A pending body has no Box2D body yet, so leaving the list and clearing its world is enough.
    if (eraseOne(pending_, body)) {
        body->world_ = nullptr;
        return;
    }
    eraseOne(bodies_, body);
    b2Body* b2body = body->releaseB2Body();
    if (!b2body) return;
    if (stepping_) {
        doomed_.push_back(b2body);  // Box2D is locked; it goes after the step
    } else {
        world_->DestroyBody(b2body);
    }
}

void PhysicsWorld::runUnlocked(std::function<void()> change) {
    if (stepping_) {
        deferred_.push_back(std::move(change));
    } else {
        change();
    }
}

void PhysicsWorld::createPendingBodies() {
    std::vector<PhysicsBody*> pending;
    // Emptied first, so a body added while the loop runs lands in the fresh list and not in the
    // one being walked.
    pending.swap(pending_);
    for (PhysicsBody* body : pending) {
        body->createIn(*world_);
        bodies_.push_back(body);
    }
}

void PhysicsWorld::adoptBodies(Node* root) {
    for (Node* child : root->getChildren()) {
        auto* link = dynamic_cast<PhysicsBodyLink*>(child);
        PhysicsBody* body = link ? link->getBody() : nullptr;
        // A body that already has a world is skipped, which keeps it from being listed twice.
        if (body && link->isRunning() && !body->getWorld()) addBody(body);
        adoptBodies(child);
    }
}

void PhysicsWorld::releaseAllBodies() {
    // removeBody erases from both lists, so the walk goes over a copy.
    std::vector<PhysicsBody*> all = bodies_;
    all.insert(all.end(), pending_.begin(), pending_.end());
    for (PhysicsBody* body : all) removeBody(body);
}

// --- time ------------------------------------------------------------------------------------

int PhysicsWorld::takeSteps(float dt) {
    // Written this way round to turn away NaN along with zero and negative times.
    if (!(dt > 0)) return 0;
    accumulator_ += dt;
    // For example, 0.04 s gives int(2.4) = 2 steps and leaves about 0.0067 s for the next frame.
    int steps = int((accumulator_ + kStepTolerance) / kStepSeconds);
    // The tolerance can grant a step a hair early; the tiny negative remainder then becomes zero.
    accumulator_ = std::max(0.0, accumulator_ - steps * double(kStepSeconds));
    // A stall of 1 s asks for 60 steps: 8 are run, and the others are dropped together with the
    // remainder.
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        accumulator_ = 0;
    }
    return steps;
}

void PhysicsWorld::update(float dt) {
    int steps = takeSteps(dt);
    if (steps == 0) return;
    RefPtr<PhysicsWorld> keep(this);
    createPendingBodies();
    float seconds = float(steps) * kStepSeconds;
    // Callbacks during the steps may remove or release bodies. The references keep them valid, and
    // the getWorld checks skip those that have left.
    std::vector<RefPtr<PhysicsBody>> bodies(bodies_.begin(), bodies_.end());
    for (const RefPtr<PhysicsBody>& body : bodies)
        if (body->getWorld() == this) body->syncBeforeSteps(seconds);
    for (int i = 0; i < steps; ++i) stepOnce();
    for (const RefPtr<PhysicsBody>& body : bodies)
        if (body->getWorld() == this) body->syncAfterSteps();
}

void PhysicsWorld::stepOnce() {
    stepping_ = true;
    world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    // Cleared before the queues are emptied, so a deferred change that removes a body or calls
    // runUnlocked acts at once.
    stepping_ = false;
    std::vector<b2Body*> doomed;
    doomed.swap(doomed_);
    for (b2Body* body : doomed) world_->DestroyBody(body);
    std::vector<std::function<void()>> deferred;
    deferred.swap(deferred_);
    for (auto& change : deferred) change();
}

// --- life --------------------------------------------------------------------------------------

void PhysicsWorld::onEnter() {
    Node::onEnter();
    // Picks up bodies whose links were already running before this world entered.
    if (Scene* scene = getScene()) adoptBodies(scene);
}

void PhysicsWorld::onExit() {
    releaseAllBodies();
    Node::onExit();
}

void PhysicsWorld::cleanup() {
    listeners_.clear();
    Node::cleanup();
}

}  // namespace eng

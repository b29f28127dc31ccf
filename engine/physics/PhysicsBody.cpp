/*
 * Keeps a Box2D body and a scene node in step, holding the settings in its own fields so that a
 * body can wait outside a world and be built again later. attachTo adds a link child whose enter
 * and exit calls bring the body into the world and out of it; createIn builds the Box2D body from
 * the fields, and releaseB2Body hands it back. Around the steps, syncBeforeSteps carries node
 * moves into Box2D and syncAfterSteps writes a dynamic body's pose to its node. Setters store the
 * value first, then change the live body, several of them through whenUnlocked.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/PhysicsBodyLink.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
using namespace physics_units;

constexpr float kPi = 3.14159265358979f;
// A static node that jumps further than this in one step is placed, not swept: sweeping
// would fling whatever lies in between.
constexpr float kMaxSweepMetresPerStep = 1.0f;
constexpr float kMaxSweepRadiansPerStep = kPi / 4;

struct Pose {
    Vec2 position;  // pixels
    float angle;    // radians, counter-clockwise
};

// The direction of the vector (a, b), from -pi to pi. A positive scale cancels out: (0, 2) and (0,
// 1) both give pi/2.
float angleOf(const AffineTransform& t) { return std::atan2(t.b, t.a); }

Pose worldPoseOf(const Node& node) {
    return {node.convertToWorldSpaceAR(Vec2::ZERO), angleOf(node.getNodeToWorldTransform())};
}

bool isFinite(const Pose& p) {
    return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle);
}

// Box2D asserts on a negative density and spreads NaNs: bad numbers stop here.
bool isAmount(float value, const char* what) {
    if (value >= 0 && std::isfinite(value)) return true;
    log("physics: %s %g is not a non-negative number; ignored", what, double(value));
    return false;
}

bool isFinite(const Vec2& v, const char* what) {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    log("physics: %s (%g, %g) is not finite; ignored", what, double(v.x), double(v.y));
    return false;
}

// A refused field keeps its default while the others are taken: density -1 with friction 0.2 gives
// density 0.1 and friction 0.2.
PhysicsMaterial checked(const PhysicsMaterial& m) {
    PhysicsMaterial out;
    if (isAmount(m.density, "density")) out.density = m.density;
    if (isAmount(m.restitution, "restitution")) out.restitution = m.restitution;
    if (isAmount(m.friction, "friction")) out.friction = m.friction;
    return out;
}

// Brings a difference of angles into -pi to pi, so a turn goes the short way round: 6.2 becomes
// about -0.083.
float wrapRadians(float a) { return std::remainder(a, 2 * kPi); }

// The clockwise degrees nearest `current` that show the counter-clockwise `radians`.
float nearestDegrees(float radians, float current) {
    // Negated because node rotation runs clockwise. Whole turns are then added to stay near the
    // current value: -pi/18 radians is 10 degrees, and with current 725 the quotient 715/360
    // rounds to 2, giving 730 instead of a jump back to 10.
    float degrees = -radians * 180.0f / kPi;
    return degrees + 360.0f * std::round((current - degrees) / 360.0f);
}

PhysicsBody* make(const std::optional<PhysicsShape>& shape, const PhysicsMaterial& material) {
    if (!shape) return nullptr;
    PhysicsBody* body = makeRef<PhysicsBody>(*shape, material);
    if (body && shape->isEdge()) body->setDynamic(false);
    return body;
}
}  // namespace

PhysicsBody::PhysicsBody() = default;

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return make(PhysicsShape::circle(radius, offset), material);
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return make(PhysicsShape::box(size, offset), material);
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
    return make(PhysicsShape::edgeBox(size, border, offset), material);
}

PhysicsBody* PhysicsBody::createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                            float border, const Vec2& offset) {
    if (points.size() < 3) {
        log("physics: an edge polygon needs 3 points, got %zu; no body made", points.size());
        return nullptr;
    }
    return make(PhysicsShape::edges(points, true, border, offset), material);
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          float border, const Vec2& offset) {
    return make(PhysicsShape::edges(points, false, border, offset), material);
}

bool PhysicsBody::init(const PhysicsShape& shape, const PhysicsMaterial& material) {
    shape_ = shape;
    material_ = checked(material);
    return true;
}

PhysicsBody::~PhysicsBody() {
    if (world_) world_->removeBody(this);
}

// --- the node ---------------------------------------------------------------------------

PhysicsBody* PhysicsBody::of(const Node* node) {
    if (!node) return nullptr;
    for (Node* child : node->getChildren())
        if (auto* link = dynamic_cast<PhysicsBodyLink*>(child)) return link->getBody();
    return nullptr;
}

void PhysicsBody::attachTo(Node* node) {
    if (node && node == getNode()) return;
    // The old link may hold the last reference, which removeFromNode drops. Both removals come
    // before addChild, because this body has a single link_ and of() takes the first link it finds
    // on a node.
    RefPtr<PhysicsBody> keep(this);
    removeFromNode();
    if (!node) return;
    if (PhysicsBody* old = of(node)) old->removeFromNode();
    node->addChild(PhysicsBodyLink::create(this));  // joins the world if the node is running
}

void PhysicsBody::removeFromNode() {
    if (!link_) return;
    // Leaving the parent may destroy the link, and the link may own the body; these references
    // keep both valid until releaseBody has cleared link_.
    RefPtr<PhysicsBody> keep(this);
    RefPtr<PhysicsBodyLink> link(link_);
    link->removeFromParentAndCleanup(true);
    link->releaseBody();
}

Node* PhysicsBody::getNode() const { return link_ ? link_->getParent() : nullptr; }

void PhysicsBody::onNodeEnter() {
    if (world_) return;
    if (PhysicsWorld* world = PhysicsWorld::of(getNode())) world->addBody(this);
}

void PhysicsBody::onNodeExit() {
    if (world_) world_->removeBody(this);
}

// --- kind ---------------------------------------------------------------------------------

void PhysicsBody::whenUnlocked(void (*change)(PhysicsBody&)) {
    if (!b2body_) return;
    RefPtr<PhysicsBody> self(this);
    // The change may run after this call, so self keeps the body alive and b2body_ is tested again
    // in case it has left the world. The change reads the fields when it runs: two density changes
    // waiting together would both apply the second value.
    world_->runUnlocked([self, change] {
        if (self->b2body_) change(*self);
    });
}

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic_ == dynamic) return;
    dynamic_ = dynamic;
    whenUnlocked([](PhysicsBody& b) {
        // A static body is kinematic to Box2D: forces do not move it, but velocity does, which
        // followNode relies on. SetType recomputes the mass from the fixtures, hence applyMass
        // below.
        b.b2body_->SetType(b.dynamic_ ? b2_dynamicBody : b2_kinematicBody);
        if (!b.dynamic_) b.b2body_->SetLinearVelocity(b2Vec2_zero);
        b.applyMass();
        b.markSynced();  // the body carries on from where it is
    });
}

void PhysicsBody::setGravityEnabled(bool enabled) {
    gravityEnabled_ = enabled;
    if (!b2body_) return;
    b2body_->SetGravityScale(enabled ? 1.0f : 0.0f);
    b2body_->SetAwake(true);  // a sleeping body would not notice gravity coming back
}

void PhysicsBody::setRotationEnabled(bool enabled) {
    rotationEnabled_ = enabled;
    whenUnlocked([](PhysicsBody& b) {
        b.b2body_->SetFixedRotation(!b.rotationEnabled_);  // resets the mass to the density's
        b.applyMass();
    });
}

// --- motion -------------------------------------------------------------------------------

void PhysicsBody::setVelocity(const Vec2& pixelsPerSecond) {
    if (!isFinite(pixelsPerSecond, "velocity")) return;
    velocity_ = pixelsPerSecond;
    if (b2body_ && dynamic_) {
        b2body_->SetLinearVelocity(toMetres(pixelsPerSecond));
        b2body_->SetAwake(true);
    }
}

Vec2 PhysicsBody::getVelocity() const {
    return b2body_ && dynamic_ ? toPixels(b2body_->GetLinearVelocity()) : velocity_;
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    if (!isFinite(Vec2(radiansPerSecond, 0), "angular velocity")) return;
    angularVelocity_ = radiansPerSecond;
    // Fixed rotation in Box2D stops torques, not an angular velocity set directly, so a body that
    // must not turn is left out here.
    if (b2body_ && dynamic_ && rotationEnabled_) {
        b2body_->SetAngularVelocity(radiansPerSecond);
        b2body_->SetAwake(true);
    }
}

float PhysicsBody::getAngularVelocity() const {
    return b2body_ && dynamic_ ? b2body_->GetAngularVelocity() : angularVelocity_;
}

Vec2 PhysicsBody::getPosition() const {
    if (b2body_) return toPixels(b2body_->GetPosition());
    Node* node = getNode();
    return node ? worldPoseOf(*node).position : Vec2::ZERO;
}

// --- material and mass ----------------------------------------------------------------------

void PhysicsBody::setDensity(float density) {
    if (!isAmount(density, "density")) return;
    material_.density = density;
    // At 0 applyMass does nothing, so later kind or rotation changes keep the mass that the
    // density gives.
    mass_ = 0;
    whenUnlocked([](PhysicsBody& b) {
        for (b2Fixture* f = b.b2body_->GetFixtureList(); f; f = f->GetNext())
            if (f->GetType() != b2Shape::e_edge) f->SetDensity(toDensityPerMetre(b.material_.density));
        b.b2body_->ResetMassData();
    });
}

void PhysicsBody::setMass(float mass) {
    // The negated test refuses NaN as well. Zero is refused because 0 in mass_ means that there is
    // no override.
    if (!(mass > 0) || !std::isfinite(mass)) {
        log("physics: mass %g is not positive; ignored", double(mass));
        return;
    }
    mass_ = mass;
    whenUnlocked([](PhysicsBody& b) { b.applyMass(); });
}

// Lays the setMass override over the mass Box2D computed, so it must run again after anything that
// recomputes it. With a computed mass of 2, inertia 3 and mass_ 6, the inertia becomes 9; the
// centre of mass stays.
void PhysicsBody::applyMass() {
    if (!b2body_ || mass_ <= 0 || b2body_->GetType() != b2_dynamicBody) return;
    b2MassData data;
    b2body_->GetMassData(&data);
    // The inertia scales with the mass so the body keeps its shape's spin.
    if (data.mass > 0) data.I *= mass_ / data.mass;
    data.mass = mass_;
    b2body_->SetMassData(&data);
}

void PhysicsBody::setRestitution(float restitution) {
    if (!isAmount(restitution, "restitution")) return;
    material_.restitution = restitution;
    if (!b2body_) return;
    for (b2Fixture* f = b2body_->GetFixtureList(); f; f = f->GetNext()) f->SetRestitution(restitution);
}

void PhysicsBody::setFriction(float friction) {
    if (!isAmount(friction, "friction")) return;
    material_.friction = friction;
    if (!b2body_) return;
    for (b2Fixture* f = b2body_->GetFixtureList(); f; f = f->GetNext()) f->SetFriction(friction);
}

// --- filtering ------------------------------------------------------------------------------

void PhysicsBody::setCategoryBitmask(uint32_t bits) {
    category_ = bits;
    refilter();
}

void PhysicsBody::setCollisionBitmask(uint32_t bits) {
    collision_ = bits;
    refilter();
}

void PhysicsBody::refilter() {
    whenUnlocked([](PhysicsBody& b) {
        // The masks live on the body, not in the fixtures' filter data, so Box2D cannot see them
        // change. Refilter makes it ask the contact filter again about existing pairs and look for
        // new ones.
        for (b2Fixture* f = b.b2body_->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    });
}

bool PhysicsBody::canCollideWith(const PhysicsBody& other) const {
    // Both sides must agree. With category 1 and collision 2 here, a body with category 2 and
    // collision 1 collides; with collision 4 it does not, since 1 & 4 is 0.
    return (category_ & other.collision_) != 0 && (other.category_ & collision_) != 0;
}

bool PhysicsBody::reportsContactWith(const PhysicsBody& other) const {
    return (category_ & other.contactTest_) != 0 || (other.category_ & contactTest_) != 0;
}

// --- life in a world --------------------------------------------------------------------------

void PhysicsBody::createIn(b2World& world) {
    Pose pose = worldPoseOf(*getNode());
    if (!isFinite(pose)) {
        log("physics: node '%s' has no finite place; its body starts at the origin", getNode()->getName().c_str());
        pose = {Vec2::ZERO, 0};
    }
    b2BodyDef def;
    def.type = dynamic_ ? b2_dynamicBody : b2_kinematicBody;
    def.position = toMetres(pose.position);
    def.angle = pose.angle;
    if (dynamic_) {
        def.linearVelocity = toMetres(velocity_);
        if (rotationEnabled_) def.angularVelocity = angularVelocity_;
    }
    def.fixedRotation = !rotationEnabled_;
    def.gravityScale = gravityEnabled_ ? 1.0f : 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2body_ = world.CreateBody(&def);

    b2FixtureDef fixture;
    fixture.density = toDensityPerMetre(material_.density);
    fixture.friction = material_.friction;
    fixture.restitution = material_.restitution;
    shape_->addFixtures(*b2body_, fixture);
    // Comes after the fixtures, because adding one that has density recomputes the mass.
    applyMass();
    markSynced();
}

b2Body* PhysicsBody::releaseB2Body() {
    b2Body* body = b2body_;
    if (body) {
        // Saved so that createIn can resume the motion. A static body's Box2D velocity comes from
        // followNode and would overwrite the values given to the setters.
        if (dynamic_) {
            velocity_ = toPixels(body->GetLinearVelocity());
            angularVelocity_ = body->GetAngularVelocity();
        }
        // The Box2D body may outlive this link until a step ends; the contact relay then finds 0
        // and skips it.
        body->GetUserData().pointer = 0;
    }
    b2body_ = nullptr;
    world_ = nullptr;
    return body;
}

void PhysicsBody::markSynced() {
    if (Node* node = getNode()) {
        // Reads back what the node holds instead of what was computed, so rounding inside the node
        // cannot look like a move in syncBeforeSteps.
        syncedPosition_ = node->getPosition();
        syncedRotation_ = node->getRotation();
    }
}

void PhysicsBody::syncBeforeSteps(float seconds) {
    if (!b2body_ || !getNode()) return;
    if (!dynamic_) {
        followNode(seconds);
        return;
    }
    Node* node = getNode();
    // These values are relative to the parent, so moving only the parent goes unnoticed here;
    // syncAfterSteps then places the node under it to match the body.
    if (node->getPosition() != syncedPosition_ || node->getRotation() != syncedRotation_) takeNodePose();
}

void PhysicsBody::takeNodePose() {
    Pose pose = worldPoseOf(*getNode());
    if (!isFinite(pose)) return;
    // Changes the place but not the velocity, so a moved body carries on at its old speed.
    b2body_->SetTransform(toMetres(pose.position), pose.angle);
    b2body_->SetAwake(true);
    markSynced();
}

void PhysicsBody::followNode(float seconds) {
    Pose target = worldPoseOf(*getNode());
    if (!isFinite(target)) return;
    // Measured from where the Box2D body is, not from the last target, so a shortfall in the
    // previous frame is made up now.
    b2Vec2 move = toMetres(target.position) - b2body_->GetPosition();
    float turn = wrapRadians(target.angle - b2body_->GetAngle());
    float steps = seconds / PhysicsWorld::kStepSeconds;
    // The limits grow with the steps in the frame: over 2 steps a move of 1.5 m is swept and one
    // of 2.5 m is placed.
    if (move.Length() > kMaxSweepMetresPerStep * steps || std::fabs(turn) > kMaxSweepRadiansPerStep * steps) {
        b2body_->SetLinearVelocity(b2Vec2_zero);
        b2body_->SetAngularVelocity(0);
        b2body_->SetTransform(toMetres(target.position), target.angle);
        return;
    }
    // Kinematic motion reaches the node's pose by the end of the frame and pushes what it meets.
    b2body_->SetLinearVelocity((1.0f / seconds) * move);
    b2body_->SetAngularVelocity(turn / seconds);
}

void PhysicsBody::syncAfterSteps() {
    Node* node = getNode();
    if (!b2body_ || !dynamic_ || !node) return;
    Node* parent = node->getParent();
    Vec2 world = toPixels(b2body_->GetPosition());
    Vec2 local = parent ? parent->convertToNodeSpace(world) : world;
    // Such a node is positioned by its corner, while the body sits at the anchor point: local
    // (100, 100) with the anchor at (50, 20) gives (50, 80).
    if (node->isIgnoreAnchorPointForPosition()) local -= node->getAnchorPointInPoints();
    node->setPosition(local);
    if (rotationEnabled_) {
        // Node rotation is relative to the parent: a body at 90 degrees under a parent at 30
        // leaves 60 counter-clockwise, which is -60 on the node.
        float parentAngle = parent ? angleOf(parent->getNodeToWorldTransform()) : 0.0f;
        node->setRotation(nearestDegrees(b2body_->GetAngle() - parentAngle, node->getRotation()));
    }
    // Without this the next syncBeforeSteps would take the pose just written for a move by hand.
    markSynced();
}

}  // namespace eng

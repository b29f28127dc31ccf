#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsShape.h"

class b2Body;
class b2World;

namespace eng {

class Node;
class PhysicsBodyLink;
class PhysicsWorld;

// A rigid body attached to a node. It takes part in the physics world of the node's scene
// while the node is in that running scene, and waits (keeping its settings) while it is not.
// Dynamic bodies drive their node's position and rotation; static bodies follow their node,
// and push dynamic bodies as the node is moved (by actions or by hand).
//
// Units: canvas pixels, pixels per second, radians per second counter-clockwise. Shapes are
// relative to the node's anchor point. Circles and boxes start dynamic, edge shapes static.
class PhysicsBody : public Ref {
public:
    static constexpr uint32_t kAllBits = 0xFFFFFFFFu;
    static constexpr float kDefaultBorder = 1.0f;

    // nullptr (and a log line) for a shape without extent.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {},
                                     const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = {},
                                  const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = {},
                                      float border = kDefaultBorder, const Vec2& offset = Vec2::ZERO);
    // Closed outline through the points.
    static PhysicsBody* createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                          float border = kDefaultBorder, const Vec2& offset = Vec2::ZERO);
    // Open line through the points.
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                        float border = kDefaultBorder, const Vec2& offset = Vec2::ZERO);
    bool init(const PhysicsShape& shape, const PhysicsMaterial& material);
    ~PhysicsBody() override;

    // --- the node ---
    // The body attached to a node, or nullptr.
    static PhysicsBody* of(const Node* node);
    // Attaches this body to `node` (replacing the node's body); the node keeps it alive
    // through an invisible child (PhysicsBodyLink), so clearing the node's children drops it.
    void attachTo(Node* node);
    void removeFromNode();
    Node* getNode() const;
    // The world the body is in, or nullptr while it waits.
    PhysicsWorld* getWorld() const { return world_; }

    // --- kind ---
    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    void setGravityEnabled(bool enabled);
    bool isGravityEnabled() const { return gravityEnabled_; }
    void setRotationEnabled(bool enabled);
    bool isRotationEnabled() const { return rotationEnabled_; }

    // --- motion (a static body's motion is its node's) ---
    void setVelocity(const Vec2& pixelsPerSecond);
    Vec2 getVelocity() const;
    void setAngularVelocity(float radiansPerSecond);
    float getAngularVelocity() const;
    // The body's origin in scene pixels.
    Vec2 getPosition() const;

    // --- material and mass ---
    // Recomputes the mass from the shape, dropping any mass given by setMass.
    void setDensity(float density);
    float getDensity() const { return material_.density; }
    // Overrides the mass the density gives (kept through rotation and kind changes).
    void setMass(float mass);
    void setRestitution(float restitution);
    float getRestitution() const { return material_.restitution; }
    void setFriction(float friction);
    float getFriction() const { return material_.friction; }

    // --- filtering: bodies collide when each one's category is in the other's collision
    // mask; a begin-contact is reported when either one's category is in the other's
    // contact-test mask ---
    void setCategoryBitmask(uint32_t bits);
    uint32_t getCategoryBitmask() const { return category_; }
    void setCollisionBitmask(uint32_t bits);
    uint32_t getCollisionBitmask() const { return collision_; }
    void setContactTestBitmask(uint32_t bits) { contactTest_ = bits; }
    uint32_t getContactTestBitmask() const { return contactTest_; }
    bool canCollideWith(const PhysicsBody& other) const;
    bool reportsContactWith(const PhysicsBody& other) const;

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    PhysicsBody();

private:
    friend class PhysicsBodyLink;
    friend class PhysicsWorld;

    // Called by the link as the node enters or leaves a running scene.
    void onNodeEnter();
    void onNodeExit();
    // Called by the world around its steps.
    void createIn(b2World& world);
    b2Body* releaseB2Body();  // keeps the motion, clears Box2D's back pointer
    void syncBeforeSteps(float seconds);
    void syncAfterSteps();
    void followNode(float seconds);
    void takeNodePose();
    void markSynced();
    void applyMass();
    void refilter();
    void whenUnlocked(void (*change)(PhysicsBody&));

    std::optional<PhysicsShape> shape_;
    PhysicsMaterial material_;
    float mass_ = 0;  // 0: from the density
    bool dynamic_ = true;
    bool gravityEnabled_ = true;
    bool rotationEnabled_ = true;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    uint32_t category_ = kAllBits;
    uint32_t collision_ = kAllBits;
    uint32_t contactTest_ = 0;
    int tag_ = 0;
    PhysicsBodyLink* link_ = nullptr;  // the child node that ties us to the owner's life
    PhysicsWorld* world_ = nullptr;
    b2Body* b2body_ = nullptr;
    Vec2 syncedPosition_;   // what the last sync wrote to the node, to spot moves by hand
    float syncedRotation_ = 0;
};

}  // namespace eng

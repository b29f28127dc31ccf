#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

class b2Body;
class b2World;

namespace eng {

class PhysicsBody;
class PhysicsContactRelay;
class Scene;

// The physics world of one scene: an invisible direct child of the scene that steps Box2D from its
// per-frame update, so it follows the Director's time (and pauses with it). Time is cut into
// fixed steps of kStepSeconds; what is left over carries into the next frame.
class PhysicsWorld : public Node {
public:
    // Returns false to let the two nodes' bodies pass through each other while they touch.
    using ContactBeginCallback = std::function<bool(Node* a, Node* b)>;

    static constexpr float kStepSeconds = 1.0f / 60;
    // A longer stall is not replayed: the world skips the rest.
    static constexpr int kMaxStepsPerFrame = 8;

    // Adds a world to the scene (or returns the one it has); nullptr without a scene.
    static PhysicsWorld* create(Scene* scene);
    // The world of the scene `node` is in, or nullptr.
    static PhysicsWorld* of(const Node* node);
    bool init() override;
    ~PhysicsWorld() override;

    // Pixels per second squared; (0, -98) until set.
    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const;

    // Called when two bodies start touching and either one's category is in the other's
    // contact-test mask, while `owner` is running. The world keeps `owner` until
    // removeContactListeners(owner) or the world's cleanup.
    void addContactListener(Node* owner, ContactBeginCallback onBegin);
    void removeContactListeners(Node* owner);

    // Bodies taking part (or about to, at the next step).
    size_t getBodyCount() const { return bodies_.size() + pending_.size(); }
    // True inside a step, e.g. in a contact callback.
    bool isStepping() const { return stepping_; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    PhysicsWorld();

private:
    friend class PhysicsBody;
    struct Listener {
        RefPtr<Node> owner;
        ContactBeginCallback onBegin;
    };

    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    // Runs `change` now, or after the step when Box2D is locked.
    void runUnlocked(std::function<void()> change);
    bool reportBegin(PhysicsBody& a, PhysicsBody& b);
    int takeSteps(float dt);
    void createPendingBodies();
    void stepOnce();
    void adoptBodies(Node* root);
    void releaseAllBodies();

    // The relay outlives the Box2D world, which may call it while tearing down.
    std::unique_ptr<PhysicsContactRelay> relay_;
    std::unique_ptr<b2World> world_;
    std::vector<PhysicsBody*> bodies_;   // with a Box2D body
    std::vector<PhysicsBody*> pending_;  // get one at the next step
    std::vector<b2Body*> doomed_;        // left during a step
    std::vector<std::function<void()>> deferred_;
    std::vector<Listener> listeners_;
    double accumulator_ = 0;
    bool stepping_ = false;
};

}  // namespace eng

#pragma once
#include "engine/core/Node.h"

namespace eng {

class PhysicsBody;

// An invisible child that ties a body to its owner node: it enters and leaves running scenes
// with the owner, so the body joins and leaves the scene's world without the node knowing
// about physics. Made by PhysicsBody::attachTo.
class PhysicsBodyLink : public Node {
public:
    static PhysicsBodyLink* create(PhysicsBody* body);
    using Node::init;
    bool init(PhysicsBody* body);
    ~PhysicsBodyLink() override;

    PhysicsBody* getBody() const { return body_.get(); }
    // Lets go of the body (the body is being moved elsewhere).
    void releaseBody();

    void onEnter() override;
    void onExit() override;

private:
    RefPtr<PhysicsBody> body_;
};

}  // namespace eng

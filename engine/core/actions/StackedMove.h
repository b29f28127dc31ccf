#pragma once
#include "engine/core/Action.h"
#include "engine/core/Vec2.h"

namespace eng {

// Base of the moves that only add their own displacement each step: whatever else moved the
// node since the last step (another move, a drag) is kept, so several moves on one node add
// up. Subclasses give the offset from the start at progress t.
class StackedMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    virtual Vec2 offsetAt(float t) const = 0;
    // Where progress 1 puts the node; the "to" moves land exactly on their end point when
    // nothing else moved the node meanwhile.
    virtual Vec2 endPosition() const { return start_ + offsetAt(1.0f); }
    bool movedByOthers() const { return start_ != origin_; }

    Vec2 origin_;    // position when the move started
    Vec2 start_;     // origin plus everything others added since
    Vec2 previous_;  // what this move set last
};

}  // namespace eng

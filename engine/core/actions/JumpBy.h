#pragma once
#include "engine/core/actions/StackedMove.h"

namespace eng {

// Moves by a displacement in `jumps` parabolic hops of the given height; stacks like MoveBy.
class JumpBy : public StackedMove {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const override;

    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
};

// Hops to a point; the displacement is taken when the action starts.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

protected:
    Vec2 endPosition() const override { return movedByOthers() ? start_ + delta_ : end_; }

    Vec2 end_;
};

}  // namespace eng

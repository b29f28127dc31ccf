#pragma once
#include "engine/core/actions/StackedMove.h"

namespace eng {

// Moves by a fixed displacement; moves on one node add up.
class MoveBy : public StackedMove {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    const Vec2& getDelta() const { return delta_; }

protected:
    Vec2 offsetAt(float t) const override { return delta_ * t; }

    Vec2 delta_;
};

// Moves to a point: the displacement is taken when the move starts, so it stacks like MoveBy
// and ends exactly on the point when nothing else moved the node.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

protected:
    Vec2 endPosition() const override { return movedByOthers() ? start_ + delta_ : end_; }

    Vec2 end_;
};

}  // namespace eng

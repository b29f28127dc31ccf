/*
 * Supplies displacements to the StackedMove base. MoveBy has a fixed one; MoveTo keeps the
 * destination and derives the displacement on each start, so a repeated or cloned MoveTo adapts to
 * where its node is then.
 */
#include "engine/core/actions/MoveBy.h"

#include "engine/core/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return makeRef<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return makeRef<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // From (4, 0) to (10, 0) this is (6, 0). Started again at the destination it is zero and the
    // node stays put.
    delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

}  // namespace eng

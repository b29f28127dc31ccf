/*
 * Takes up outside movement before placing the node: if this move set x to 10 and finds 13, start_
 * shifts by 3.
 */
#include "engine/core/actions/StackedMove.h"

#include "engine/core/Node.h"

namespace eng {

void StackedMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = start_ = previous_ = target->getPosition();
}

void StackedMove::update(float t) {
    if (!target_) return;
    start_ += target_->getPosition() - previous_;
    Vec2 p = t == 1.0f ? endPosition() : start_ + offsetAt(t);
    target_->setPosition(p);
    previous_ = p;
}

}  // namespace eng

/*
 * Sets the target's position in a single update, with no start state to record; without a target
 * it does nothing.
 */
#include "engine/core/actions/Place.h"

#include "engine/core/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) { return makeRef<Place>(position); }

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

}  // namespace eng

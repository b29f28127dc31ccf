/*
 * Moves a node along a straight line with parabolic hops on top. offsetAt() gives the displacement
 * for a progress value, and the StackedMove base applies it. JumpTo reuses this by working out its
 * displacement at the start of each run.
 */
#include "engine/core/actions/JumpBy.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeRef<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    if (jumps < 1) {
        log("JumpBy: %d jumps; at least one is needed", jumps);
        return false;
    }
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

Vec2 JumpBy::offsetAt(float t) const {
    // The fraction is the progress within the current hop. With 2 jumps, t = 0.625 gives 1.25, so
    // a quarter into the second hop, and the lift is 4 * 0.25 * 0.75 = 0.75 of the height. At t =
    // 1 it is 0, so the node lands.
    float hop = std::fmod(t * float(jumps_), 1.0f);
    float lift = height_ * 4.0f * hop * (1.0f - hop);
    return Vec2(delta_.x * t, delta_.y * t + lift);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

// The height keeps its sign: an arc looks the same backwards in time.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeRef<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    // The zero displacement is a placeholder until startWithTarget() replaces it.
    return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

}  // namespace eng

/*
 * Moves a target round a circle by counting updates: init turns the duration and the director's
 * frame interval into an angle per step, and update multiplies that angle by the step count.
 */
#include "game/common/CircleByAction.h"

#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

CircleByAction* CircleByAction::create(float duration, const eng::Vec2& centre, float radius) {
    auto* action = new CircleByAction();
    action->init(duration, centre, radius);
    action->autorelease();
    return action;
}

bool CircleByAction::init(float duration, const eng::Vec2& centre, float radius) {
    if (!initWithDuration(duration)) {
        return false;
    }
    centre_ = centre;
    radius_ = radius;
    float interval = eng::Director::getInstance()->getAnimationInterval();
    float stepsPerTurn = interval > 0 ? duration / interval : 0;
    // For example, 2 s at 1/60 s a frame makes 120 steps of 3 degrees. A zero interval or duration
    // gives a zero step, which holds the target at the top.
    angleStep_ = stepsPerTurn > 0 ? 2 * std::numbers::pi_v<float> / stepsPerTurn : 0;
    stepCount_ = 1;
    return true;
}

eng::Vec2 CircleByAction::pointAt(const eng::Vec2& centre, float radius, float theta) {
    return eng::Vec2(centre.x - radius * std::sin(theta), centre.y + radius * std::cos(theta));
}

void CircleByAction::update(float time) {
    (void)time;
    if (!target_) {
        return;
    }
    target_->setPosition(pointAt(centre_, radius_, angleStep_ * stepCount_));
    stepCount_ += 1;
}

CircleByAction* CircleByAction::clone() const {
    auto* copy = new CircleByAction();
    copy->initWithDuration(duration_);
    copy->centre_ = centre_;
    copy->radius_ = radius_;
    // The step is copied, not worked out again, so a clone keeps its original's speed; its step
    // count starts at 1.
    copy->angleStep_ = angleStep_;
    copy->autorelease();
    return copy;
}

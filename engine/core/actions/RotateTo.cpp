/*
 * Turns a node by setting its rotation from a start angle recorded at the beginning of each run.
 * RotateTo picks the shorter direction, while RotateBy keeps the full signed angle, so 720 makes
 * two whole turns.
 */
#include "engine/core/actions/RotateTo.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/actions/Interpolate.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float angle) { return makeRef<RotateTo>(duration, angle); }

bool RotateTo::init(float duration, float angle) {
    end_ = angle;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod keeps the sign and gives less than a full turn either way; the next two lines fold that
    // into -180..180. From 350 to 10 the difference is -340, which becomes +20.
    float turn = std::fmod(end_ - start_, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    turn_ = turn;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // The end is set directly because start plus turn can differ from it by whole turns: 350 + 20
    // is 370, not 10.
    target_->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateBy* RotateBy::create(float duration, float angle) { return makeRef<RotateBy>(duration, angle); }

bool RotateBy::init(float duration, float angle) {
    angle_ = angle;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // Written as an absolute angle, so two of these running on one node overwrite each other and
    // do not add up.
    if (target_) target_->setRotation(start_ + angle_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, angle_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -angle_); }

}  // namespace eng

/*
 * Moves a node's X and Y scale from the values read at the start to the end values. The relative
 * variant inherits update and only replaces the end values once the start scale is known. Each
 * start reads the node afresh, so the end of a relative scale depends on the node's state at that
 * moment.
 */
#include "engine/core/actions/ScaleTo.h"

#include "engine/core/Node.h"
#include "engine/core/actions/Interpolate.h"
#include "engine/platform/Log.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return makeRef<ScaleTo>(duration, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(interpolate::value(startX_, endX_, t));
    target_->setScaleY(interpolate::value(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float factor) { return makeRef<ScaleBy>(duration, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return makeRef<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale that the base call has just read: a node at 2 with factor 1.5 ends at
    // 3.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// Passes the factors on, since the end values belong to one run on one node.
ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

ScaleBy* ScaleBy::reverse() const {
    // The reverse divides by each factor, so a 0 on either axis rules it out; factor 4 reverses to
    // 0.25.
    if (factorX_ == 0 || factorY_ == 0) {
        log("ScaleBy: a factor of 0 has no reverse");
        return nullptr;
    }
    return create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

}  // namespace eng

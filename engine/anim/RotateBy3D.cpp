/*
 * Sets the angle from progress t and the angles captured at the start, not by adding steps, so
 * rounding does not pile up.
 */
#include "engine/anim/RotateBy3D.h"

#include "engine/anim/Sprite3D.h"

namespace eng {

RotateBy3D* RotateBy3D::create(float duration, const Vec3& deltaAngles) {
    return makeRef<RotateBy3D>(duration, deltaAngles);
}

bool RotateBy3D::init(float duration, const Vec3& deltaAngles) {
    delta_ = deltaAngles;
    return initWithDuration(duration);
}

void RotateBy3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* model = dynamic_cast<Sprite3D*>(target);
    start_ = model ? model->getRotation3D() : Vec3(0, 0, target ? target->getRotation() : 0);
}

void RotateBy3D::update(float t) {
    if (!target_) return;
    // From z 30 with a delta of 90, t = 0.5 sets 75.
    Vec3 now = start_ + delta_ * t;
    if (auto* model = dynamic_cast<Sprite3D*>(target_)) model->setRotation3D(now);
    else target_->setRotation(now.z);
}

RotateBy3D* RotateBy3D::clone() const { return create(duration_, delta_); }

// The reversed action turns back from whatever angle its target has when it starts.
RotateBy3D* RotateBy3D::reverse() const { return create(duration_, -delta_); }

}  // namespace eng

/*
 * Works out each frame from the rotation saved at the start, not from the previous frame, so
 * rounding errors do not add up: from y = 30 with a turn of 90, t = 0.5 gives 75.
 */
#include "game/dialogs/SpinBy3D.h"

#include "engine/anim/Sprite3D.h"

SpinBy3D* SpinBy3D::create(float duration, const eng::Vec3& degrees) { return eng::makeRef<SpinBy3D>(duration, degrees); }

bool SpinBy3D::init(float duration, const eng::Vec3& degrees) {
    degrees_ = degrees;
    return initWithDuration(duration);
}

void SpinBy3D::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* model = dynamic_cast<eng::Sprite3D*>(target)) {
        start_ = model->getRotation3D();
    }
}

void SpinBy3D::update(float t) {
    if (auto* model = dynamic_cast<eng::Sprite3D*>(target_)) {
        model->setRotation3D(eng::Vec3(start_.x + degrees_.x * t, start_.y + degrees_.y * t, start_.z + degrees_.z * t));
    }
}

// start_ is not copied, as startWithTarget() reads it afresh from the clone's own target.
SpinBy3D* SpinBy3D::clone() const { return create(duration_, degrees_); }

/*
 * Resets a bone's local pose from its data and composes that pose into a matrix in skeleton space.
 */
#include "engine/anim/Bone.h"

#include <cmath>

namespace eng {

void Bone::setToSetupPose() {
    x_ = data_->x;
    y_ = data_->y;
    rotation_ = data_->rotation;
    scaleX_ = data_->scaleX;
    scaleY_ = data_->scaleY;
}

void Bone::updateWorldTransform() {
    float radians = rotation_ * float(M_PI) / 180.0f;  // counter-clockwise
    float cr = std::cos(radians), sr = std::sin(radians);
    // Scale acts before rotation: at 90 degrees with scaleX 2, the bone's x axis becomes about (0,
    // 2).
    AffineTransform local{cr * scaleX_, sr * scaleX_, -sr * scaleY_, cr * scaleY_, x_, y_};
    world_ = parent_ ? parent_->world_ * local : local;
}

}  // namespace eng

#pragma once
#include "engine/anim/BoneData.h"
#include "engine/core/AffineTransform.h"

namespace eng {

// A bone of a posed skeleton: its current local pose and its transform in skeleton space.
class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { setToSetupPose(); }

    const BoneData& getData() const { return *data_; }
    Bone* getParent() const { return parent_; }

    float getX() const { return x_; }
    float getY() const { return y_; }
    float getRotation() const { return rotation_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setX(float x) { x_ = x; }
    void setY(float y) { y_ = y; }
    void setRotation(float degrees) { rotation_ = degrees; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }

    void setToSetupPose();
    // Composes the local pose onto the parent's; parents must be updated first.
    void updateWorldTransform();
    const AffineTransform& getWorldTransform() const { return world_; }
    float getWorldX() const { return world_.tx; }
    float getWorldY() const { return world_.ty; }

private:
    const BoneData* data_;
    Bone* parent_;
    float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    AffineTransform world_;
};

}  // namespace eng

#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vec3.h"
#include "engine/render/Sprite.h"

namespace eng {

// A stand-in for a 3-D model: a flat picture of a given size (from a small model file, see
// content/models/README.md) that is turned in 3-D and projected onto the canvas. Turning
// about x or y foreshortens the picture (a spinning coin narrows to its edge and shows its
// mirrored back); depth z enlarges it by a simple perspective about the canvas centre, as
// seen from eye / (eye - z) with the eye 1108.5 units in front of the canvas. The x, y
// position and z rotation are the node's own; the node's scale multiplies the model size.
// A missing or damaged model file gives an empty node that draws nothing.
class Sprite3D : public Node {
public:
    static constexpr float kEyeDistance = 1108.5125f;  // 1280 / (2 tan 30 degrees)

    static Sprite3D* create();
    static Sprite3D* create(const std::string& modelFile);
    bool init() override;
    bool init(const std::string& modelFile);

    bool isEmpty() const { return modelSize_.width <= 0 || modelSize_.height <= 0; }
    const Size& getModelSize() const { return modelSize_; }
    Sprite* getPicture() const { return picture_.get(); }

    void setPosition3D(const Vec3& position);
    Vec3 getPosition3D() const { return Vec3(position_.x, position_.y, z_); }
    void setPositionZ(float z) { z_ = z; }
    float getPositionZ() const { return z_; }
    // Degrees about x, y and z; z is the node's rotation (clockwise on the canvas).
    void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return Vec3(rotationX_, rotationY_, rotation_); }
    // How much nearer than the canvas makes the picture bigger; 0 at or behind the eye.
    float getPerspectiveScale() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    bool readModel(const std::string& modelFile);

    Size modelSize_;
    RefPtr<Sprite> picture_;
    float z_ = 0;
    float rotationX_ = 0, rotationY_ = 0;
};

}  // namespace eng

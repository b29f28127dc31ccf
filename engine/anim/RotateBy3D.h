#pragma once
#include "engine/core/Action.h"
#include "engine/core/Vec3.h"

namespace eng {

// Turns a Sprite3D by the given degrees about x, y and z over `duration`; on any other kind
// of node only the z part turns it.
class RotateBy3D : public ActionInterval {
public:
    static RotateBy3D* create(float duration, const Vec3& deltaAngles);
    bool init(float duration, const Vec3& deltaAngles);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy3D* clone() const override;
    RotateBy3D* reverse() const override;

private:
    Vec3 delta_, start_;
};

}  // namespace eng

#pragma once
#include "engine/core/Action.h"
#include "engine/core/Vec3.h"

// Turns a 3-D model (eng::Sprite3D) by angles about x, y and z over the duration; on any
// other node it does nothing.
class SpinBy3D : public eng::ActionInterval {
public:
    static SpinBy3D* create(float duration, const eng::Vec3& degrees);
    bool init(float duration, const eng::Vec3& degrees);
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    SpinBy3D* clone() const override;

private:
    eng::Vec3 degrees_;
    eng::Vec3 start_;
};

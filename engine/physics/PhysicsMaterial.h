#pragma once

namespace eng {

// Surface of a body. Density is mass per square pixel. When two bodies touch, their
// restitutions multiply and so do their frictions, so a surface with restitution 0 absorbs
// any bounce.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

}  // namespace eng

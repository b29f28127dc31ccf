/*
 * Applies, composes and inverts 2-D affine maps for points and rectangles.
 */
#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace eng {

// 2-D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this ∘ o: apply o first, then this.
    AffineTransform operator*(const AffineTransform& o) const {
        // With this as translation(10, 0) and o scaling by 2, the point (1, 0) is doubled first
        // and lands on (12, 0).
        return {a * o.a + c * o.b,           b * o.a + d * o.b,
                a * o.c + c * o.d,           b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx,    b * o.tx + d * o.ty + ty};
    }

    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A map that flattens the plane has no inverse; the identity comes back instead, with no
        // error signalled.
        if (det == 0) return {};
        float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    Rect applyToRect(const Rect& r) const;

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static const AffineTransform IDENTITY;
};

inline const AffineTransform AffineTransform::IDENTITY{};

// Gives the axis-aligned box around the four mapped corners. A quarter turn (a=0, b=1, c=-1, d=0)
// takes a 4 x 2 rect at (0, 0) to a 2 x 4 rect at (-2, 0).
inline Rect AffineTransform::applyToRect(const Rect& r) const {
    Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                 apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace eng

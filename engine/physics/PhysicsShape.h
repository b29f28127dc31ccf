#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

class b2Body;
struct b2FixtureDef;

namespace eng {

// The outline of a body, in pixels relative to the owning node's anchor point (y up, the
// node's scale ignored). Edges are two-sided segments with a thickness (`border`).
class PhysicsShape {
public:
    enum class Kind { Circle, Box, Edges };

    // nullopt (and a log line) when the outline has no extent.
    static std::optional<PhysicsShape> circle(float radius, const Vec2& offset);
    static std::optional<PhysicsShape> box(const Size& size, const Vec2& offset);
    static std::optional<PhysicsShape> edgeBox(const Size& size, float border, const Vec2& offset);
    // `closed` joins the last point back to the first.
    static std::optional<PhysicsShape> edges(const std::vector<Vec2>& points, bool closed, float border,
                                             const Vec2& offset);

    Kind getKind() const { return kind_; }
    bool isEdge() const { return kind_ == Kind::Edges; }
    // One fixture per circle or box, one per edge segment; `base` carries the material.
    void addFixtures(b2Body& body, const b2FixtureDef& base) const;

private:
    using Segment = std::pair<Vec2, Vec2>;
    explicit PhysicsShape(Kind kind) : kind_(kind) {}
    void addCircle(b2Body& body, const b2FixtureDef& base) const;
    void addBox(b2Body& body, const b2FixtureDef& base) const;
    void addEdges(b2Body& body, const b2FixtureDef& base) const;

    Kind kind_;
    float radius_ = 0;
    Size size_;
    Vec2 offset_;
    float border_ = 0;
    std::vector<Segment> segments_;  // offset already applied
};

}  // namespace eng

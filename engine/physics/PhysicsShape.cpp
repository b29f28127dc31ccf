/*
 * Checks an outline given in pixels and later turns it into Box2D fixtures in metres. The
 * factories return nullopt for an outline without usable extent, so addFixtures does no checks of
 * its own; edgeBox goes through edges and shares its rules. Each builder copies the caller's
 * fixture definition before setting its own shape, so the caller's stays unchanged.
 */
#include "engine/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsUnits.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
using namespace physics_units;

// Shorter segments have no usable normal; Box2D would divide by their length.
constexpr float kMinSegmentPixels = 0.25f;

bool isFinite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

std::optional<PhysicsShape> PhysicsShape::circle(float radius, const Vec2& offset) {
    // The negated comparison also catches NaN, which fails a test against 0.
    if (!(radius > 0) || !std::isfinite(radius) || !isFinite(offset)) {
        log("physics: circle radius %g is not positive; no body made", double(radius));
        return std::nullopt;
    }
    PhysicsShape shape(Kind::Circle);
    shape.radius_ = radius;
    shape.offset_ = offset;
    return shape;
}

std::optional<PhysicsShape> PhysicsShape::box(const Size& size, const Vec2& offset) {
    if (!(size.width > 0 && size.height > 0) || !std::isfinite(size.width) || !std::isfinite(size.height) ||
        !isFinite(offset)) {
        log("physics: box %g x %g has no area; no body made", double(size.width), double(size.height));
        return std::nullopt;
    }
    PhysicsShape shape(Kind::Box);
    shape.size_ = size;
    shape.offset_ = offset;
    return shape;
}

std::optional<PhysicsShape> PhysicsShape::edgeBox(const Size& size, float border, const Vec2& offset) {
    float hw = size.width / 2, hh = size.height / 2;
    return edges({{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}, true, border, offset);
}

std::optional<PhysicsShape> PhysicsShape::edges(const std::vector<Vec2>& points, bool closed, float border,
                                                const Vec2& offset) {
    PhysicsShape shape(Kind::Edges);
    // A negative or non-finite border becomes 0, which addEdges then raises to Box2D's minimum
    // skin.
    shape.border_ = std::isfinite(border) ? std::max(border, 0.0f) : 0.0f;
    size_t count = points.size();
    // Closing adds one segment: 4 points give 4 when closed and 3 when open.
    size_t segments = closed ? count : (count > 0 ? count - 1 : 0);
    for (size_t i = 0; i < segments && count > 1; ++i) {
        Vec2 a = points[i] + offset, b = points[(i + 1) % count] + offset;
        // Only the short segment is left out, and its neighbours are not stretched over the gap:
        // points at x 0, 0.1 and 10 on an open line keep just 0.1 to 10.
        if (isFinite(a) && isFinite(b) && a.distance(b) >= kMinSegmentPixels) shape.segments_.emplace_back(a, b);
    }
    if (shape.segments_.empty()) {
        log("physics: edge outline of %zu points has no usable segment; no body made", count);
        return std::nullopt;
    }
    return shape;
}

void PhysicsShape::addFixtures(b2Body& body, const b2FixtureDef& base) const {
    switch (kind_) {
        case Kind::Circle: addCircle(body, base); break;
        case Kind::Box: addBox(body, base); break;
        case Kind::Edges: addEdges(body, base); break;
    }
}

void PhysicsShape::addCircle(b2Body& body, const b2FixtureDef& base) const {
    b2CircleShape circle;
    circle.m_radius = toMetres(radius_);
    circle.m_p = toMetres(offset_);
    b2FixtureDef def = base;
    def.shape = &circle;
    body.CreateFixture(&def);
}

void PhysicsShape::addBox(b2Body& body, const b2FixtureDef& base) const {
    b2PolygonShape polygon;
    // SetAsBox takes half extents, so a 64 x 32 box passes 32 and 16 pixels, converted to metres.
    polygon.SetAsBox(toMetres(size_.width / 2), toMetres(size_.height / 2), toMetres(offset_), 0.0f);
    b2FixtureDef def = base;
    def.shape = &polygon;
    body.CreateFixture(&def);
}

void PhysicsShape::addEdges(b2Body& body, const b2FixtureDef& base) const {
    b2FixtureDef def = base;
    def.density = 0;  // a line has no area
    for (const Segment& segment : segments_) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(segment.first), toMetres(segment.second));
        // The border is the line's full thickness; Box2D wants a skin of at least its default.
        edge.m_radius = std::max(toMetres(border_ / 2), float(b2_polygonRadius));
        def.shape = &edge;
        // CreateFixture clones the shape, so the local edge may go out of scope and def can serve
        // the next segment.
        body.CreateFixture(&def);
    }
}

}  // namespace eng

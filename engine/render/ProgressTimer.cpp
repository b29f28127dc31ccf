/*
 * Shows part of a sprite by working out the visible shape in the unit square and mapping it onto
 * the sprite's quad. getShape gives a fan of points for a radial timer and four corners for a bar,
 * and draw blends the sprite's corners at each point, so positions and texture coordinates are cut
 * at the same place. The index patterns in draw depend on the order in which the shape functions
 * return their points.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

constexpr float kTwoPi = 2 * float(M_PI);

Vec2 clamp01(const Vec2& v) { return Vec2(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)); }

// Clockwise angle from straight up, in [0, 2 pi).
float sweepAngle(const Vec2& from, const Vec2& to) {
    // Passing x before y puts zero at straight up and makes angles grow clockwise: a point to the
    // right gives pi / 2, one to the left -pi / 2, which wraps to 3 pi / 2.
    float a = std::atan2(to.x - from.x, to.y - from.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from the centre at the given clockwise angle leaves the unit square.
Vec2 edgeHit(const Vec2& centre, float angle) {
    Vec2 d(std::sin(angle), std::cos(angle));
    // The nearest side the ray heads for wins. Components close to zero are skipped, since a ray
    // parallel to a side never meets it and the division would blow up.
    float t = std::numeric_limits<float>::max();
    if (d.x > 1e-6f) t = std::min(t, (1 - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    return clamp01(centre + d * t);
}

// Bilinear blend of the quad's corners (BL, BR, TL, TR) at unit-square point p.
Vertex blend(const Vertex q[4], const Vec2& p) {
    float w[4] = {(1 - p.x) * (1 - p.y), p.x * (1 - p.y), (1 - p.x) * p.y, p.x * p.y};
    Vertex v;
    v.color = q[0].color;
    for (int i = 0; i < 4; ++i) {
        v.x += q[i].x * w[i];
        v.y += q[i].y * w[i];
        v.u += q[i].u * w[i];
        v.v += q[i].v * w[i];
    }
    return v;
}

uint8_t times(uint8_t a, uint8_t b) { return uint8_t(unsigned(a) * b / 255); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return makeRef<ProgressTimer>(sprite); }

bool ProgressTimer::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!init()) return false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clamp01(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clamp01(rate); }

std::vector<Vec2> ProgressTimer::getShape() const {
    if (percentage_ <= 0) return {};
    return type_ == Type::RADIAL ? radialShape() : barShape();
}

std::vector<Vec2> ProgressTimer::radialShape() const {
    // Worked out clockwise; a reversed sweep is the mirror image of a clockwise one.
    Vec2 centre = reverse_ ? Vec2(1 - midpoint_.x, midpoint_.y) : midpoint_;
    float end = percentage_ / 100 * kTwoPi;
    // The rim starts straight above the centre, where the sweep angle is zero.
    std::vector<Vec2> fan = {centre, Vec2(centre.x, 1)};
    const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    std::vector<std::pair<float, Vec2>> passed;
    for (const Vec2& c : corners) {
        float a = sweepAngle(centre, c);
        // A corner at angle zero is the starting point itself and would only repeat it. With the
        // midpoint in the middle and 25 percent, end is pi / 2: only (1, 1) at pi / 4 is passed,
        // and the rim ends at (1, 0.5).
        if (a > 1e-6f && a < end) passed.emplace_back(a, c);
    }
    std::sort(passed.begin(), passed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [angle, corner] : passed) fan.push_back(corner);
    // A full turn ends exactly on the starting point, so rounding in sin and cos leaves no sliver
    // open.
    fan.push_back(percentage_ >= 100 ? Vec2(centre.x, 1) : edgeHit(centre, end));
    if (reverse_)
        for (Vec2& p : fan) p.x = 1 - p.x;
    return fan;
}

std::vector<Vec2> ProgressTimer::barShape() const {
    float alpha = percentage_ / 100;
    // A rate of 1 makes that axis follow the percentage and 0 keeps it full: rate (1, 0) at 25
    // percent gives (0.25, 1).
    Vec2 size(1 - barChangeRate_.x + barChangeRate_.x * alpha, 1 - barChangeRate_.y + barChangeRate_.y * alpha);
    Vec2 from = reverse_ ? Vec2(1 - midpoint_.x, 1 - midpoint_.y) : midpoint_;
    // The midpoint shares out the uncovered part: at width 0.25, a midpoint of 0.5 covers 0.375 to
    // 0.625, and 0 grows from the left edge.
    Vec2 lo(from.x * (1 - size.x), from.y * (1 - size.y));
    Vec2 hi = lo + size;
    return {lo, Vec2(hi.x, lo.y), Vec2(lo.x, hi.y), hi};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!sprite_ || !sprite_->getTexture() || displayedOpacity_ == 0) return;
    std::vector<Vec2> shape = getShape();
    if (shape.empty()) return;
    Vertex quad[4];
    sprite_->makeQuad(transform, quad);
    Color4B tint(times(quad[0].color.r, displayedColor_.r), times(quad[0].color.g, displayedColor_.g),
                 times(quad[0].color.b, displayedColor_.b), times(quad[0].color.a, displayedOpacity_));
    std::vector<Vertex> vertices;
    for (const Vec2& p : shape) {
        vertices.push_back(blend(quad, p));
        vertices.back().color = tint;
    }
    std::vector<uint16_t> indices;
    if (type_ == Type::BAR) {
        indices = {0, 1, 2, 2, 1, 3};
    } else {
        // Each triangle joins the centre, vertex 0, to two neighbouring rim points, so the rim
        // must stay in sweep order.
        for (uint16_t i = 1; i + 1 < uint16_t(vertices.size()); ++i) indices.insert(indices.end(), {0, i, uint16_t(i + 1)});
    }
    renderer.drawTriangles(sprite_->getTexture(), std::move(vertices), std::move(indices), sprite_->getBlendMode());
}

}  // namespace eng

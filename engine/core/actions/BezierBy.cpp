/*
 * Evaluates a cubic curve, one axis at a time, as an offset from the start. BezierTo keeps its
 * absolute points apart and derives the relative ones at each start, so both share the same
 * evaluation.
 */
#include "engine/core/actions/BezierBy.h"

#include "engine/core/Node.h"

namespace eng {
namespace {
// The curve starts at the origin, so the first term drops out.
float cubic(float c1, float c2, float end, float t) {
    float u = 1.0f - t;
    // With c1 = 0, c2 = 10, end = 10 and t = 0.5 this is 0 + 3.75 + 1.25 = 5; t = 1 gives exactly
    // `end`.
    return 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * end;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) { return makeRef<BezierBy>(duration, config); }

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

Vec2 BezierBy::offsetAt(float t) const {
    const BezierConfig& c = config_;
    return Vec2(cubic(c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                cubic(c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t));
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, seen from its end point.
    const BezierConfig& c = config_;
    // Control points (0, 10), (10, 10) and end (10, 0) become (0, 10), (-10, 10) and (-10, 0).
    return create(duration_, BezierConfig{c.controlPoint2 - c.endPosition, c.controlPoint1 - c.endPosition, -c.endPosition});
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) { return makeRef<BezierTo>(duration, config); }

bool BezierTo::init(float duration, const BezierConfig& config) {
    absolute_ = config;
    return BezierBy::init(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 from = target->getPosition();
    // From (100, 0), an end of (150, 20) becomes (50, 20). `absolute_` stays untouched, so a
    // restart from elsewhere works.
    config_ = BezierConfig{absolute_.controlPoint1 - from, absolute_.controlPoint2 - from, absolute_.endPosition - from};
}

// Copies the absolute points, because `config_` depends on where this action started.
BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

}  // namespace eng

#pragma once
#include "engine/core/actions/StackedMove.h"

namespace eng {

// A cubic curve from the node's position: two control points and the end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Follows the curve with its points relative to the start; stacks like MoveBy.
class BezierBy : public StackedMove {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const override;

    BezierConfig config_;  // relative to the start
};

// The same with absolute points; they are made relative when the action starts.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;

    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }

protected:
    Vec2 endPosition() const override { return movedByOthers() ? start_ + config_.endPosition : absolute_.endPosition; }

    BezierConfig absolute_;
};

}  // namespace eng

#pragma once
#include "engine/core/Action.h"
#include "engine/core/Vec2.h"

// Moves its target round a circle, anticlockwise from just past the top, by a fixed angle on
// every update: one turn per duration at the director's frame rate when created, so the speed
// follows the frame rate, not the elapsed time.
class CircleByAction : public eng::ActionInterval {
public:
    static CircleByAction* create(float duration, const eng::Vec2& centre, float radius);
    bool init(float duration, const eng::Vec2& centre, float radius);

    void update(float time) override;
    CircleByAction* clone() const override;

    // The point at angle theta (radians from the top, anticlockwise).
    static eng::Vec2 pointAt(const eng::Vec2& centre, float radius, float theta);

private:
    eng::Vec2 centre_;
    float radius_ = 0;
    float angleStep_ = 0;
    float stepCount_ = 1;
};

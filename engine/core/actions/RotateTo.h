#pragma once
#include "engine/core/Action.h"

namespace eng {

// Turns to an angle (degrees, clockwise) the short way round and ends exactly on it.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool init(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }

private:
    float end_ = 0;
    float start_ = 0;
    float turn_ = 0;  // signed, at most half a turn
};

// Turns by an angle: ends at the start angle plus the angle.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    bool init(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float angle_ = 0;
    float start_ = 0;
};

}  // namespace eng

#pragma once
#include "engine/core/Action.h"
#include "engine/core/Vec2.h"

namespace eng {

// Puts the node at a position at once.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;
    Place* clone() const override { return create(position_); }

private:
    Vec2 position_;
};

}  // namespace eng

#pragma once
#include "engine/core/Action.h"

namespace eng {

// Does nothing for a while; the pause between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}

    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return clone(); }
};

}  // namespace eng

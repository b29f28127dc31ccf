#pragma once
#include "engine/core/Action.h"

namespace eng {

// Runs a ProgressTimer's percentage from `from` to `to` over `duration`; reversible.
// On any other kind of node it does nothing.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool init(float duration, float from, float to);

    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float from_ = 0, to_ = 0;
};

}  // namespace eng

#pragma once
#include "engine/core/Action.h"

namespace eng {

// Runs a ProgressTimer's percentage from its current value to `percent` over `duration`.
// On any other kind of node it does nothing.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

private:
    float from_ = 0, to_ = 0;
};

}  // namespace eng

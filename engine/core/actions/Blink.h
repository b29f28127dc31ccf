#pragma once
#include "engine/core/Action.h"

namespace eng {

// Hides and shows the node `times` times (hidden first in each blink), then gives it back the
// visibility it had when the blink started (one stopped early leaves the node as it is).
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool init(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }

private:
    int times_ = 1;
    bool originallyVisible_ = true;
};

}  // namespace eng

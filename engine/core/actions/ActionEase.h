#pragma once
#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"

namespace eng {

// Base of the easings: runs a timed action with its progress passed through a curve. The
// ends are kept exact, so the inner action still ends on its end value.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    virtual float ease(float t) const = 0;
    // The inner action reversed, as the inner action of a reversed easing (null if none).
    ActionInterval* reversedInner() const;
    ActionInterval* clonedInner() const;

    RefPtr<ActionInterval> inner_;
};

}  // namespace eng

#pragma once
#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"

namespace eng {

// Runs another action faster or slower (speed 2 = twice as fast); the speed may change
// while it runs. Wraps endless actions too.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    bool init(Action* action, float speed);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return inner_->isDone(); }
    void stop() override;

    void setSpeed(float speed);
    float getSpeed() const { return speed_; }
    Action* getInnerAction() const { return inner_.get(); }

    Speed* clone() const override;
    Speed* reverse() const override;

private:
    RefPtr<Action> inner_;
    float speed_ = 1;
};

}  // namespace eng

#pragma once
#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"

namespace eng {

// Runs an action again and again until stopped. Time left over at the end of a round goes
// into the next one, so the rounds keep in step with the clock. Not a timed action: it
// cannot sit inside a sequence.
class RepeatForever : public Action {
public:
    // Rounds run in one step at most (a huge step would otherwise spin).
    static constexpr int kMaxRoundsPerStep = 1000;

    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    void restart();

    RefPtr<ActionInterval> inner_;
};

}  // namespace eng

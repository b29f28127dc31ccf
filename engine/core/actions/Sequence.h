#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/actions/ActionList.h"

namespace eng {

// Runs its actions one after another. Each child starts when the one before it ends (so a
// "to" action reads the state its predecessor left); instant and zero-length children run
// the moment their turn comes, several in one step if need be. If a child stops the
// sequence (a call-back that stops the node's actions, a clean-up removal), nothing after
// it runs.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    bool init(ActionList actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Sequence* clone() const override;
    // The reversed children in reverse order; null when a child has no reverse.
    Sequence* reverse() const override;
    const ActionList& getActions() const { return actions_; }

private:
    ActionList actions_;
    std::vector<float> ends_;  // end of each child, seconds from the start
    size_t current_ = 0;       // the first child not yet finished
    bool currentStarted_ = false;
};

}  // namespace eng

#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/actions/ActionList.h"

namespace eng {

// Runs its actions together; it lasts as long as the longest. Each child ends on its own
// time, exactly at its end value.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    bool init(ActionList actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Spawn* clone() const override;
    // Every child reversed; null when one has no reverse.
    Spawn* reverse() const override;
    const ActionList& getActions() const { return actions_; }

private:
    ActionList actions_;
    std::vector<bool> running_;
};

}  // namespace eng

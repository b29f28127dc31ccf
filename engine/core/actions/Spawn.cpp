/*
 * Runs child actions side by side on one target. All of them start together, and update turns
 * overall progress into seconds and gives each child its own share. running_ marks the children
 * still to be finished, so a short child is stopped once and then skipped while longer ones go on.
 */
#include "engine/core/actions/Spawn.h"

#include <algorithm>

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return makeRef<Spawn>(actions); }

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) { return init(makeActionList(actions, "Spawn")); }

bool Spawn::init(ActionList actions) {
    actions_ = std::move(actions);
    float longest = 0;
    for (const RefPtr<FiniteTimeAction>& a : actions_) longest = std::max(longest, a->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    running_.assign(actions_.size(), true);
    for (const RefPtr<FiniteTimeAction>& a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t) {
    float now = t * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* child = actions_[i].get();
        float length = child->getDuration();
        // Children of 1 s and 4 s last 4 s together. At t = 0.5 now is 2, so the first is finished
        // and the second gets 2 / 4. The length test also keeps zero-length children out of the
        // division.
        if (t < 1.0f && length > 0 && now < length) {
            child->update(now / length);
            continue;
        }
        child->update(1.0f);
        if (!target_) return;  // the child stopped this spawn
        // Unmarked before its stop(), so that stopping the spawn from in there leaves this child
        // alone.
        running_[i] = false;
        child->stop();
    }
}

void Spawn::stop() {
    // running_ is empty until the first start, so a stop before that reaches no child.
    for (size_t i = 0; i < actions_.size() && i < running_.size(); ++i)
        if (running_[i]) actions_[i]->stop();
    running_.assign(actions_.size(), false);
    ActionInterval::stop();
}

Spawn* Spawn::clone() const { return makeRef<Spawn>(cloneActionList(actions_)); }

Spawn* Spawn::reverse() const {
    ActionList reversed = reverseActionList(actions_, false);
    if (reversed.size() != actions_.size()) return nullptr;
    return makeRef<Spawn>(std::move(reversed));
}

}  // namespace eng

/*
 * Plays child actions back to back on one timeline. init adds the durations up into ends_; update
 * turns overall progress into seconds and walks current_ forward, finishing children until it
 * meets one still under way. Progress must not fall during a run, as finished children are not
 * revisited.
 */
#include "engine/core/actions/Sequence.h"

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return makeRef<Sequence>(actions); }

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    // The explicit vector selects the other overload; passing the list itself would call this one
    // again.
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    return init(makeActionList(actions, "Sequence"));
}

bool Sequence::init(ActionList actions) {
    actions_ = std::move(actions);
    ends_.clear();
    float end = 0;
    for (const RefPtr<FiniteTimeAction>& a : actions_) {
        end += a->getDuration();
        ends_.push_back(end);
    }
    return initWithDuration(end);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    float now = t * duration_;
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* child = actions_[current_].get();
        if (!currentStarted_) {
            child->startWithTarget(target_);
            currentStarted_ = true;
        }
        float length = child->getDuration();
        // Children of 1 s and 3 s give ends_ {1, 4}. At t = 0.5 now is 2, so the first child is
        // finished and the second gets (2 - 1) / 3. At t = 1 the remaining children are finished,
        // whatever rounding did to now.
        if (t < 1.0f && length > 0 && now < ends_[current_]) {
            child->update((now - (ends_[current_] - length)) / length);
            return;
        }
        child->update(1.0f);
        if (!target_) return;  // the child stopped this sequence
        // Cleared before the child's stop(), so that a stop of the sequence from in there does not
        // stop the child twice.
        currentStarted_ = false;
        child->stop();
        ++current_;
    }
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const { return makeRef<Sequence>(cloneActionList(actions_)); }

Sequence* Sequence::reverse() const {
    ActionList reversed = reverseActionList(actions_, true);
    if (reversed.size() != actions_.size()) return nullptr;
    return makeRef<Sequence>(std::move(reversed));
}

}  // namespace eng

/*
 * Keeps one entry per target node with the actions that run on it, and steps them in update.
 * addAction creates the entry on first use and retains both node and action; releaseEntry and
 * finish give those references back. A step or a stop() may call back into this class, so while an
 * entry is current_ removals only null its slots, and its deletion waits until update has finished
 * with it.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace eng {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? nullptr : it->second;
}

// The paused flag counts only when this call creates the entry; a target that already has one
// keeps its own state. A null action or target is ignored.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = entryFor(target);
    if (!e) {
        e = new Entry();
        e->target = target;
        e->paused = paused;
        target->retain();
        entries_[target] = e;
        order_.push_back(target);
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::compact(Entry& entry) {
    entry.actions.erase(std::remove(entry.actions.begin(), entry.actions.end(), nullptr), entry.actions.end());
}

void ActionManager::releaseEntry(Node* target) {
    auto it = entries_.find(target);
    if (it == entries_.end()) return;
    Entry* e = it->second;
    // The slots are nulled before the first stop() runs, so a call back into removeAction can't
    // find these actions and release them twice.
    std::vector<Action*> doomed;
    for (Action*& a : e->actions) {
        if (a) doomed.push_back(a);
        a = nullptr;
    }
    bool beingStepped = e == current_;
    if (beingStepped) {
        // Free the entry once the step returns. Actions added afterwards (stop all, then run
        // a new one) keep it alive.
        currentRemoved_ = true;
    } else {
        // Unhooked before the actions are stopped, so a stop() that adds an action to this target
        // gets a fresh entry instead of the deleted one.
        entries_.erase(it);
        order_.erase(std::find(order_.begin(), order_.end(), target));
        delete e;
    }
    for (Action* a : doomed) finish(a);
    // Comes last because this may be the reference that keeps the target alive during the stop()
    // calls.
    if (!beingStepped) target->release();
}

void ActionManager::finish(Action* action) {
    // Stopped before it is released, so composite actions can tell their children to stop
    // even when the removal happens inside their own step.
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Entry* e = entryFor(target);
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    *it = nullptr;
    finish(action);
    e = entryFor(target);  // stop() may have changed the entries
    // The entry being stepped keeps its length and positions, since update is indexing into it.
    if (e && e != current_) {
        compact(*e);
        if (e->actions.empty()) releaseEntry(target);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!entryFor(target)) return;
    releaseEntry(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = entryFor(target);
    if (!e) return;
    for (Action* a : e->actions) {
        if (a && a->getTag() == tag) {
            // The loop can't go on after this: the removal may compact the vector or delete the
            // entry.
            removeAction(a);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = entryFor(target);
    if (!e) return;
    // Gathered first because removeAction can shrink or delete the list being walked.
    std::vector<Action*> doomed;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) doomed.push_back(a);
    for (Action* a : doomed) removeAction(a);
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets = order_;
    for (Node* t : targets) releaseEntry(t);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = entryFor(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = entryFor(target);
    if (!e) return 0;
    return size_t(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = entryFor(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = entryFor(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    // The snapshot retains the targets, so a step can drop any of them. Entries are looked up
    // afresh because an earlier target's action may have deleted them.
    std::vector<RefPtr<Node>> targets(order_.begin(), order_.end());
    for (const RefPtr<Node>& target : targets) {
        Entry* e = entryFor(target.get());
        if (!e || e->paused) continue;
        current_ = e;
        currentRemoved_ = false;
        // Actions added to this target during the loop wait for the next frame.
        size_t count = e->actions.size();
        for (size_t i = 0; i < count && !currentRemoved_; ++i) {
            Action* a = e->actions[i];
            if (!a) continue;
            RefPtr<Action> keep(a);
            a->step(dt);
            if (currentRemoved_) break;
            // If the step removed this action, its slot is null and it has already been stopped
            // and released.
            if (e->actions[i] == a && a->isDone()) {
                e->actions[i] = nullptr;
                finish(a);
            }
        }
        // Cleared first so that releaseEntry takes its deleting path when the entry is left empty.
        current_ = nullptr;
        currentRemoved_ = false;
        compact(*e);
        if (e->actions.empty()) releaseEntry(target.get());
    }
}

}  // namespace eng

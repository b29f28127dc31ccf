/*
 * Builds, copies and reverses lists of child actions; each entry holds its own reference to its
 * child.
 */
#include "engine/core/actions/ActionList.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace eng {

ActionList makeActionList(const std::vector<FiniteTimeAction*>& actions, const char* owner) {
    ActionList list;
    list.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (a)
            list.emplace_back(a);
        else
            log("%s: a null action in the list is skipped", owner);
    }
    return list;
}

ActionList cloneActionList(const ActionList& actions) {
    ActionList list;
    for (const RefPtr<FiniteTimeAction>& a : actions) {
        // A null clone fails the cast as well, so the copy can be shorter than the source.
        if (auto* copy = dynamic_cast<FiniteTimeAction*>(a->clone()))
            list.emplace_back(copy);
        else
            log("action list: a child's clone is not a timed action; left out");
    }
    return list;
}

ActionList reverseActionList(const ActionList& actions, bool backwards) {
    ActionList list;
    for (const RefPtr<FiniteTimeAction>& a : actions) {
        auto* reversed = dynamic_cast<FiniteTimeAction*>(a->reverse());
        // One child without a reverse voids the whole list. An empty input gives the same result,
        // so callers cannot tell the two apart.
        if (!reversed) return {};
        list.emplace_back(reversed);
    }
    // For children that run in turn: A, B, C becomes reversed C, B, A.
    if (backwards) std::reverse(list.begin(), list.end());
    return list;
}

}  // namespace eng

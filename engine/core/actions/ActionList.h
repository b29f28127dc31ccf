#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"

namespace eng {

// The retained children of a sequence or a spawn. Null entries are dropped with a log line.
using ActionList = std::vector<RefPtr<FiniteTimeAction>>;

ActionList makeActionList(const std::vector<FiniteTimeAction*>& actions, const char* owner);
// Clones, or reverses, every child; empty when one of them cannot be reversed.
ActionList cloneActionList(const ActionList& actions);
ActionList reverseActionList(const ActionList& actions, bool backwards);

}  // namespace eng

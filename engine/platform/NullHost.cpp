/*
 * Refuses every call without looking at the method or its arguments.
 */
#include "engine/platform/NullHost.h"

namespace eng {

bool NullHost::callVoid(const HostMethod&, const HostArgs&) { return false; }

std::optional<int> NullHost::callInt(const HostMethod&, const HostArgs&) { return std::nullopt; }

}  // namespace eng

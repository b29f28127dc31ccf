#pragma once

// Seconds of a timed free-booster period by its stored type ("used_tool_free_time_type"):
// 1 hour, 12 hours, 24 hours, 72 hours or 7 days for types 1 to 5; any other type is no period.
constexpr int freeToolPeriodSeconds(int type) {
    constexpr int kSeconds[5] = {3600, 43200, 86400, 259200, 604800};
    return type >= 1 && type <= 5 ? kSeconds[type - 1] : 0;
}

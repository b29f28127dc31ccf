#pragma once

// Seconds of a timed free-booster period by its stored type ("used_tool_free_time_type"):
// 1 hour, 12 hours, 24 hours, 72 hours or 7 days for types 1 to 5; any other type is no period.
constexpr int freeToolPeriodSeconds(int type) {
    constexpr int kSeconds[5] = {3600, 43200, 86400, 259200, 604800};
    return type >= 1 && type <= 5 ? kSeconds[type - 1] : 0;
}

// Timed free boosters as the store keeps them ("used_tool_free_time_type" 1 to 5 and its start
// stamp "used_tool_free_old_time"), and the one rule every grant of such a period follows, in a
// level as on the map: a period bought while one runs starts where that one ends, so none is
// cut short.
struct FreeToolPeriod {
    int type = 0;
    int start = 0;

    bool operator==(const FreeToolPeriod&) const = default;
};

// The period a grant of `grantType` stores: it starts now, or at the end of the running one.
// A running period whose end falls in the next year is kept as it is (the New Year reset ends
// every period, and a stamp cannot name a day of the next year). One of a year whose New Year
// reset is still due ("curYear" behind the clock) counts as over.
FreeToolPeriod chainedFreeToolPeriod(const FreeToolPeriod& running, int grantType);

// Stores the granted period by the rule above.
void grantFreeToolPeriod(int grantType);

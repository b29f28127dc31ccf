#pragma once

// Timed free boosters as the store keeps them ("used_tool_free_time_type" 1 to 5 and its start
// stamp "used_tool_free_old_time"), and the one rule every grant of such a period follows, in a
// level as on the map: a period bought while one runs starts where that one ends, so none is
// cut short.
struct FreeToolPeriod {
    int type = 0;
    int start = 0;

    bool operator==(const FreeToolPeriod&) const = default;
};

// Seconds a period of the type lasts (3,600 to 604,800); 0 for a type that is no period.
int freeToolPeriodSeconds(int type);

// The period a grant of `grantType` stores: it starts now, or at the end of the running one.
// A running period whose end falls in the next year is kept as it is (the New Year reset ends
// every period, and a stamp cannot name a day of the next year); so is one of a year whose
// New Year reset is still due ("curYear" behind the clock): it counts as over.
FreeToolPeriod chainedFreeToolPeriod(const FreeToolPeriod& running, int grantType);

// Stores the granted period by the rule above.
void grantFreeToolPeriod(int grantType);

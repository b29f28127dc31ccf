#pragma once

// The map's day check: the daily video and offer counters start again on a new day. "yearDay"
// holds the day of the year (0 for 1 January), as players' saves do; a day never checked is a
// missing key. The same day of another year is a new day too: "curYear", which the map's first
// tick of a year moves on, still holds the year of the last visit when the check runs.
// Resets the counters when the stored day is another one; stores today. True when the
// counters were reset.
bool runMapDayCheck(int year, int dayOfYear);

#pragma once

// The map's day check: the daily video and offer counters start again on a new day. The day
// is stored as year * 1000 + day of the year + 1, so that 1 January is a day like any other
// (0 stays "never checked") and the same day of the next year still counts as a new day.
int mapDayStamp(int year, int dayOfYear);
// Resets the counters when the stored day is another one (keeping "yearDay" from an older
// save counts as another day once); stores today. True when the counters were reset.
bool runMapDayCheck(int year, int dayOfYear);

#pragma once
#include <ctime>

// The game's second stamps: ((year - 2000) * 86400) * day-of-year + second-of-day, wrapped to
// 32 bits. Players' saves hold such stamps, so the value must never change. Because the day is
// multiplied in, a plain difference of two stamps is not a duration: it jumps by (year - 2000)
// days at every midnight. Durations come from secondsBetweenStamps.

// Seconds that count as "long ago": larger than any period the game waits for, small enough
// that callers may add to it without overflow.
inline constexpr int kStampLongExpired = 0x3FFFFFFF;

// The stamp of the local time now (one clock reading).
int getTimeStampSeconds();
// The stamp of a broken-down local time.
int timeStampOf(const std::tm& local);

// Real seconds from stamp `from` to stamp `to`, decoding both with the current local year (a
// stamp that does not fit this year is read as one of the year before). A stamp that fits
// neither year, or that lies after `to`, gives kStampLongExpired.
int secondsBetweenStamps(int from, int to);
// The same with the current year given.
int secondsBetweenStamps(int from, int to, int currentYear);
// Real seconds from the stamp until now.
int secondsSinceStamp(int from);
// Seconds left of a period of `length` seconds that starts at stamp `start`: a start still
// ahead of now (periods bought in a row follow one another) leaves all of it and the time until
// it starts; 0 once it has run out.
int secondsLeftInPeriod(int start, int length);

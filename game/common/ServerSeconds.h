#pragma once

// Durations between server clock readings in seconds of the year ((days of the months before
// plus the day of the month) x 86400 + the time of day; 1 January 00:00:00 is 86400). Such a
// reading restarts at every New Year and keeps counting past the year's end while the game
// runs, so a plain difference is wrong across New Year.

// Real seconds from reading `from` to reading `to`, where `to` belongs to `yearOfTo`. A
// `from` later than `to` is read as one of the year before, so a reading a little in the
// future (a clock set back) counts as nearly a year ago: expired for every period the game
// keeps. One beyond any reading of the year before, or a negative one, gives
// kServerLongExpired.
int serverSecondsBetween(int from, int to, int yearOfTo);

// Larger than any period the game waits for; callers may add to it without overflow.
inline constexpr int kServerLongExpired = 0x3FFFFFFF;

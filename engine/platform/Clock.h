#pragma once
#include <sys/time.h>

#include <cstdint>
#include <ctime>

namespace eng {

// The one source of wall-clock and local time. Reads the system clock unless a test has
// fixed it; advance() moves either. Safe to read from any thread.
class Clock {
public:
    // Seconds and microseconds since the epoch, as gettimeofday gives them.
    static timeval now();
    // now() broken down in local time.
    static std::tm localTime();

    // Freezes the clock at the given instant.
    static void setFixed(std::int64_t epochSeconds, int micros = 0);
    // Freezes the clock at a local calendar date (month 1-12) and time of day.
    // Out-of-range fields are refused with a log line and leave the clock as it was.
    static bool setLocal(int year, int month, int day, int hour, int min, int sec);
    // Whether the fields name a real calendar date (month 1-12) and time of day.
    static bool isValidLocal(int year, int month, int day, int hour, int min, int sec);
    // Moves the clock by the given seconds (may be negative), frozen or not.
    static void advance(double seconds);
    // Back to the system clock, with no offset.
    static void useSystem();
    static bool isFixed();
};

}  // namespace eng

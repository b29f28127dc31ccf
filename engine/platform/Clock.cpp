/*
 * Answers time queries from one shared, locked state, counted in microseconds since the epoch. The
 * clock is either frozen at fixedMicros or follows the system clock plus offsetMicros, and advance
 * moves whichever is in use. Calendar dates are checked first, then turned into an epoch time that
 * freezes the clock.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <mutex>

#include "engine/platform/Log.h"

namespace eng {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;

// Host callbacks may read the clock from their own threads, so every access takes the lock.
struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    std::int64_t fixedMicros = 0;   // the frozen instant, when fixed
    std::int64_t offsetMicros = 0;  // added to the system clock, when not fixed
};

// Built on first use, so the clock also works when called during static initialisation.
ClockState& state() {
    static ClockState s;
    return s;
}

std::int64_t systemMicros() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<std::int64_t>(tv.tv_sec) * kMicrosPerSecond + tv.tv_usec;
}

timeval toTimeval(std::int64_t micros) {
    std::int64_t sec = micros / kMicrosPerSecond;
    std::int64_t usec = micros % kMicrosPerSecond;
    // Division truncates towards zero: -1 microsecond gives 0 s and -1, which becomes -1 s and
    // 999999.
    if (usec < 0) {  // keep tv_usec in 0..999999 before the epoch too
        usec += kMicrosPerSecond;
        --sec;
    }
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(sec);
    tv.tv_usec = static_cast<suseconds_t>(usec);
    return tv;
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

int daysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // So 2000 and 2024 are leap years and 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool validLocal(int year, int month, int day, int hour, int min, int sec) {
    // The month check has to come first, because daysInMonth uses the month as an array index.
    // Second 60 is let through as a leap second.
    return inRange(month, 1, 12) && inRange(day, 1, daysInMonth(year, month)) &&
           inRange(hour, 0, 23) && inRange(min, 0, 59) && inRange(sec, 0, 60);
}

}  // namespace

timeval Clock::now() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return toTimeval(s.fixed ? s.fixedMicros : systemMicros() + s.offsetMicros);
}

std::tm Clock::localTime() {
    // now() has released the lock by the time the conversion to local time starts.
    time_t seconds = now().tv_sec;
    std::tm out{};
    localtime_r(&seconds, &out);
    return out;
}

void Clock::setFixed(std::int64_t epochSeconds, int micros) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = true;
    s.fixedMicros = epochSeconds * kMicrosPerSecond + micros;
}

bool Clock::isValidLocal(int year, int month, int day, int hour, int min, int sec) {
    return validLocal(year, month, day, hour, min, sec);
}

bool Clock::setLocal(int year, int month, int day, int hour, int min, int sec) {
    if (!validLocal(year, month, day, hour, min, sec)) {
        log("Clock: refused local time %04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, min,
            sec);
        return false;
    }
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    t.tm_isdst = -1;  // let the time zone decide whether summer time applies
    setFixed(static_cast<std::int64_t>(mktime(&t)));
    return true;
}

void Clock::advance(double seconds) {
    // Also keeps the conversion below in range: 1e12 s is 1e18 microseconds, and a 64-bit integer
    // holds about 9.2e18.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12) {  // beyond any real use
        log("Clock: refused to advance by %f seconds", seconds);
        return;
    }
    // Rounds to the nearest microsecond, so 1/60 s moves the clock by 16667.
    auto delta = static_cast<std::int64_t>(std::llround(seconds * kMicrosPerSecond));
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    (s.fixed ? s.fixedMicros : s.offsetMicros) += delta;
}

void Clock::useSystem() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // fixedMicros may keep its old value, since it is read only while fixed is set and setFixed
    // overwrites it.
    s.fixed = false;
    s.offsetMicros = 0;
}

bool Clock::isFixed() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixed;
}

}  // namespace eng

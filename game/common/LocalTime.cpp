/*
 * Splits the engine clock's local time into calendar fields and gives its current time in
 * milliseconds. Each getter reads the clock anew, so two calls in a row can fall on either side of
 * a minute or of midnight.
 */
#include "game/common/LocalTime.h"

#include <ctime>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace {
std::tm now() { return eng::Clock::localTime(); }

std::int64_t millisOf(const timeval& tv) {
    // The seconds are widened before the multiplication, so the product is computed in 64 bits.
    return static_cast<std::int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}
}  // namespace

int getSecond() { return now().tm_sec; }
int getMinute() { return now().tm_min; }
int getHour() { return now().tm_hour; }
int getDayOfMonth() { return now().tm_mday; }
// The tm fields count months from 0 and years from 1900.
int getMonth() { return now().tm_mon + 1; }
int getYear() { return now().tm_year + 1900; }
int getDayOfYear() { return now().tm_yday; }
int getWeekday() { return now().tm_wday; }

bool isDaytimeHour() {
    int hour = getHour();
    return hour >= 8 && hour <= 18;
}

// So 2024 and 2000 are leap years, while 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void getDaysOfMonths(int year, int out[12]) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 0; i < 12; ++i) {
        out[i] = kDays[i];
    }
    if (isLeapYear(year)) {
        out[1] = 29;
    }
}

double getCurrentMilliseconds() {
    double millis = static_cast<double>(millisOf(eng::Clock::now()));
    eng::log("CurrentTime %.3f s since the epoch", millis / 1000);
    return millis;
}

std::int64_t getCurrentTimeMillis() { return millisOf(eng::Clock::now()); }

/*
 * Bridges one New Year between two readings by shifting last year's reading back by that year's
 * length.
 */
#include "game/common/ServerSeconds.h"

#include <cstdint>

#include "game/common/LocalTime.h"

namespace {
constexpr std::int64_t kDay = 86400;
}

int serverSecondsBetween(int from, int to, int yearOfTo) {
    if (from < 0 || to < 0) {
        return kServerLongExpired;
    }
    std::int64_t start = from;
    if (from > to) {
        // Last year's readings run from 86400 to (days in that year + 1) x 86400 - 1.
        std::int64_t lastYearDays = isLeapYear(yearOfTo - 1) ? 366 : 365;
        if (start >= (lastYearDays + 1) * kDay) {
            return kServerLongExpired;
        }
        // In a 365-day year 31 December 23:59:50 reads 31622390 and becomes 86390; 1 January
        // 00:00:10 reads 86410, so 20 seconds have passed.
        start -= lastYearDays * kDay;
    }
    std::int64_t seconds = static_cast<std::int64_t>(to) - start;
    return seconds < kServerLongExpired ? static_cast<int>(seconds) : kServerLongExpired;
}

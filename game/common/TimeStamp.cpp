/*
 * Packs a local time into a 32-bit stamp and turns stamps back into real seconds, so that
 * durations can be measured. Decoding needs a year, because the stamp does not name its own: the
 * current one is tried first, then the one before. The public duration functions take the clock
 * once and use that reading for both the stamp and the year, so a new year cannot fall between
 * them.
 */
#include "game/common/TimeStamp.h"

#include <cstdint>
#include <optional>

#include "engine/platform/Clock.h"
#include "game/common/LocalTime.h"

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to 1 January of the year (proleptic Gregorian).
std::int64_t daysToNewYear(int year) {
    std::int64_t y = static_cast<std::int64_t>(year) - 1;
    // For 1970, y is 1969: 718685 + 492 - 19 + 4 = 719162, which the next line takes off to give
    // 0.
    std::int64_t days = 365 * y + y / 4 - y / 100 + y / 400;
    return days - 719162;  // the same count for 1970
}

std::uint32_t dayFactor(int year) {
    return static_cast<std::uint32_t>(year - 2000) * kSecondsPerDay;
}

// Seconds since the epoch (local wall clock) that the stamp stands for in the given year.
std::optional<std::int64_t> decode(int stamp, int year) {
    const std::uint32_t raw = static_cast<std::uint32_t>(stamp);
    const int lastDay = isLeapYear(year) ? 365 : 364;
    for (int day = 0; day <= lastDay; ++day) {
        // Unsigned, so a day that is too late wraps to a huge value and fails the test. In 2024
        // the factor is 2073600; stamp 2077200 leaves 3600 on day 1, which is 2 January, 01:00.
        std::uint32_t secondOfDay = raw - dayFactor(year) * static_cast<std::uint32_t>(day);
        if (secondOfDay < kSecondsPerDay) {
            return (daysToNewYear(year) + day) * kSecondsPerDay + secondOfDay;
        }
    }
    return std::nullopt;
}

// This year's reading unless it does not fit or lies after `limit`; then last year's.
std::optional<std::int64_t> decodeNotAfter(int stamp, int year, std::optional<std::int64_t> limit) {
    for (int y : {year, year - 1}) {
        std::optional<std::int64_t> at = decode(stamp, y);
        if (at && (!limit || *at <= *limit)) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

int timeStampOf(const std::tm& local) {
    std::uint32_t stamp = dayFactor(local.tm_year + 1900) * static_cast<std::uint32_t>(local.tm_yday) +
                          static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    return static_cast<int>(stamp);
}

int getTimeStampSeconds() { return timeStampOf(eng::Clock::localTime()); }

int secondsBetweenStamps(int from, int to, int currentYear) {
    std::optional<std::int64_t> end = decodeNotAfter(to, currentYear, std::nullopt);
    if (!end) {
        return kStampLongExpired;
    }
    // The end serves as the limit, so the difference below cannot be negative.
    std::optional<std::int64_t> start = decodeNotAfter(from, currentYear, end);
    if (!start) {
        return kStampLongExpired;
    }
    std::int64_t seconds = *end - *start;
    return seconds < kStampLongExpired ? static_cast<int>(seconds) : kStampLongExpired;
}

int secondsBetweenStamps(int from, int to) {
    std::tm local = eng::Clock::localTime();
    return secondsBetweenStamps(from, to, local.tm_year + 1900);
}

int secondsSinceStamp(int from) {
    std::tm local = eng::Clock::localTime();
    return secondsBetweenStamps(from, timeStampOf(local), local.tm_year + 1900);
}

int secondsLeftInPeriod(int start, int length) {
    std::tm local = eng::Clock::localTime();
    int now = timeStampOf(local);
    // A start ahead of now is looked for first. With length 3600, a start 600 s ahead gives 4200,
    // and one 1000 s ago gives 2600.
    int untilStart = secondsBetweenStamps(now, start, local.tm_year + 1900);
    if (untilStart != kStampLongExpired) {
        return length + untilStart;
    }
    int elapsed = secondsBetweenStamps(start, now, local.tm_year + 1900);
    return elapsed >= length ? 0 : length - elapsed;
}

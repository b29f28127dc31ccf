/*
 * Compares the stored day and year with today's and zeroes the daily counters when either differs.
 */
#include "game/map/MapDayCheck.h"

#include "game/common/Settings.h"

namespace {
constexpr const char* kDayKey = "yearDay";
constexpr const char* kDailyCounters[] = {"watchVideoTime", "watchShoppingVideoTime", "watchFreeCoinsVideoTime",
                                          "play_show_free_booster_times", "showWatchAllBallTimes", "upToTimes",
                                          "watchFreeCoinsVideoTime_2"};
}  // namespace

bool runMapDayCheck(int year, int dayOfYear) {
    // Day 0 is valid, so a missing key marks the first check: it stores today and leaves the
    // counters alone.
    if (!hasSetting(kDayKey)) {
        setIntSetting(kDayKey, dayOfYear);
        return false;
    }
    const int lastYear = getIntSetting("curYear", 0);
    // A year of 0 means none is stored, and then the day alone decides.
    const bool otherYear = lastYear != 0 && lastYear != year;
    if (getIntSetting(kDayKey, 0) == dayOfYear && !otherYear) {
        return false;
    }
    setIntSetting(kDayKey, dayOfYear);
    for (const char* key : kDailyCounters) {
        setIntSetting(key, 0);
    }
    return true;
}

#include "game/map/MapDayCheck.h"

#include "game/common/Settings.h"

namespace {
constexpr const char* kDailyCounters[] = {"watchVideoTime", "watchShoppingVideoTime", "watchFreeCoinsVideoTime",
                                          "play_show_free_booster_times", "showWatchAllBallTimes"};
}

int mapDayStamp(int year, int dayOfYear) { return year * 1000 + dayOfYear + 1; }

bool runMapDayCheck(int year, int dayOfYear) {
    const int today = mapDayStamp(year, dayOfYear);
    const int stored = getIntSetting("yearDay", 0);
    if (stored == today) {
        return false;
    }
    setIntSetting("yearDay", today);
    if (stored == 0) {
        return false;
    }
    for (const char* key : kDailyCounters) {
        setIntSetting(key, 0);
    }
    return true;
}

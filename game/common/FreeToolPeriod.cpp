/*
 * Reads the stored period, works out what a grant should leave in its place and writes both fields
 * back. The working out is kept apart from the storing, so chainedFreeToolPeriod changes no user
 * data.
 */
#include "game/common/FreeToolPeriod.h"

#include <ctime>

#include "engine/platform/Clock.h"
#include "game/common/LocalTime.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"

FreeToolPeriod chainedFreeToolPeriod(const FreeToolPeriod& running, int grantType) {
    // A grant type without a length leaves the running period untouched.
    if (freeToolPeriodSeconds(grantType) == 0) {
        return running;
    }
    const std::time_t now = std::time_t(eng::Clock::now().tv_sec);
    std::tm today{};
    localtime_r(&now, &today);
    const FreeToolPeriod fromNow{grantType, timeStampOf(today)};
    const int left = secondsLeftInPeriod(running.start, freeToolPeriodSeconds(running.type));
    if (freeToolPeriodSeconds(running.type) == 0 || left <= 0 || getIntSetting("curYear", 0) != getYear()) {
        return fromNow;
    }
    const std::time_t end = now + left;
    std::tm local{};
    localtime_r(&end, &local);
    if (local.tm_year != today.tm_year) {
        return running;
    }
    // With 600 s left of the running period, the new one gets a start stamp 600 s ahead of the
    // clock.
    return {grantType, timeStampOf(local)};
}

void grantFreeToolPeriod(int grantType) {
    UserData* user = UserData::getInstance();
    const FreeToolPeriod running{user->getUsedToolFreeTimeType(), user->getUsedToolFreeOldTime()};
    const FreeToolPeriod after = chainedFreeToolPeriod(running, grantType);
    user->setUsedToolFreeTimeType(after.type);
    user->setUsedToolFreeOldTime(after.start);
}

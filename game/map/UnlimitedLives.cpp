/*
 * Works out which unlimited-lives period should run and keeps it in the settings and the user
 * data. The two calculating functions take the period and the time as arguments and touch no
 * stored state; the others read the stored period and the clock and pass them in. A grant compares
 * the result with what was stored and writes back just the fields that differ.
 */
#include "game/map/UnlimitedLives.h"

#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/map/LivesClock.h"

namespace {
constexpr int kTwoHourBonus = 4;
}

long long unlimitedSecondsLeft(const UnlimitedPeriod& period, int now) {
    if (!isUnlimitedPeriodType(period.livesType)) {
        return 0;
    }
    const long long left =
        unlimitedPeriodSeconds(period.livesType, period.add2HRTimes) - secondsBetweenStamps(period.oldTime, now);
    return left > 0 ? left : 0;
}

UnlimitedPeriod laterUnlimitedPeriod(const UnlimitedPeriod& running, int grantType, int now) {
    if (!isUnlimitedPeriodType(grantType)) {
        return running;
    }
    const long long left = unlimitedSecondsLeft(running, now);
    if (grantType == kTwoHourBonus && running.livesType == kTwoHourBonus && left > 0) {
        // The start stays as it was and the count grows: with two grants begun 5000 seconds ago,
        // 9400 seconds are left, and a third grant makes that 16600.
        UnlimitedPeriod longer = running;
        longer.add2HRTimes += 1;
        return longer;
    }
    UnlimitedPeriod granted{grantType, now, grantType == kTwoHourBonus ? 1 : running.add2HRTimes};
    // On a tie the running period stays.
    if (left >= unlimitedPeriodSeconds(granted.livesType, granted.add2HRTimes)) {
        return running;
    }
    return granted;
}

UnlimitedPeriod storedUnlimitedPeriod() {
    return {getIntSetting("lives_type", 0), UserData::getInstance()->getOldTime(), getIntSetting("add2HRTimes", 0)};
}

UnlimitedPeriod grantUnlimitedLives(int grantType) {
    const UnlimitedPeriod running = storedUnlimitedPeriod();
    const UnlimitedPeriod after = laterUnlimitedPeriod(running, grantType, getTimeStampSeconds());
    UserData* user = UserData::getInstance();
    if (after.livesType != running.livesType) {
        setIntSetting("lives_type", after.livesType);
    }
    if (after.oldTime != running.oldTime) {
        user->setOldTime(after.oldTime);
    }
    if (after.add2HRTimes != running.add2HRTimes) {
        setIntSetting("add2HRTimes", after.add2HRTimes);
    }
    // The lives are filled even when the running period was kept.
    user->setLivesNum(user->getMaxLivesNum());
    return after;
}

bool unlimitedPeriodRuns() { return unlimitedSecondsLeft(storedUnlimitedPeriod(), getTimeStampSeconds()) > 0; }

#include "game/dialogs/LivesState.h"

#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/LivesClock.h"

bool isUnlimitedLivesType(int livesType) { return livesType >= 2 && livesType <= 5; }

bool hasUnlimitedLives() { return isUnlimitedLivesType(getIntSetting("lives_type", 0)); }

void fillLivesWhenUnlimited() {
    if (hasUnlimitedLives()) {
        UserData* user = UserData::getInstance();
        user->setLivesNum(user->getMaxLivesNum());
    }
}

long long unlimitedSecondsLeft(int now) {
    const int type = getIntSetting("lives_type", 0);
    if (!isUnlimitedLivesType(type)) {
        return 0;
    }
    const long long end = static_cast<long long>(UserData::getInstance()->getOldTime()) +
                          unlimitedPeriodSeconds(type, getIntSetting("add2HRTimes", 0));
    return end > now ? end - now : 0;
}

bool grantUnlimitedPeriod(int livesType, int now) {
    UserData* user = UserData::getInstance();
    const bool replace = unlimitedSecondsLeft(now) < unlimitedPeriodSeconds(livesType, 0);
    if (replace) {
        setIntSetting("lives_type", livesType);
        user->setOldTime(now);
    }
    user->setLivesNum(user->getMaxLivesNum());
    return replace;
}

bool grantTwoHourLives(int now) {
    const int times = getIntSetting("add2HRTimes", 0);
    const int type = getIntSetting("lives_type", 0);
    UserData* user = UserData::getInstance();
    if (type == 4 && unlimitedSecondsLeft(now) > 0) {
        setIntSetting("add2HRTimes", times + 1);  // the running two hours grow by two more
    } else if (unlimitedSecondsLeft(now) >= unlimitedPeriodSeconds(4, 1)) {
        user->setLivesNum(user->getMaxLivesNum());
        return false;  // the running period covers the two hours
    } else {
        // A fresh two hours from now, whatever an earlier period left in the counter.
        setIntSetting("lives_type", 4);
        user->setOldTime(now);
        setIntSetting("add2HRTimes", 1);
    }
    user->setLivesNum(user->getMaxLivesNum());
    return true;
}

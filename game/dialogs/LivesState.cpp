/*
 * Reads the stored "lives_type", taking 0 when none is stored, to tell whether unlimited lives are
 * on, and if so fills the lives up to the maximum.
 */
#include "game/dialogs/LivesState.h"

#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/LivesClock.h"

bool isUnlimitedLivesType(int livesType) { return isUnlimitedPeriodType(livesType); }

bool hasUnlimitedLives() { return isUnlimitedLivesType(getIntSetting("lives_type", 0)); }

void fillLivesWhenUnlimited() {
    if (hasUnlimitedLives()) {
        UserData* user = UserData::getInstance();
        user->setLivesNum(user->getMaxLivesNum());
    }
}

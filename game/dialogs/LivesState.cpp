#include "game/dialogs/LivesState.h"

#include "game/common/Settings.h"
#include "game/common/UserData.h"

bool isUnlimitedLivesType(int livesType) { return livesType >= 2 && livesType <= 5; }

bool hasUnlimitedLives() { return isUnlimitedLivesType(getIntSetting("lives_type", 0)); }

void fillLivesWhenUnlimited() {
    if (hasUnlimitedLives()) {
        UserData* user = UserData::getInstance();
        user->setLivesNum(user->getMaxLivesNum());
    }
}

#include "game/common/UserData.h"

#include "game/common/GameHelpers.h"

UserData* UserData::getInstance() {
    static UserData instance;
    return &instance;
}

int UserData::getLevelId() { return getIntSetting("levelId", 0); }

int UserData::getDailyLevelId() { return getIntSetting("dailyLevelId", 0); }

void UserData::setScore(int score) {
    score_ = score;
    setIntSetting("score", score);
}

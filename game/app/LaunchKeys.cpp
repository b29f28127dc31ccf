/*
 * Seeds the settings store at start-up. One function writes its values once and is gated by
 * "hasRun"; the other runs at every launch and bumps a counter.
 */
#include "game/app/LaunchKeys.h"

#include <cstdlib>
#include <string>

#include "engine/platform/Clock.h"
#include "game/common/AbTest.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalTime.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"

bool LaunchKeys::writeFirstRunDefaults() {
    if (getBoolSetting("hasRun", 0)) {
        return false;
    }
    setBoolSetting("hasRun", true);
    setBoolSetting("sound", true);
    setIntSetting("goldCount", 0);
    setBoolSetting("music", true);
    setIntSetting("versions", 12);
    setIntSetting("start_time", getTimeStampSeconds());
    setIntSetting("curYear", getYear());
    UserData::getInstance()->setLevelId(0);
    // Drawn once and kept: the setting, the host event and "bNewBubble" must agree, and a second
    // reading of the clock could give another group.
    int group = abGroupOfSecond(getSecond());
    setIntSetting("t_b1", group);
    onEvent("t_b1", std::to_string(group));
    setBoolSetting("bNewBubble", group == 2);
    setBoolSetting("bNewBtnPlay", true);
    setBoolSetting("test_pass_ani", false);
    return true;
}

void LaunchKeys::writeEveryLaunchKeys() {
    setBoolSetting("show_load_bg_2", true);
    setIntSetting("enter_times", getIntSetting("enter_times", 0) + 1);
    setBoolSetting("bOpenLoading", true);
    setBoolSetting("bDailychallenge", false);
    // Zero means not drawn yet, so the draw must never give 0: a rand() of 59 gives 59 % 30 + 1 =
    // 30, and 60 gives 1.
    if (getIntSetting("playIcoIndex", 0) == 0) {
        // Nothing has seeded the generator this early: unseeded, every install would draw
        // the same icon.
        timeval now = eng::Clock::now();
        std::srand(static_cast<unsigned>(now.tv_sec * 100 + now.tv_usec / 100));
        setIntSetting("playIcoIndex", std::rand() % 30 + 1);
    }
}

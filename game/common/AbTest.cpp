/*
 * Keeps test flags and group parameters as integer settings under prefixed keys, drawing a missing
 * group from the clock's parity once and storing it so that later reads agree.
 */
#include "game/common/AbTest.h"

#include "game/common/LocalTime.h"
#include "game/common/Settings.h"

void setTestFlag(const std::string& name) { setIntSetting("test_" + name, 1); }

bool isTestFlagSet(const std::string& name) { return getIntSetting("test_" + name, 0) == 1; }

int abGroupOfSecond(int second) { return second % 2 != 0 ? 2 : 1; }

int getTestParam(const std::string& name, bool keepZero) {
    const std::string key = "test_param_" + name;
    int value = getIntSetting(key, 0);
    // An unset key also reads as 0, so keepZero returns 0 for it without storing anything.
    if (value != 0 || keepZero) {
        return value;
    }
    value = abGroupOfSecond(getSecond());
    setIntSetting(key, value);
    return value;
}

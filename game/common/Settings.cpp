/*
 * Forwards to the engine's single UserDefault and keeps no copy of any value, so callers share
 * state only through the keys.
 */
#include "game/common/Settings.h"

#include <cmath>
#include <limits>

#include "engine/storage/UserDefault.h"

namespace {
eng::UserDefault& store() { return *eng::UserDefault::getInstance(); }
}  // namespace

void setIntSetting(const std::string& key, int value) { store().setIntegerForKey(key, value); }

void storeIntSetting(const std::string& key, int value) { setIntSetting(key, value); }

int getIntSetting(const std::string& key, int defaultValue) {
    return store().getIntegerForKey(key, defaultValue);
}

int getIntSettingOrZero(const std::string& key) { return getIntSetting(key, 0); }

bool hasSetting(const std::string& key) { return store().hasKey(key); }

void setBoolSetting(const std::string& key, bool value) { store().setBoolForKey(key, value); }

bool getBoolSetting(const std::string& key, int defaultValue) {
    // The default arrives as an int and is reduced here: 0 is false, 1 or -1 is true.
    return store().getBoolForKey(key, defaultValue != 0);
}

void setFloatSetting(const std::string& key, float value) { store().setFloatForKey(key, value); }

// A damaged store can hold a value no int can take; such a value reads as 0 rather than
// overflowing the conversion.
int getFloatSettingAsInt(const std::string& key) {
    float value = store().getFloatForKey(key, 0.0f);
    // NaN passes no comparison, hence the separate finite test. The limit is 2 to the power 31,
    // the first float above the int range; -2147483648 is turned away as well. A stored -3.7 gives
    // -3.
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0f) {
        return 0;
    }
    return static_cast<int>(value);
}

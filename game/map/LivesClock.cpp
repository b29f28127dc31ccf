/*
 * Works out lives and timer texts from elapsed seconds alone, touching no stored state. tickLives
 * picks the unlimited or the normal rule by lives type, and the returned flags tell the caller
 * what to write.
 */
#include "game/map/LivesClock.h"

#include <cstdio>

bool isUnlimitedPeriodType(int livesType) { return livesType >= 2 && livesType <= 5; }

long long unlimitedPeriodSeconds(int livesType, int add2HRTimes) {
    switch (livesType) {
        case 2: return 86400;
        case 3: return 21600;
        // Widened before multiplying, so a large grant count cannot overflow int.
        case 4: return static_cast<long long>(add2HRTimes) * 7200;
        case 5: return 43200;
        default: return 0;
    }
}

namespace {

LivesTick tickNormal(const LivesSnapshot& state, long long elapsed) {
    LivesTick tick;
    tick.lives = state.lives;
    const long long left = kLifeRefillSeconds - elapsed;
    if (left >= 1) {
        tick.benefitTimeSec = static_cast<int>(left);
        return tick;
    }
    tick.livesChanged = true;
    // With 2 lives of 5 and 4000 s elapsed, two whole periods give 4 lives; the new stamp drops
    // the other 400 s.
    const long long lives = state.lives + elapsed / kLifeRefillSeconds;
    if (lives < state.maxLives) {
        tick.lives = static_cast<int>(lives);
        tick.restamp = true;  // the part of a period beyond the whole ones is dropped
    } else {
        // Caps the gain, however long the absence; restamp stays false here.
        tick.lives = state.maxLives;
        tick.full = true;
    }
    return tick;
}

LivesTick tickUnlimited(const LivesSnapshot& state, long long elapsed) {
    LivesTick tick;
    tick.lives = state.lives;
    // Two grants of type 4 last 14400 s, so after 14000 s the timer shows 400.
    const long long left = unlimitedPeriodSeconds(state.livesType, state.add2HRTimes) - elapsed;
    if (left > 0) {
        tick.benefitTimeSec = static_cast<int>(left > 0x7FFFFFFF ? 0x7FFFFFFF : left);
        return tick;
    }
    tick.lives = state.maxLives;
    tick.livesChanged = tick.restamp = tick.full = tick.periodEnded = true;
    return tick;
}

}  // namespace

LivesTick tickLives(const LivesSnapshot& state, long long elapsed) {
    return isUnlimitedPeriodType(state.livesType) ? tickUnlimited(state, elapsed) : tickNormal(state, elapsed);
}

int secondsToNextLife(long long elapsed) {
    // Not wrapped to the next period: from 1800 s on it stays 0.
    const long long left = kLifeRefillSeconds - elapsed;
    return left > 0 ? static_cast<int>(left) : 0;
}

std::string formatLifeTimer(int seconds) {
    char text[16];
    // Minutes wrap at the hour: 3700 s reads 01:40.
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

std::string formatUnlimitedTimer(int seconds) {
    char text[24];
    // Hours do not wrap: 90000 s reads 25:00:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return text;
}

/*
 * Works out the next value of a running counter from the value shown and its target, keeping no
 * state between calls.
 */
#include "game/dialogs/CountUp.h"

#include <cstdlib>

namespace {

CountUpStep byFraction(int shown, int target, int bigGap, int bigDivisor) {
    const int d = target - shown;
    const int gap = std::abs(d);
    // The smallest gaps taken here, 7 over 6 and 6 over 5, still move by 1, as does 3 over 2
    // below, so truncation never stalls the counter. A score shown as 0 with target 100 goes to
    // 16.
    if (gap >= bigGap) {
        return {shown + d / bigDivisor, false};
    }
    if (gap >= 3) {
        return {shown + d / 2, false};
    }
    return {target, true};
}

}  // namespace

CountUpStep countUpScore(int shown, int target) { return byFraction(shown, target, 7, 6); }

CountUpStep countUpSeeds(int shown, int target) { return byFraction(shown, target, 6, 5); }

// A label above its target snaps down: stepping up would never meet it.
CountUpStep countUpFeathers(int shown, int target) {
    const int gap = target - shown;
    if (gap >= 7) {
        return {shown + 2, false};
    }
    if (gap >= 2) {
        return {shown + 1, false};
    }
    return {target, true};
}

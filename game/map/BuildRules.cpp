/*
 * Plain arithmetic and lookup tables for the building game; nothing is kept between calls. Stored
 * experience is folded first, and the bar percentage and the ready test then read the current and
 * pool shares, leaving uncollected points out. The label and ring steps are meant to be repeated,
 * the returned value going in as the next start until the step reports its end.
 */
#include "game/map/BuildRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/map/MapTables.h"

BuildExperience foldBuildExperience(BuildExperience e) {
    const long long total = static_cast<long long>(e.uncollected) + e.pool + e.current;
    e.uncollected = 0;
    const std::optional<int> threshold = buildStepThreshold(e.built);
    if (!threshold) {
        e.pool = static_cast<int>(std::min<long long>(total, 2147483647LL));
        e.current = 0;
        return e;
    }
    if (total < *threshold) {
        e.pool = 0;
        e.current = static_cast<int>(total);
    } else {
        e.current = *threshold;
        // With a threshold of 100, 60 current and 40 uncollected give current 100 and pool 1.
        // Folding again totals 101 and gives the same split.
        e.pool = static_cast<int>(std::clamp<long long>(total - *threshold, 1, 2147483647LL));
    }
    return e;
}

double buildBarPercent(const BuildExperience& e) {
    const std::optional<int> threshold = buildStepThreshold(e.built);
    if (!threshold) {
        return 100;  // all built
    }
    const double gathered = static_cast<double>(e.pool) + e.current;
    return std::min(gathered / *threshold * 100, 100.0);
}

bool buildReady(const BuildExperience& e) {
    const std::optional<int> threshold = buildStepThreshold(e.built);
    return threshold && static_cast<long long>(e.pool) + e.current >= *threshold;
}

int poolStarCount(float d) {
    if (d >= 30) return 10;
    if (d >= 20) return 6;
    if (d >= 10) return 5;
    if (d >= 5) return 3;
    if (d > 2) return 2;
    if (d > 0) return 1;
    if (d == 0) return 0;
    // Negative differences and NaN end up here.
    return 2;
}

PoolLabelStep stepPoolLabelValue(int v, int pool, bool building) {
    const int size = std::abs(v);
    if (pool < 1) {
        if (size >= 6) return {v - v / 5, false};
        if (size >= 3) return {v - v / 2, false};
        return {0, true};
    }
    PoolLabelStep next{pool, true};
    if (size > 10 && size > pool) {
        next = {v - v / 10, false};
    } else if (size >= 6 && size <= 10 && size > pool) {
        next = {v - v / 5, false};
    }
    if (!building) {
        // A step can fall below the pool: 21 with pool 20 gives 19. Outside building it is held at
        // 20, and the following call ends the count.
        next.value = std::max(next.value, pool);
    }
    return next;
}

StepFill fillStep(int a, int current, int threshold) {
    const long long x = static_cast<long long>(a) + current;
    StepFill fill;
    fill.pool = x >= threshold ? static_cast<int>(x - threshold) : 0;
    fill.current = static_cast<int>(std::min<long long>(x, threshold));
    fill.percent = threshold > 0 ? static_cast<float>(fill.current) / threshold * 100 : 0;
    return fill;
}

RingStep stepRing(float now, float target) {
    RingStep step{now + 5, false, false};
    // Capping at the target comes first, so an overshoot is not taken for a full ring: 97 with
    // target 98 gives 102, then 98, stopped but not full.
    if (step.value >= target) {
        step.value = target;
        step.stop = true;
    }
    if (step.value >= 100) {
        step.value = 100;
        step.stop = step.full = true;
    }
    return step;
}

BuildGroundView buildGroundView(int step) {
    struct Band {
        int hiddenRows;
        std::optional<float> innerY;
    };
    static const std::array<Band, 6> bands = {{
        {1, std::nullopt}, {2, -250.0f}, {3, -500.0f}, {4, -800.0f}, {5, -1090.0f}, {6, -1150.0f}}};
    // Four buildings share a band: step 9 picks index 2, three hidden rows and y -500. The clamp
    // keeps step 24 in the last band.
    const Band& band = bands[static_cast<std::size_t>(std::clamp(step, 0, kBuildingCount - 1) / 4)];
    return {band.hiddenRows, band.innerY};
}

std::optional<int> rowClearedByCompletion(int step) {
    if (step < 4) {
        return std::nullopt;
    }
    // Step 4 clears row 2; step 24 would give 7, hence the cap.
    return std::min(step / 4 + 1, 6);
}

std::string clothesUnlockKey(int n) {
    static const std::array<const char*, kBuildingCount> keys = {
        "jacket_buy_2", "jacket_buy_3", "jacket_buy_4", "jacket_buy_5", "hair_buy_2",   "hair_buy_3",
        "hair_buy_4",   "hair_buy_5",   "shorts_buy_2", "shorts_buy_3", "shorts_buy_4", "shorts_buy_5",
        "boots_buy_1",  "boots_buy_2",  "boots_buy_3",  "boots_buy_4",  "skirt_buy_1",  "skirt_buy_2",
        "skirt_buy_3",  "skirt_buy_4",  "jacket_buy_5", "jacket_buy_6", "jacket_buy_7", "skirt_buy_5"};
    if (n < 1 || n > kBuildingCount) {
        return "";
    }
    return keys[static_cast<std::size_t>(n - 1)];
}

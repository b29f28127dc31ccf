/*
 * Holds the map's thresholds and their lookups, which treat a bad index differently:
 * buildStepThreshold() returns nothing, while levelBoxTarget() moves it to the nearest end.
 */
#include "game/map/MapTables.h"

#include <algorithm>

const std::array<int, kBuildStepCount> buildStepTable = {
    6000,  10000, 14000, 18000, 22000, 26000, 30000, 34000,  40000,  45000,  50000,  55000,
    60000, 65000, 70000, 75000, 81000, 87000, 93000, 99000, 107000, 116000, 126000, 137000};

std::optional<int> buildStepThreshold(int buildCount) {
    if (buildCount < 0 || buildCount >= kBuildStepCount) {
        return std::nullopt;
    }
    return buildStepTable[buildCount];
}

namespace {
std::array<int, kLevelBoxTargetCount> makeLevelBoxTargets() {
    std::array<int, kLevelBoxTargetCount> targets{};
    for (int i = 0; i < kLevelBoxTargetCount - 1; ++i) {
        // Index 0 gives 10 and index 98 gives 990; the last slot breaks the step and is set apart.
        targets[i] = (i + 1) * 10;
    }
    targets[kLevelBoxTargetCount - 1] = 1100;
    return targets;
}
}  // namespace

const std::array<int, kLevelBoxTargetCount> levelBoxTargets = makeLevelBoxTargets();

// Index -1 gives 10, index 100 gives 1100.
int levelBoxTarget(int index) { return levelBoxTargets[std::clamp(index, 0, kLevelBoxTargetCount - 1)]; }

bool isRateMilestone(int levelId) {
    return std::find(rateMilestones.begin(), rateMilestones.end(), levelId) != rateMilestones.end();
}

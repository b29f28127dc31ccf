#pragma once
#include <array>
#include <optional>

// Experience to finish each of the 24 buildings of the building game, by "buildCount3".
inline constexpr int kBuildStepCount = 24;
extern const std::array<int, kBuildStepCount> buildStepTable;
// The threshold of the building now under way; none once all 24 are finished (or for a
// count that is no building), so nothing reads past the table.
std::optional<int> buildStepThreshold(int buildCount);

// Level ids that earn a level box: 10, 20, ..., 990, then 1100; the first 84 are used.
inline constexpr int kLevelBoxTargetCount = 100;
inline constexpr int kUsedLevelBoxTargets = 84;
extern const std::array<int, kLevelBoxTargetCount> levelBoxTargets;
// The target at index i; the last one for an index past the table.
int levelBoxTarget(int index);

// Level ids after which the rate dialog is offered.
inline constexpr std::array<int, 11> rateMilestones = {6, 12, 17, 26, 42, 51, 63, 72, 85, 94, 101};
bool isRateMilestone(int levelId);

// Where the bottom bar's widgets stand for each selected tab (0 build, 1 map, 2 clothes); all
// on one line, the selected button alone raised.
struct BottomBarRow {
    float build, map, clothes, fourth, highlight;
    std::array<float, 3> dividers;
};
inline constexpr float kBottomBarY = 62;
inline constexpr float kBottomBarRaise = 45;
inline constexpr std::array<BottomBarRow, 3> bottomBarRows = {{
    {230, 395, 530, 660, 230, {330, 460, 590}},
    {195, 360, 530, 660, 360, {260, 460, 590}},
    {195, 325, 490, 660, 490, {260, 390, 590}},
}};

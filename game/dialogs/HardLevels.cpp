/*
 * Tells whether a level index is a hard one by binary search in a sorted table.
 */
#include "game/dialogs/HardLevels.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 50> kHardLevels = {
    15,  21,  28,  33,  39,  45,  48,  53,  56,  61,  66,  69,  74,  80,  82,  84,  88,
    97,  100, 104, 113, 125, 131, 135, 142, 148, 152, 153, 166, 174, 178, 187, 194, 202,
    208, 212, 217, 227, 229, 234, 238, 243, 245, 250, 256, 263, 267, 275, 287, 293};

// Binary search needs ascending order, so a misplaced entry fails the build.
static_assert(std::is_sorted(kHardLevels.begin(), kHardLevels.end()));

}  // namespace

bool isHardLevel(int levelIndex) { return std::binary_search(kHardLevels.begin(), kHardLevels.end(), levelIndex); }

/*
 * Builds the whole level-time table at compile time, the first twelve entries from a fixed list
 * and the rest from a formula, and hands it out by lookup. Callers share one immutable table, so a
 * reference from table() stays valid for the whole run.
 */
#include "game/level/LevelCountdown.h"

#include <cstddef>

namespace {

constexpr float kFirstLevels[12] = {120, 110, 100, 95, 103, 135, 129, 135, 126, 177, 111, 85};

// Later levels get more time as they grow, with a spread so neighbours differ.
constexpr std::array<std::array<float, 2>, LevelCountdown::kLevels> buildTable() {
    std::array<std::array<float, 2>, LevelCountdown::kLevels> table{};
    for (int i = 0; i < LevelCountdown::kLevels; ++i) {
        // Index 12, the first past the list, gives 90 + 5 * 15 + 7 * 6 + 6 = 213 seconds; index 13
        // gives 204. The arithmetic is all in integers, so every entry is a whole number and the
        // cast in secondsFor loses nothing.
        float seconds = i < 12 ? kFirstLevels[i]
                               : static_cast<float>(90 + (i % 7) * 15 + (i * 29 % 11) * 6 + i / 2);
        table[static_cast<std::size_t>(i)] = {seconds, 500};
    }
    return table;
}

constexpr auto kTable = buildTable();

}  // namespace

const std::array<std::array<float, 2>, LevelCountdown::kLevels>& LevelCountdown::table() { return kTable; }

int LevelCountdown::secondsFor(int levelIndex) {
    // Both -1 and 840 read entry 0 and give 120 seconds, whereas LevelNodes::clampLevelIndex
    // brings a too large index to the last level.
    int index = levelIndex >= 0 && levelIndex < kLevels ? levelIndex : 0;
    return static_cast<int>(kTable[static_cast<std::size_t>(index)][0]);
}

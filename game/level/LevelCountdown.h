#pragma once
#include <array>

// The level timer's start per level index: 840 pairs of floats, the first the timer's start in
// whole seconds, the second unused (500 everywhere).
class LevelCountdown {
public:
    static constexpr int kLevels = 840;

    // The timer start of a level; an index outside the table reads the first entry.
    static int secondsFor(int levelIndex);
    static const std::array<std::array<float, 2>, kLevels>& table();
};

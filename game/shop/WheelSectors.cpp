/*
 * Finds the sector for a wheel angle in a fixed table of whole-degree ranges, both ends included,
 * and turns a draw into eighths of a turn.
 */
#include "game/shop/WheelSectors.h"

#include <array>

namespace wheel {
namespace {
constexpr std::array<WheelSector, kSectors> kTable{{
    {1, 336, 21, WheelPrize::ColourBubble, 5},
    {2, 22, 66, WheelPrize::None, 18},
    {3, 67, 111, WheelPrize::SparklingBlast, 16},
    {4, 112, 156, WheelPrize::None, 18},
    {5, 157, 201, WheelPrize::Fireball, 17},
    {6, 202, 246, WheelPrize::None, 18},
    {7, 247, 290, WheelPrize::DeleteFive, 15},
    {8, 291, 335, WheelPrize::None, 18},
}};

bool holds(const WheelSector& s, int angle) {
    // Sector 1 runs from 336 to 21, so 350 passes by the first half of the "or" and 10 by the
    // second.
    return s.from <= s.to ? angle >= s.from && angle <= s.to : angle >= s.from || angle <= s.to;
}
}  // namespace

int sectorAt(int degrees) {
    // The remainder keeps its sign in C++: -30 stays -30, becomes 330 and lands in sector 8.
    int angle = ((degrees % 360) + 360) % 360;
    for (const WheelSector& s : kTable) {
        if (holds(s, angle)) return s.sector;
    }
    return 1;  // the table covers every whole degree
}

const WheelSector& sector(int number) {
    // A number outside 1 to 8 reads as sector 1.
    int index = number >= 1 && number <= kSectors ? number - 1 : 0;
    return kTable[static_cast<std::size_t>(index)];
}

int eighthsFromDraw(int draw) {
    const float unit = static_cast<float>(draw) * (1.0f / 2147483648.0f);
    // The cast drops the fraction: draw 2^30 gives 0.5, then 5.
    return static_cast<int>(unit * 8.0f + 1.0f);
}

}  // namespace wheel

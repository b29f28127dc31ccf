#pragma once
#include <array>

#include "game/board/BubbleType.h"

// Kinds as inclusive ranges, so the rules below read as the lists they are.
struct KindRange {
    BubbleType first, last;
};

template <std::size_t N>
constexpr bool inRanges(const std::array<KindRange, N>& ranges, BubbleType kind) {
    for (const KindRange& r : ranges) {
        if (kind >= r.first && kind <= r.last) return true;
    }
    return false;
}

namespace ObstacleRules {

// What a leaf cannot grow over: its own kind, the obstacles and the pieces that sit on a bubble.
inline constexpr std::array<KindRange, 8> kLeafProofTypes{{
    {6, 14}, {64, 69}, {73, 74}, {77, 78}, {79, 84}, {85, 86}, {116, 116}, {125, 130},
}};
inline constexpr std::array<KindRange, 8> kLeafProofSubTypes{{
    {15, 22}, {36, 41}, {45, 50}, {52, 52}, {63, 63}, {87, 89}, {124, 124}, {131, 134},
}};

constexpr bool canTakeLeaf(BubbleType type, BubbleType subType) {
    return !inRanges(kLeafProofTypes, type) && !inRanges(kLeafProofSubTypes, subType);
}

// What a fairy never flies to.
inline constexpr std::array<KindRange, 5> kFairyProofTypes{{
    {6, 12}, {14, 14}, {65, 69}, {79, 84}, {116, 116},
}};
inline constexpr std::array<KindRange, 7> kFairyProofSubTypes{{
    {15, 15}, {17, 19}, {36, 44}, {63, 63}, {87, 89}, {131, 134}, {891, 891},
}};

constexpr bool fairyMayTarget(BubbleType type, BubbleType subType) {
    return !inRanges(kFairyProofTypes, type) && !inRanges(kFairyProofSubTypes, subType);
}

}  // namespace ObstacleRules

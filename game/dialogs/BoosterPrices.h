#pragma once
#include <array>
#include <cstdint>

#include "game/dialogs/ShowBuyToolType.h"

// Coin prices of one booster of each kind, indexed by ShowBuyToolType.
inline constexpr std::array<std::int32_t, 17> boosterPriceTable = {90, 50, 30, 200, 200, 190, 39, 39, 39,
                                                                   39, 99, 200, 70, 90, 90, 50, 50};

// The pack buttons' tags: the tag is the pack the purchase passes on.
enum class BoosterPack : int { Lantern = 0, Ten = 1, Three = 2, One = 3 };

// Price of a pack from a kind's single price b: ten for 8 b (a fifth off), three for 27 b / 10
// (a tenth off, truncated), one for b. Whole numbers only: a product in floating point comes
// out a hair under the listed prices for some bases (3 x 90 x 0.9).
constexpr int boosterPackPrice(int single, int tag) {
    switch (tag) {
        case 1: return 8 * single;
        case 2: return 27 * single / 10;
        default: return single;
    }
}

// How many boosters a pack holds: 10, 3 and 1 for tags 1, 2 and 3; none for any other tag.
constexpr int boosterPackCount(int tag) {
    switch (tag) {
        case 1: return 10;
        case 2: return 3;
        case 3: return 1;
        default: return 0;
    }
}

// Kinds 0 to 16.
constexpr bool isBoosterKind(int kind) { return kind >= 0 && kind < int(boosterPriceTable.size()); }
constexpr bool isLanternKind(ShowBuyToolType kind) {
    return kind >= ShowBuyToolType::RedLantern && kind <= ShowBuyToolType::BlueLantern;
}
// The level hands these over one at a time, so they are sold only singly.
constexpr bool isSoldSingly(ShowBuyToolType kind) {
    return kind == ShowBuyToolType::ColorBubble || kind == ShowBuyToolType::Parrot ||
           kind == ShowBuyToolType::AddTenBubbles || kind == ShowBuyToolType::DeleteFive;
}

#pragma once
#include <vector>

// Purchases that CoinsData left as pending UserData fields (packs the scenes grant on their
// ticks), taken in their fixed order: each field is cleared as it is taken.
struct PendingPackStep {
    enum class Kind { Grant, ShowExtraCoins, AddCoins };
    Kind kind = Kind::Grant;
    int value = 0;  // the product to grant, or the coins to add

    bool operator==(const PendingPackStep&) const = default;
};

std::vector<PendingPackStep> takePendingPacks();

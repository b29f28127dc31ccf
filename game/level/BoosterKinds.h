#pragma once
#include <array>

#include "game/dialogs/ShowBuyToolType.h"

// What the booster bar knows of each of its boosters, in the bar's button order (the order of
// PropLayer::Booster): the kind the purchase popups use, where the stock lives, the keys of a
// choice made before the level, what shows its button, its price in the bar and its events.
struct BoosterKind {
    ShowBuyToolType type;
    int (*stock)();
    void (*setStock)(int);
    const char* useKey;   // null: no pre-level choice
    const char* freeKey;  // null: no free choice
    int recordFloat;      // the level record's float that shows the button; -1: not by the record
    int price;            // coins in the bar; 0: not bought in the bar
    std::array<const char*, 3> buyEvents;  // in order; null past the last
    const char* freeEvent;
    const char* appliedEvent;
    int freeLevel;  // the level index that introduces it free and unlimited; -1: none
};

constexpr int kBoosterKindCount = 10;
extern const BoosterKind kBoosterKinds[kBoosterKindCount];

// The colour bubble costs more in later versions.
int colourBubblePrice(int versions);

#pragma once
#include <array>

#include "game/dialogs/ShowBuyToolType.h"

class LevelRecord;

// The pre-level boosters of the level-start dialog, in the dialog's order.
enum class PreLevelBooster : int { Sight, Swap, BadBoon, Death, DarkPowers, Lightning, ExtraBubbles };
inline constexpr int kPreLevelBoosterCount = 7;

// Which pre-level boosters a level allows and where the dialog puts them: super swap always
// holds the first slot; the next two go to bad boon / death / dark powers when the level
// allows two or more of those four, else to lightning and extra bubbles. A booster that is
// allowed but has no slot is neither shown nor offered.
struct BoosterRow {
    static constexpr int kSlotCount = 3;
    static constexpr int kNone = -1;

    std::array<bool, kPreLevelBoosterCount> enabled{};
    std::array<bool, kPreLevelBoosterCount> offered{};
    // The booster of each slot (a PreLevelBooster value), or kNone.
    std::array<int, kSlotCount> slots{kNone, kNone, kNone};
    int offeredCount = 0;

    bool isEnabled(PreLevelBooster b) const { return enabled[static_cast<int>(b)]; }
    bool isOffered(PreLevelBooster b) const { return offered[static_cast<int>(b)]; }
    bool isPlaced(PreLevelBooster b) const;
};

// The level's own booster fields with the two unlock keys ("bOpenLightning",
// "bOpenAdd3Bubbles"), as given.
BoosterRow computeBoosterRow(bool swap, bool badBoon, bool death, bool darkPowers, bool lightningUnlocked,
                             bool extraBubblesUnlocked);
// The same from a level record and the stored unlock keys.
BoosterRow computeBoosterRow(const LevelRecord& record);

// What the dialog's toggle of each pre-level booster reads and writes.
struct PreLevelBoosterInfo {
    ShowBuyToolType buyKind;  // sold in the purchase popup when the stock is out
    const char* statistic;    // sent when it is selected
    const char* useKey;       // written with the selection
    const char* freeKey;      // true: free for the next level; null for the sight
};
const PreLevelBoosterInfo& preLevelBoosterInfo(PreLevelBooster b);
// The stock, through the player's store.
int preLevelBoosterStock(PreLevelBooster b);
void setPreLevelBoosterStock(PreLevelBooster b, int count);
// The booster a purchase of this kind tops up, if the row has one.
bool preLevelBoosterOf(ShowBuyToolType kind, PreLevelBooster& booster);

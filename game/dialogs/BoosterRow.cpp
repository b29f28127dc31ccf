/*
 * Decides which boosters the level-start dialog offers for a level, and ties each of them to its
 * shop kind, its keys and its stock in UserData. The level's flags and the stored unlock keys go
 * in, and a BoosterRow comes out; the look-up functions then serve the dialog's toggles and
 * purchases. The tables are indexed by the PreLevelBooster value, so their rows must keep the
 * order of that enum.
 */
#include "game/dialogs/BoosterRow.h"

#include "game/board/LevelRecord.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"

namespace {

int id(PreLevelBooster b) { return static_cast<int>(b); }

}  // namespace

// Tells whether the booster holds a slot, which it may do without being enabled. Use isOffered to
// learn whether the player can pick it.
bool BoosterRow::isPlaced(PreLevelBooster b) const {
    for (int slot : slots) {
        if (slot == id(b)) {
            return true;
        }
    }
    return false;
}

BoosterRow computeBoosterRow(bool swap, bool badBoon, bool death, bool darkPowers, bool lightningUnlocked,
                             bool extraBubblesUnlocked) {
    using B = PreLevelBooster;
    BoosterRow row;
    row.enabled[id(B::Swap)] = swap;
    row.enabled[id(B::BadBoon)] = badBoon;
    row.enabled[id(B::Death)] = death;
    row.enabled[id(B::DarkPowers)] = darkPowers;
    // Lightning shares the second slot with bad boon, and extra bubbles share the third with death
    // and dark powers, so a level that allows the rival booster rules them out even when they are
    // unlocked.
    row.enabled[id(B::Lightning)] = lightningUnlocked && !badBoon;
    row.enabled[id(B::ExtraBubbles)] = extraBubblesUnlocked && !darkPowers && !death;

    // With swap and death allowed this is 2, so the slots become swap, lightning, death. With
    // death alone it is 1, and the slots stay swap, lightning, extra bubbles.
    const int level = int(swap) + int(badBoon) + int(death) + int(darkPowers);
    B second = B::Lightning;
    B third = B::ExtraBubbles;
    if (level >= 2) {
        second = badBoon ? B::BadBoon : B::Lightning;
        // Death goes before dark powers. If a level allows both, dark powers stay enabled but get
        // no slot, and so are not offered.
        third = death ? B::Death : darkPowers ? B::DarkPowers : B::ExtraBubbles;
    }
    row.slots = {id(B::Swap), id(second), id(third)};
    // Runs after the slots are settled, since a booster is offered only if it is both placed and
    // enabled. Swap keeps its slot when the level forbids it, but then does not add to
    // offeredCount.
    for (int slot : row.slots) {
        row.offered[std::size_t(slot)] = row.enabled[std::size_t(slot)];
        row.offeredCount += row.enabled[std::size_t(slot)] ? 1 : 0;
    }
    return row;
}

BoosterRow computeBoosterRow(const LevelRecord& record) {
    return computeBoosterRow(record.header(LevelHeader::kSuperSwapBooster) != 0,
                             record.header(LevelHeader::kBadBoonBooster) != 0,
                             record.header(LevelHeader::kDeathBooster) != 0,
                             record.header(LevelHeader::kDarkPowersBooster) != 0,
                             getBoolSetting("bOpenLightning", 0), getBoolSetting("bOpenAdd3Bubbles", 0));
}

namespace {

// Pointers to the UserData accessors of one stock. The getter type is const, so a getter that
// re-reads its key, which is not const, does not fit here.
struct StockAccess {
    int (UserData::*get)() const;
    void (UserData::*set)(int);
};

constexpr std::array<PreLevelBoosterInfo, kPreLevelBoosterCount> kInfo = {{
    {ShowBuyToolType::SuperSight, "game_target_booster1_taped", "bUseSight", nullptr},
    {ShowBuyToolType::SuperSwap, "game_target_booster2_taped", "bUseSwap", "btn_super_swap_free"},
    {ShowBuyToolType::BadBoon, "game_target_booster3_taped", "bUseBadBoon", "btn_badboon_free"},
    {ShowBuyToolType::Death, "game_target_booster4_taped", "bUseDeath", "btn_death_free"},
    {ShowBuyToolType::DarkPowers, "game_target_booster5_taped", "bUseDarkPowers", "btn_dark_powers_free"},
    {ShowBuyToolType::PlayLightning, "game_lightning_booster_taped", "bUseLightning", "btn_lightning_free"},
    {ShowBuyToolType::PlayAddBubbles, "game_target_booster5_taped", "bUsePlayAddBubble", "btn_add_bubble_free"},
}};

// Keep the rows in step with kInfo: both are read with the same index, and a shifted row would
// sell one booster and credit another.
const std::array<StockAccess, kPreLevelBoosterCount> kStock = {{
    {&UserData::getSuperSightCount, &UserData::setSuperSightCount},
    {&UserData::getSuperSwapCount, &UserData::setSuperSwapCount},
    {&UserData::getBadBoonCount, &UserData::setBadBoonCount},
    {&UserData::getDeathCount, &UserData::setDeathCount},
    {&UserData::getDarkPowersCount, &UserData::setDarkPowersCount},
    {&UserData::getLightningCount, &UserData::setLightningCount},
    {&UserData::getPlayAddBubbleCount, &UserData::setPlayAddBubbleCount},
}};

}  // namespace

const PreLevelBoosterInfo& preLevelBoosterInfo(PreLevelBooster b) { return kInfo[std::size_t(id(b))]; }

int preLevelBoosterStock(PreLevelBooster b) { return (UserData::getInstance()->*kStock[std::size_t(id(b))].get)(); }

// Replaces the stock with count. To add a pack, pass the current stock plus the pack's size: 4
// held and a pack of three make 7.
void setPreLevelBoosterStock(PreLevelBooster b, int count) {
    (UserData::getInstance()->*kStock[std::size_t(id(b))].set)(count);
}

// Searches by shop kind, since those numbers differ from the row's. Kinds without a row, such as
// the parrot or the lanterns, return false and leave `booster` as it was, so test the result
// before using it.
bool preLevelBoosterOf(ShowBuyToolType kind, PreLevelBooster& booster) {
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        if (kInfo[std::size_t(i)].buyKind == kind) {
            booster = static_cast<PreLevelBooster>(i);
            return true;
        }
    }
    return false;
}

#include "game/dialogs/BoosterRow.h"

#include "game/board/LevelRecord.h"
#include "game/common/Settings.h"

namespace {

int id(PreLevelBooster b) { return static_cast<int>(b); }

}  // namespace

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
    row.enabled[id(B::Lightning)] = lightningUnlocked && !badBoon;
    row.enabled[id(B::ExtraBubbles)] = extraBubblesUnlocked && !darkPowers && !death;

    const int level = int(swap) + int(badBoon) + int(death) + int(darkPowers);
    B second = B::Lightning;
    B third = B::ExtraBubbles;
    if (level >= 2) {
        second = badBoon ? B::BadBoon : B::Lightning;
        third = death ? B::Death : darkPowers ? B::DarkPowers : B::ExtraBubbles;
    }
    row.slots = {id(B::Swap), id(second), id(third)};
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

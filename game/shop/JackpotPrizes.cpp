#include "game/shop/JackpotPrizes.h"

#include <array>
#include <cstddef>

#include "game/common/UserData.h"

namespace jackpot {
namespace {
constexpr std::array<SlotRect, kSlots> kRects{{
    {154, 495, 40, 40},
    {202, 432, 40, 40},
    {249, 400, 40, 40},
    {296, 385, 40, 40},
    {0, 0, -1, -1},  // the hole: found by its own test
    {392, 385, 40, 40},
    {439, 400, 40, 40},
    {486, 432, 40, 40},
    {533, 495, 40, 40},
}};
constexpr std::array<SlotPrize, kSlots> kPrizes{SlotPrize::FreeDrop, SlotPrize::Life,    SlotPrize::Coins,
                                                SlotPrize::Booster,  SlotPrize::ColourBubble, SlotPrize::Booster,
                                                SlotPrize::Coins,    SlotPrize::Life,    SlotPrize::FreeDrop};
constexpr std::array<int, kSlots> kImages{1, 2, 3, 0, 5, 0, 7, 8, 9};

struct Booster {
    const char* key;
    int image;
    int (UserData::*get)() const;
    void (UserData::*set)(int);
};
const std::array<Booster, kBoosterKinds> kBoosters{{
    {"colorBubble", 5, &UserData::getColorBubble, &UserData::setColorBubble},
    {"superSightCount", 4, &UserData::getSuperSightCount, &UserData::setSuperSightCount},
    {"superSwapCount", 6, &UserData::getSuperSwapCount, &UserData::setSuperSwapCount},
    {"parrotCount", 11, &UserData::getParrotCount, &UserData::setParrotCount},
    {"badBoonCount", 12, &UserData::getBadBoonCount, &UserData::setBadBoonCount},
    {"deathCount", 13, &UserData::getDeathCount, &UserData::setDeathCount},
    {"darkPowersCount", 14, &UserData::getDarkPowersCount, &UserData::setDarkPowersCount},
    {"LinearFiveBubbleCount", 15, &UserData::getLinearFiveBubbleCount, &UserData::setLinearFiveBubbleCount},
    {"WoodBlastBubbleCount", 16, &UserData::getWoodBlastBubbleCount, &UserData::setWoodBlastBubbleCount},
    {"fireballBubbleCount", 17, &UserData::getFireballBubbleCount, &UserData::setFireballBubbleCount},
}};

const Booster& booster(int roll) { return kBoosters[std::size_t(roll >= 0 && roll < kBoosterKinds ? roll : 0)]; }

bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }
}  // namespace

int slotAt(float x, float y) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot != kHoleSlot && kRects[std::size_t(slot)].contains(x, y)) return slot;
    }
    return -1;
}

SlotRect slotRect(int slot) { return validSlot(slot) ? kRects[std::size_t(slot)] : SlotRect{0, 0, -1, -1}; }

SlotPrize slotPrize(int slot) { return validSlot(slot) ? kPrizes[std::size_t(slot)] : SlotPrize::Coins; }

int slotImage(int slot) { return validSlot(slot) ? kImages[std::size_t(slot)] : 0; }

const char* boosterKey(int roll) { return booster(roll).key; }

int boosterImage(int roll) { return booster(roll).image; }

void addBooster(int roll) {
    UserData* user = UserData::getInstance();
    const Booster& b = booster(roll);
    (user->*b.set)((user->*b.get)() + 1);
}

// Slower while the cup runs towards the hole, so the ball drops into it.
float holeFallSeconds(float m, float last) {
    const bool approaching = (m < 65 && m >= last && m > -20 && m < 46) || (m >= 65 && m <= last && m > 64 && m < 130);
    return approaching ? 0.64f : 0.3f;
}

}  // namespace jackpot

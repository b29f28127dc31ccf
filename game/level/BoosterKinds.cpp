/*
 * Holds one constant row per booster of the bar, so that code handling stock, prices and events
 * can work from data instead of a branch for each kind. The rows reach the player's stock through
 * small functions that ask UserData on each call, so no count is cached here and nothing touches
 * UserData while the table is being built.
 */
#include "game/level/BoosterKinds.h"

#include "game/common/UserData.h"

namespace {

UserData* user() { return UserData::getInstance(); }

}  // namespace

// Rows are found by bar position, not by enum value: Parrot is 5 in ShowBuyToolType but stands in
// row 3. Kinds without a row, such as the lanterns, need handling by whoever searches by type.
// Values follow the field order of BoosterKind, so a new field must be added to each row at the
// same place. A row missing from the ten would be zero-filled and its stock functions null. A
// freeKey and a freeEvent come together: a row has both or neither.
const BoosterKind kBoosterKinds[kBoosterKindCount] = {
    {ShowBuyToolType::ColorBubble, [] { return user()->getColorBubble(); }, [](int n) { user()->setColorBubble(n); },
     nullptr, nullptr, 12, 60, {"booster_color_bubble_buy", "buy_booster_11", nullptr}, nullptr,
     "booster_color_bubble_used", 11},
    {ShowBuyToolType::SuperSight, [] { return user()->getSuperSightCount(); },
     [](int n) { user()->setSuperSightCount(n); }, "bUseSight", nullptr, 13, 0, {nullptr, nullptr, nullptr}, nullptr,
     "booster_target_used", -1},
    {ShowBuyToolType::SuperSwap, [] { return user()->getSuperSwapCount(); },
     [](int n) { user()->setSuperSwapCount(n); }, "bUseSwap", "btn_super_swap_free", 14, 30,
     {"booster_extor_bubble_buy", "buy_booster_4", nullptr}, "buy_booster_4_free", "booster_extor_bubble_used", -1},
    {ShowBuyToolType::Parrot, [] { return user()->getParrotCount(); }, [](int n) { user()->setParrotCount(n); },
     nullptr, nullptr, 15, 190, {"booster_bird_buy", "buy_booster_12", nullptr}, nullptr, "booster_bird_used", 21},
    {ShowBuyToolType::BadBoon, [] { return user()->getBadBoonCount(); }, [](int n) { user()->setBadBoonCount(n); },
     "bUseBadBoon", "btn_badboon_free", 16, 200, {"booster_fox_buy", "buy_booster_6", nullptr}, "buy_booster_6_free",
     "booster_fox_used", -1},
    {ShowBuyToolType::Death, [] { return user()->getDeathCount(); }, [](int n) { user()->setDeathCount(n); },
     "bUseDeath", "btn_death_free", 17, 200, {"booster_death_buy", "buy_booster_8", nullptr}, "buy_booster_8_free",
     "bottom_death_used", -1},
    {ShowBuyToolType::DarkPowers, [] { return user()->getDarkPowersCount(); },
     [](int n) { user()->setDarkPowersCount(n); }, "bUseDarkPowers", "btn_dark_powers_free", 18, 200,
     {"booster_dark_powers_buy", "buy_booster_10", nullptr}, "buy_booster_10_free", "bottom_darkpowers_used", -1},
    {ShowBuyToolType::DeleteFive, [] { return user()->getLinearFiveBubbleCount(); },
     [](int n) { user()->setLinearFiveBubbleCount(n); }, nullptr, nullptr, -1, 70,
     {"booster_delect_five_bubble_buy", "buy_booster_13", "booster_delect_five_bubble_used"}, nullptr,
     "booster_delectFiveBubble_used", 28},
    {ShowBuyToolType::SparklingBlast, [] { return user()->getWoodBlastBubbleCount(); },
     [](int n) { user()->setWoodBlastBubbleCount(n); }, nullptr, nullptr, -1, 90,
     {"booster_sparkling_blast_bubble_buy", "buy_booster_14", "booster_sparkling_blast_bubble_used"}, nullptr,
     "booster_sparkling_blast_bubble_used", 25},
    {ShowBuyToolType::Fireball, [] { return user()->getFireballBubbleCount(); },
     [](int n) { user()->setFireballBubbleCount(n); }, nullptr, nullptr, -1, 90,
     {"booster_fireball_bubble_buy", "buy_booster_15", "booster_fireball_bubble_used"}, nullptr,
     "booster_fireball_bubble_used", 18},
};

// Version 4 still pays 60, the same as the table's own price for the colour bubble; version 5 is
// the first to pay 90.
int colourBubblePrice(int versions) { return versions > 4 ? 90 : 60; }

/*
 * Tells which booster the bot can take from the level's bar at no cost. The table gives the order
 * of preference, isOffered tests one row against the bar and the player's stock, and firstOffered
 * returns the first row that passes.
 */
#include "game/app/BotBoosters.h"

#include "engine/ui/Widget.h"
#include "game/common/UserData.h"
#include "game/level/PropLayer.h"

namespace {
UserData* user() { return UserData::getInstance(); }
}  // namespace

// The table is built on the first call and lives until the program ends, so pointers to its rows
// stay valid. The stock lambdas capture nothing, which lets them be plain function pointers, and
// they read the count anew at each call.
const std::array<BotBoosters::Row, 10>& BotBoosters::rows() {
    // Those that clear bubbles where they land first, the ones that change the cannon's
    // bubble next, the aids last.
    static const std::array<Row, 10> table = {{
        {"fireball", PropLayer::kFireball, PropLayer::kUnlockFireball, [] { return user()->getFireballBubbleCount(); }},
        {"colour bubble", PropLayer::kColourBubble, PropLayer::kUnlockColour, [] { return user()->getColorBubble(); }},
        {"delete five", PropLayer::kDeleteFive, PropLayer::kUnlockDeleteFive, [] { return user()->getLinearFiveBubbleCount(); }},
        {"sparkling blast", PropLayer::kSparklingBlast, PropLayer::kUnlockSparkling, [] { return user()->getWoodBlastBubbleCount(); }},
        {"parrot", PropLayer::kParrot, PropLayer::kUnlockParrot, [] { return user()->getParrotCount(); }},
        {"bad boon", PropLayer::kBadBoon, -1, [] { return user()->getBadBoonCount(); }},
        {"death", PropLayer::kDeath, -1, [] { return user()->getDeathCount(); }},
        {"dark powers", PropLayer::kDarkPowers, -1, [] { return user()->getDarkPowersCount(); }},
        {"super swap", PropLayer::kSuperSwap, -1, [] { return user()->getSuperSwapCount(); }},
        {"super sight", PropLayer::kSuperSight, -1, [] { return user()->getSuperSightCount(); }},
    }};
    return table;
}

// The button must be shown, not yet used or armed, visible and enabled before the cost matters.
bool BotBoosters::isOffered(const PropLayer& hud, const Row& row) {
    auto i = static_cast<size_t>(row.button);
    const eng::Widget* button = hud.boosters[i].button;
    if (!hud.toolShown[i] || hud.toolUsed[i] || hud.toolArmed[i] || !button || !button->isVisible() || !button->isEnabled())
        return false;
    // The test for -1 has to come first, since the cast would turn it into a huge index. A row
    // with no unlock depends on stock alone; one that is free now passes even with a stock of 0.
    bool free = row.unlock >= 0 && hud.unlockFree[static_cast<size_t>(row.unlock)];
    return free || row.stock() > 0;
}

const BotBoosters::Row* BotBoosters::firstOffered(const PropLayer& hud) {
    for (const Row& row : rows())
        if (isOffered(hud, row)) return &row;
    return nullptr;
}

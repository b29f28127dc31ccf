/*
 * Checks the rules that pick which three boosters stand in the row and which of them the player
 * may use. Each case feeds six flags to computeBoosterRow and compares the slots, the offered
 * count and the per-booster answers. A booster can be enabled without being placed, and only a
 * placed one is offered.
 */
#include "game/dialogs/BoosterRow.h"

#include <gtest/gtest.h>

namespace {

using B = PreLevelBooster;
constexpr int kNone = BoosterRow::kNone;

int id(B b) { return static_cast<int>(b); }

TEST(BoosterRow, SlotsAndOffersFollowTheLevelAndTheUnlocks) {
    struct Case {
        const char* what;
        bool swap, badBoon, death, dark, lightning, extra;
        std::array<int, 3> slots;
        std::vector<B> offered;
    };
    // The flags come in the order of the Case fields. With bad boon, death and both unlocks set,
    // bad boon takes the middle slot from lightning and death takes the last from the extra
    // bubbles. Death without bad boon leaves the default slots, yet still keeps the unlocked extra
    // bubbles from being offered.
    const Case cases[] = {
        {"nothing allowed", false, false, false, false, false, false,
         {id(B::Swap), id(B::Lightning), id(B::ExtraBubbles)}, {}},
        {"only death: hidden, and it bars the extra bubbles", false, false, true, false, false, true,
         {id(B::Swap), id(B::Lightning), id(B::ExtraBubbles)}, {}},
        {"only death with lightning unlocked", false, false, true, false, true, true,
         {id(B::Swap), id(B::Lightning), id(B::ExtraBubbles)}, {B::Lightning}},
        {"swap and both unlocks", true, false, false, false, true, true,
         {id(B::Swap), id(B::Lightning), id(B::ExtraBubbles)}, {B::Swap, B::Lightning, B::ExtraBubbles}},
        {"bad boon and death take the slots", false, true, true, false, true, true,
         {id(B::Swap), id(B::BadBoon), id(B::Death)}, {B::BadBoon, B::Death}},
        {"swap and dark powers", true, false, false, true, true, true,
         {id(B::Swap), id(B::Lightning), id(B::DarkPowers)}, {B::Swap, B::Lightning, B::DarkPowers}},
        {"swap and bad boon: bad boon bars lightning", true, true, false, false, true, true,
         {id(B::Swap), id(B::BadBoon), id(B::ExtraBubbles)}, {B::Swap, B::BadBoon, B::ExtraBubbles}},
        {"all four: death before dark powers", true, true, true, true, true, true,
         {id(B::Swap), id(B::BadBoon), id(B::Death)}, {B::Swap, B::BadBoon, B::Death}},
    };
    for (const Case& c : cases) {
        BoosterRow row = computeBoosterRow(c.swap, c.badBoon, c.death, c.dark, c.lightning, c.extra);
        EXPECT_EQ(row.slots, c.slots) << c.what;
        // The count catches a booster offered beyond the list; the loop below catches only missing
        // ones.
        EXPECT_EQ(row.offeredCount, static_cast<int>(c.offered.size())) << c.what;
        for (B b : c.offered) {
            EXPECT_TRUE(row.isOffered(b)) << c.what << " " << id(b);
            EXPECT_TRUE(row.isPlaced(b)) << c.what << " " << id(b);
        }
        EXPECT_FALSE(row.isEnabled(B::Sight)) << c.what;
        EXPECT_NE(row.slots[0], kNone);
    }
}

// Dark powers are the only flag set: the row knows they are allowed but gives them no slot.
TEST(BoosterRow, AnAllowedBoosterWithoutASlotIsNotOffered) {
    BoosterRow row = computeBoosterRow(false, false, false, true, false, false);
    EXPECT_TRUE(row.isEnabled(B::DarkPowers));
    EXPECT_FALSE(row.isPlaced(B::DarkPowers));
    EXPECT_FALSE(row.isOffered(B::DarkPowers));
    EXPECT_EQ(row.offeredCount, 0);
}

}  // namespace

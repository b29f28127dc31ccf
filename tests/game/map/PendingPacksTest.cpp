/*
 * Checks how stored purchases that are still to be delivered become steps, and what granting a
 * pack adds to the player's goods. takePendingPacks() reads the pending fields of UserData,
 * returns their steps in a fixed order and clears the fields, so a second call has nothing to
 * return. A stored product that its field does not accept is logged and cleared without giving a
 * step. grantPackGoods() then works on one pack reward at a time.
 */
#include "game/map/PendingPacks.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "game/common/GameTestStore.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/shop/PackReward.h"

namespace {

using Kind = PendingPackStep::Kind;

class PendingPacksTest : public GameTestStore {};

TEST_F(PendingPacksTest, EveryPendingFieldIsTakenInItsOrderAndCleared) {
    UserData* u = UserData::getInstance();
    u->setBuySmallStarterPack(true);
    u->setBuyCoinsGift(31);
    u->setBuyRemoveAds(true);
    u->setBuyExtraCoins(24);
    u->setShowExtraCoins(true);
    u->setBuyGiftDelectFiveBubble(true);
    u->setBuyColorBubble(20);
    u->setBuyBirdBundle(true);
    u->setBuyLivesBundle(true);
    u->setBuySpecialLimitedOffer(true);
    u->setBuyPlanetGift(true);
    // The order belongs to the function, not to the setters: the coins gift is set second, yet its
    // product 31 comes last.
    const std::vector<PendingPackStep> want = {
        {Kind::Grant, 15}, {Kind::Grant, 16}, {Kind::Grant, 17}, {Kind::Grant, 18}, {Kind::Grant, 20},
        {Kind::Grant, 22}, {Kind::Grant, 34}, {Kind::ShowExtraCoins, 0}, {Kind::AddCoins, 1300},
        {Kind::AddCoins, 100}, {Kind::Grant, 31},
    };
    EXPECT_EQ(takePendingPacks(), want);
    EXPECT_TRUE(takePendingPacks().empty());
    UserData::destroyInstance();  // what was cleared is cleared in the store too
    EXPECT_FALSE(UserData::getInstance()->getBuyPlanetGift());
    EXPECT_EQ(UserData::getInstance()->getBuyCoinsGift(), 0);
}

TEST_F(PendingPacksTest, AStoredProductOutsideItsFieldIsClearedWithALogLine) {
    struct Case {
        // A pointer to the setter lets one loop fill three different fields.
        void (UserData::*set)(int);
        int value;
    };
    // A number can be a real product and still be wrong for its field: 34 is granted in the test
    // above, but the coins gift does not accept it.
    for (const Case& c : {Case{&UserData::setBuyColorBubble, 22}, Case{&UserData::setBuyColorBubble, 18},
                          Case{&UserData::setBuyExtraCoins, 26}, Case{&UserData::setBuyCoinsGift, 34}}) {
        (UserData::getInstance()->*c.set)(c.value);
        // Made anew for each row, so a line logged for an earlier row cannot satisfy this one.
        eng::test::LogCapture log;
        EXPECT_TRUE(takePendingPacks().empty()) << c.value;
        EXPECT_TRUE(log.contains("is not one of")) << c.value;
        EXPECT_TRUE(takePendingPacks().empty()) << c.value;  // cleared
    }
}

TEST_F(PendingPacksTest, PackContentsAreGrantedAtOnce) {
    UserData* u = UserData::getInstance();
    // Only 49 coins fit below 999'999'999, and the pack brings at least that many, so the total
    // must stop exactly there.
    u->setGoldCount(999'999'950);
    grantPackGoods(*packRewardFor(20));
    EXPECT_EQ(u->getGoldCount(), 999'999'999);
    EXPECT_EQ(u->getColorBubble(), 5);

    grantPackGoods(*packRewardFor(33));
    EXPECT_EQ(u->getUsedToolFreeTimeType(), 5);
    EXPECT_EQ(u->getParrotCount(), 24);
    EXPECT_EQ(packRewardFor(33)->lives, PackLivesRule::Unlimited);
    EXPECT_EQ(packRewardFor(33)->unlimitedType, 2);

    grantPackGoods(*packRewardFor(34));
    EXPECT_EQ(getIntSetting("no_ad", 0), 100);
    EXPECT_FALSE(packRewardFor(15)->coinsGranted);
    // Numbers without a pack give an empty optional. Dereferencing the result, as the calls above
    // do, is valid only for products known to have one.
    for (int product : {0, 4, 12, 14, 23, 28, 35}) {
        EXPECT_FALSE(packRewardFor(product).has_value()) << product;
    }
}

}  // namespace

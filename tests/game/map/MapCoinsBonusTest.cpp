#include <gtest/gtest.h>

#include "MapTestFixture.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "game/common/UserData.h"
#include "game/shop/CoinsBonusPopup.h"

namespace maptest {
namespace {

class MapCoinsBonusTest : public MapTest {
protected:
    void pressOk(CoinsBonusPopup* popup) {
        popup->onBtnOkTouch(popup->getOkButton(), eng::Widget::TouchEventType::BEGAN);
        popup->onBtnOkTouch(popup->getOkButton(), eng::Widget::TouchEventType::ENDED);
    }
    static std::string amount(CoinsBonusPopup* popup, int i) {
        eng::Text* label = popup->getAmountLabel(i);
        return label ? label->getString() : "?";
    }
};

// Every pack the map delivers, through the popup: its rows, what its OK refreshes, and the
// store's extra-coins offer after the gift packs and the delete-five gift.
TEST_F(MapCoinsBonusTest, EveryPackShowsItsRowsAndItsOkRefreshesTheCoins) {
    using R = CoinsBonusRows;
    struct Case {
        int product;
        R rows;
        int coinsAdded;  // by the grant (the gift packs' coins came with their delivery)
        std::string first, last;  // amount labels 0 and 6
        bool offer;
    };
    const Case cases[] = {
        {0, R::GiftPack, 0, "/200", "/1", true},      {1, R::GiftPack, 0, "/600", "/1", true},
        {2, R::GiftPack, 0, "/1000", "/3", true},     {3, R::GiftPack, 0, "/2500", "/5", true},
        {4, R::GiftPack, 0, "/5000", "/8", true},     {15, R::PlanetGift, 0, "x5", "x2", false},
        {16, R::Plain, 200, "", "", false},           {17, R::Plain, 100, "", "", false},
        {18, R::Plain, 100, "", "", false},           {19, R::Plain, 80, "", "", false},
        {20, R::Plain, 100, "", "", false},           {21, R::Plain, 150, "", "", false},
        {22, R::DeleteFiveGift, 500, "", "", true},   {29, R::Plain, 500, "", "", false},
        {30, R::Plain, 1000, "", "", false},          {31, R::Plain, 2500, "", "", false},
        {32, R::Plain, 5000, "", "", false},          {33, R::Plain, 10000, "", "", false},
        {34, R::Plain, 300, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        freshStore();
        setIntSetting("curYear", 2026);
        UserData::getInstance()->setGoldCount(1000);
        MapLevelLayer* map = addMap();
        map->showStoreCoinsLayer();
        map->getStoreCoinsLayer()->setVisible(false);  // held, as after a visit to the store
        runner.advance(0.1);

        map->grantPurchaseReward(c.product);
        CoinsBonusPopup* popup = map->getCoinsBonusPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getParent(), map);
        EXPECT_EQ(popup->getLocalZOrder(), MapLevelLayer::kCoinsBonusOrder);
        EXPECT_EQ(popup->getRows(), c.rows);
        EXPECT_EQ(popup->getItems()->isVisible(), c.rows == R::GiftPack || c.rows == R::PlanetGift);
        EXPECT_EQ(popup->getCoinRow()->isVisible(), c.rows == R::GiftPack);
        EXPECT_EQ(popup->getSecondRow()->isVisible(), c.rows == R::PlanetGift);
        EXPECT_EQ(popup->getGiftNode()->isVisible(), c.rows == R::DeleteFiveGift);
        EXPECT_EQ(popup->getPackPicture()->isVisible(), c.rows == R::Plain);
        if (c.rows == R::DeleteFiveGift) {
            EXPECT_EQ(popup->getGiftAmountLabel()->getString(), "500");
        }
        if (!c.first.empty()) {
            EXPECT_EQ(amount(popup, 0), c.first);
            for (int i = 1; i < CoinsBonusPopup::kAmountLabels; ++i) EXPECT_EQ(amount(popup, i), c.last) << i;
        }
        const int total = 1000 + c.coinsAdded;
        EXPECT_EQ(UserData::getInstance()->getGoldCount(), total);
        EXPECT_EQ(map->getCoinLabel()->getString(), "1000") << "the counter waits for OK";

        runner.advance(1);
        pressOk(popup);
        pressOk(popup);  // a second tap while closing does nothing more
        runner.advance(0.1);
        EXPECT_EQ(map->getCoinLabel()->getString(), std::to_string(total));
        EXPECT_EQ(map->getCoins(), total);
        runner.advance(0.4);
        EXPECT_EQ(map->getCoinsBonusPopup(), nullptr) << "removed 1/3 s after OK";
        EXPECT_EQ(map->getStoreCoinsLayer()->getExtraCoinsPanel() != nullptr, c.offer);
        map->removeFromParent();
        StoreCoinsLayer::destroyInstance();
    }
}

// A planet gift brings no coins: its OK counts the label on to the stored total instead of
// crediting through the delivery (which would apply a pending two-hour bonus).
TEST_F(MapCoinsBonusTest, APackWithoutCoinsCountsTheLabelOnAndLeavesATwoHourBonusPending) {
    MapLevelLayer* map = addMap();
    UserData::getInstance()->setGoldCount(1500);  // changed behind the map's back
    setBoolSetting("add2HR", true);
    map->grantPurchaseReward(15);
    CoinsBonusPopup* popup = map->getCoinsBonusPopup();
    ASSERT_NE(popup, nullptr);
    pressOk(popup);
    runner.advance(0.09);
    const int first = std::stoi(map->getCoinLabel()->getString());
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1500) << "counting, not set at once";
    runner.advance(3);
    EXPECT_EQ(map->getCoinLabel()->getString(), "1500");
    EXPECT_TRUE(getBoolSetting("add2HR", 0));
}

// Two deliveries before OK: the popup is re-filled with the last one, and a delivery during
// the closing frames keeps it up.
TEST_F(MapCoinsBonusTest, ADeliveryWhileThePopupIsUpReFillsIt) {
    MapLevelLayer* map = addMap();
    map->grantPurchaseReward(2);
    CoinsBonusPopup* popup = map->getCoinsBonusPopup();
    ASSERT_NE(popup, nullptr);
    map->grantPurchaseReward(22);
    EXPECT_EQ(map->getCoinsBonusPopup(), popup);
    EXPECT_EQ(popup->getRows(), CoinsBonusRows::DeleteFiveGift);
    EXPECT_FALSE(popup->getCoinRow()->isVisible());
    runner.advance(1);
    pressOk(popup);
    runner.advance(0.1);
    map->grantPurchaseReward(16);
    runner.advance(0.5);
    ASSERT_EQ(map->getCoinsBonusPopup(), popup) << "still up for the new pack";
    EXPECT_TRUE(popup->getOkButton()->isEnabled());
    EXPECT_EQ(popup->getRows(), CoinsBonusRows::Plain);
    map->closeCoinsBonusLayer();
    EXPECT_EQ(map->getCoinsBonusPopup(), nullptr);
}

// The coins gifts' free-booster periods follow on from a running one, by the same rule as in a
// level (LevelCoinsTest): none is cut short.
TEST_F(MapCoinsBonusTest, AFreeBoosterPeriodBoughtOnTheMapFollowsOnFromARunningOne) {
    struct Case {
        int runningType, startedAgo;
        int startAfterNow;
    };
    // Type 2 lasts 43,200 s; pack 31's type 3 lasts 86,400 s.
    for (const Case& c : {Case{2, 36000, 7200}, Case{2, 50000, 0}, Case{5, 3600, 601200}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.startedAgo);
        UserData* user = UserData::getInstance();
        eng::Clock::advance(-c.startedAgo);
        user->setUsedToolFreeOldTime(getTimeStampSeconds());
        eng::Clock::advance(c.startedAgo);
        user->setUsedToolFreeTimeType(c.runningType);
        MapLevelLayer* map = addMap();
        map->grantPurchaseReward(31);
        EXPECT_EQ(user->getUsedToolFreeTimeType(), 3);
        EXPECT_EQ(secondsLeftInPeriod(user->getUsedToolFreeOldTime(), 86400), c.startAfterNow + 86400);
        map->removeFromParent();
    }
}

}  // namespace
}  // namespace maptest

// The map's piggy-bank button: the bank's coins or "full", and a tap that opens the bank
// unless coins are flying.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"
#include "game/common/UserData.h"
#include "game/map/MapTestFixture.h"
#include "game/shop/PiggyBankLayer.h"

namespace maptest {
namespace {

constexpr auto kEnd = eng::Widget::TouchEventType::ENDED;

// Both level numbers are stored before a test adds its map, so a map made here starts from level
// 20.
class MapPiggyButtonTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        UserData::getInstance()->setMaxLevelId(20);
        UserData::getInstance()->setLevelId(20);
    }
    // The base tear-down does not destroy the bank popup, so it is dropped here first; otherwise a
    // popup opened by one test would still be there for the next.
    void TearDown() override {
        PiggyBankLayer::destroyInstance();
        MapTest::TearDown();
    }
};

TEST_F(MapPiggyButtonTest, TheButtonShowsTheBanksCoinsUpTo499ThenFull) {
    // The two counts sit on either side of the limit: 499 must show as "499" with the full sign
    // hidden, 500 must show the sign and some other label text.
    for (int coins : {499, 500}) {
        UserData::getInstance()->setBiggyBankGoldNum(coins);
        MapLevelLayer* map = addMap();
        auto* label = dynamic_cast<eng::Text*>(findLayoutChild(map->getPiggyButton(), getUiName(515)));
        ASSERT_NE(label, nullptr);
        eng::Node* full = findLayoutChild(map->getPiggyButton(), getUiName(609));
        EXPECT_EQ(full->isVisible(), coins >= 500) << coins;
        EXPECT_EQ(label->getString() == "499", coins == 499) << coins;
        // Each round makes a new map after storing its count, so the old one leaves the scene
        // first.
        map->removeFromParent();
    }
}

TEST_F(MapPiggyButtonTest, ATapOpensTheBankButNotWhileCoinsFly) {
    MapLevelLayer* map = addMap();
    // No time passes between this call and the first tap, so that tap falls inside the flight.
    map->flyGoldAni(eng::Vec2(300, 600), eng::Vec2(30, 1200), 5);
    map->onBtnPiggyBank(map->getPiggyButton(), kEnd);
    EXPECT_EQ(map->getPiggyBankLayer(), nullptr) << "coins are flying";
    // The same tap must work after 2.5 seconds, so the flight has to be over by then.
    runner.advance(2.5);
    map->onBtnPiggyBank(map->getPiggyButton(), kEnd);
    ASSERT_NE(map->getPiggyBankLayer(), nullptr);
    EXPECT_EQ(map->getPiggyBankLayer()->getParent(), map);
    EXPECT_TRUE(map->getPiggyBankLayer()->isVisible());
}

}  // namespace
}  // namespace maptest

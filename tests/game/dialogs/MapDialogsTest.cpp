#include "game/dialogs/MapDialogs.h"

#include <gtest/gtest.h>

#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/map/MapTestFixture.h"

namespace maptest {
namespace {

// The level-start and lives dialogs on the real map.
class MapDialogsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        GamePlayLayer::destroyInstance();
        BuyLivesLayer::destroyInstance();
    }
    void TearDown() override {
        GamePlayLayer::destroyInstance();
        BuyLivesLayer::destroyInstance();
        MapTest::TearDown();
    }
    static void tapBuy(BuyLivesType type) {
        BuyLivesLayer* lives = BuyLivesLayer::getInstance();
        lives->onBtnBuyLivesTouch(lives->getBuyButton(type), eng::Widget::TouchEventType::BEGAN);
        lives->onBtnBuyLivesTouch(lives->getBuyButton(type), eng::Widget::TouchEventType::ENDED);
    }
};

TEST_F(MapDialogsTest, PlayWithoutLivesOpensTheLivesDialogWhichBuysForCoinsOrSendsToTheStore) {
    UserData::getInstance()->setLevelId(20);
    UserData::getInstance()->setGoldCount(150);
    MapLevelLayer* map = addMap();
    UserData::getInstance()->setLivesNum(0);  // after the map's refill on arrival
    UserData::getInstance()->setOldTime(now());
    map->openLevelDialog();
    MapDialogs* dialogs = MapDialogs::of(map);
    ASSERT_NE(dialogs->getLevelStart(), nullptr);
    GamePlayLayer* dialog = dialogs->getLevelStart();
    dialog->onBtnPlayTouch(dialog->getPlayButton(), eng::Widget::TouchEventType::ENDED);
    ASSERT_NE(dialogs->getLives(), nullptr);
    EXPECT_TRUE(dialogs->getLives()->isOpen());
    EXPECT_TRUE(dialog->isOpen());  // the level-start dialog stays under it

    tapBuy(BuyLivesType::ExtraMaxLife);  // 199: too few coins
    EXPECT_NE(map->getStoreCoinsLayer(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 150);
    tapBuy(BuyLivesType::RefillLives);  // 99
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 51);
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), UserData::getInstance()->getMaxLivesNum());
    EXPECT_EQ(map->getLives(), UserData::getInstance()->getMaxLivesNum());  // the map's counter follows
    runner.advance(0.6);
    EXPECT_TRUE(dialogs->getLives()->isSuccessPanelUp());
}

TEST_F(MapDialogsTest, BackKeyClosesTheLivesDialogBeforeTheLevelStartDialog) {
    UserData::getInstance()->setLevelId(20);
    MapLevelLayer* map = addMap();
    map->openLevelDialog();
    MapDialogs* dialogs = MapDialogs::of(map);
    dialogs->showBuyLivesLayer();
    runner.advance(1);
    EXPECT_TRUE(dialogs->closeTopDialog());
    runner.advance(0.4);
    EXPECT_EQ(dialogs->getLives(), nullptr);
    EXPECT_TRUE(dialogs->getLevelStart()->isOpen());
    EXPECT_TRUE(dialogs->closeTopDialog());
    EXPECT_FALSE(dialogs->getLevelStart()->isOpen());
    EXPECT_FALSE(dialogs->closeTopDialog());
}

TEST_F(MapDialogsTest, FromHighestLevel12TheDialogIsTheKeptOne) {
    for (int highest : {11, 12}) {
        UserData::getInstance()->setMaxLevelId(highest);
        UserData::getInstance()->setLevelId(highest);
        MapLevelLayer* map = addMap();
        map->openLevelDialog();
        GamePlayLayer* dialog = MapDialogs::of(map)->getLevelStart();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog == GamePlayLayer::getInstance(), highest >= 12) << highest;
        map->removeFromParent();
    }
}

}  // namespace
}  // namespace maptest

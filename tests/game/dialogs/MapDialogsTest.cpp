#include "game/dialogs/MapDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/dialogs/BoostersBuyLayer.h"
#include "game/dialogs/BoostersBuyOkLayer.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/GamePlayLayer.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/NameTable.h"
#include "game/board/LevelTable.h"
#include "game/map/MapTestFixture.h"
#include "game/shop/CoinCounter.h"

namespace maptest {
namespace {

// The level-start and lives dialogs on the real map.
class MapDialogsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        destroyPopups();
    }
    void TearDown() override {
        destroyPopups();
        MapTest::TearDown();
    }
    static void destroyPopups() {
        GamePlayLayer::destroyInstance();
        BuyLivesLayer::destroyInstance();
        BoostersBuyLayer::destroyInstance();
        BoostersBuyOkLayer::destroyInstance();
    }
    // The first level from index 12 on whose record offers the super swap.
    static int levelWithSwap() {
        for (int id = 20; id < 840; ++id) {  // past the levels whose start dialog guides a first booster
            if (computeBoosterRow(LevelTable::current().record(id)).isOffered(PreLevelBooster::Swap)) {
                return id;
            }
        }
        return -1;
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

// Back closes what is on top, as the close buttons do: with the click and message 21 (the
// lives dialog sends its 21 itself as it closes).
TEST_F(MapDialogsTest, BackClosesTheLivesDialogThenTheLevelStartDialogWithTheClickAndMessage21) {
    setBoolSetting("sound", true);
    UserData::getInstance()->setLevelId(20);
    MapLevelLayer* map = addMap();
    map->openLevelDialog();
    MapDialogs* dialogs = MapDialogs::of(map);
    dialogs->showBuyLivesLayer();
    runner.advance(1);
    struct Step {
        const char* closes;
        bool livesOpenAfter, levelStartOpenAfter;
    };
    for (const Step& step : {Step{"the lives dialog", false, true}, Step{"the level-start dialog", false, false}}) {
        host->clear();
        audio->clearRequests();
        runner.pressBack();
        runner.advance(0.4);
        const std::vector<std::string> effects = effectsPlayed();
        EXPECT_EQ(std::count_if(effects.begin(), effects.end(),
                                [](const std::string& e) { return e.starts_with("dh_sax_worse"); }),
                  1)
            << step.closes;
        EXPECT_EQ(messages(), std::vector<int>{21}) << step.closes;
        EXPECT_EQ(dialogs->getLives() != nullptr && dialogs->getLives()->isOpen(), step.livesOpenAfter) << step.closes;
        EXPECT_EQ(dialogs->getLevelStart()->isOpen(), step.levelStartOpenAfter) << step.closes;
    }
}

// The map's tick keeps an open lives dialog up to date: a life that comes back fills the
// lives and the refill is no longer offered.
TEST_F(MapDialogsTest, ALifeThatComesBackWhileTheLivesDialogIsOpenTakesTheRefillAway) {
    UserData::getInstance()->setLivesNum(4);
    UserData::getInstance()->setOldTime(now());
    MapLevelLayer* map = addMap();
    map->showBuyLivesLayer();
    BuyLivesLayer* lives = MapDialogs::of(map)->getLives();
    ASSERT_NE(lives, nullptr);
    EXPECT_TRUE(lives->getBuyButton(BuyLivesType::RefillLives)->isEnabled());
    EXPECT_FALSE(lives->getFullNote()->isVisible());
    passSeconds(1800);
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), 5);
    EXPECT_FALSE(lives->getBuyButton(BuyLivesType::RefillLives)->isEnabled());
    EXPECT_TRUE(lives->getFullNote()->isVisible());
}

// While unlimited lives run the refill has nothing to sell: its button shows the time left,
// counting down with the map's clock, and taps on it charge nothing.
TEST_F(MapDialogsTest, DuringAnUnlimitedPeriodTheRefillButtonShowsTheTimeLeftInsteadOfAPrice) {
    setIntSetting("lives_type", 3);
    UserData::getInstance()->setOldTime(now());
    UserData::getInstance()->setGoldCount(500);
    MapLevelLayer* map = addMap();
    map->showBuyLivesLayer();
    BuyLivesLayer* lives = MapDialogs::of(map)->getLives();
    ASSERT_NE(lives, nullptr);
    eng::Widget* refill = lives->getBuyButton(BuyLivesType::RefillLives);
    EXPECT_FALSE(refill->isEnabled());
    passSeconds(1);
    auto* shown = eng::seekByName<eng::Text>(refill, getUiName(929));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getString(), "05:59:59");
    lives->onBtnBuyLivesTouch(refill, eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 500);
    passSeconds(21599);  // the period ends: the price is back
    EXPECT_EQ(shown->getString(), "99");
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

// The map's road to a booster: the level-start dialog, a booster with no stock, the purchase
// popup, a three-pack, the confirmation, and the count in the dialog.
TEST_F(MapDialogsTest, ABoosterWithNoStockIsBoughtAsAThreePackAndCountedInTheLevelStartDialog) {
    const int id = levelWithSwap();
    ASSERT_GE(id, 20);
    UserData::getInstance()->setMaxLevelId(id);
    UserData::getInstance()->setLevelId(id);
    UserData::getInstance()->setGoldCount(500);
    UserData::getInstance()->setSuperSwapCount(0);
    MapLevelLayer* map = addMap();
    map->openLevelDialog();
    MapDialogs* dialogs = MapDialogs::of(map);
    GamePlayLayer* dialog = dialogs->getLevelStart();
    ASSERT_NE(dialog, nullptr);
    runner.advance(1.2);
    dialog->onBtnSwapTouch(dialog->getBoosterButton(PreLevelBooster::Swap), eng::Widget::TouchEventType::ENDED);
    BoostersBuyLayer* popup = dialogs->getBoostersBuy();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_EQ(popup->getKind(), ShowBuyToolType::SuperSwap);
    EXPECT_EQ(popup->getHostScene(), nullptr);
    EXPECT_FALSE(popup->getCoinGroup()->isVisible());  // no coins button on the map
    EXPECT_FALSE(dialog->isBoosterSelected(PreLevelBooster::Swap));
    runner.advance(1);

    host->clear();
    popup->onBtnBuyTouch(popup->getBuyButton(2), eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 419);  // 3 x 30, a tenth off
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), 3);
    EXPECT_EQ(dialog->getCountLabel(PreLevelBooster::Swap)->getString(), "3");
    EXPECT_TRUE(dialog->getCountLabel(PreLevelBooster::Swap)->isVisible());
    ASSERT_NE(dialogs->getBoostersBuyOk(), nullptr);
    EXPECT_TRUE(dialogs->getBoostersBuyOk()->isVisible());
    EXPECT_EQ(dialogs->getBoostersBuyOk()->getPackTag(), 3);  // the map's confirmation names one
    runner.advance(3);
    EXPECT_EQ(map->getCoinLabel()->getString(), "419");  // the label has counted down

    BoostersBuyOkLayer* ok = dialogs->getBoostersBuyOk();
    host->clear();
    ok->onBtnOkTouch(ok->getOkButton(), eng::Widget::TouchEventType::ENDED);
    runner.advance(0.4);
    EXPECT_EQ(dialogs->getBoostersBuyOk(), nullptr);
    EXPECT_EQ(messages(), (std::vector<int>{21, 20}));
    host->clear();
    runner.pressBack();  // the purchase popup, still up, closes first
    runner.advance(0.4);
    EXPECT_EQ(dialogs->getBoostersBuy(), nullptr);
    EXPECT_TRUE(dialog->isOpen());

    dialog->onBtnSwapTouch(dialog->getBoosterButton(PreLevelBooster::Swap), eng::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(dialog->isBoosterSelected(PreLevelBooster::Swap));
    EXPECT_TRUE(getBoolSetting("bUseSwap", 0));
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), 3);  // the level takes it
}

// A free-booster period bought in the store shows as soon as the store closes.
TEST_F(MapDialogsTest, APeriodBoughtInTheStoreShowsInTheOpenDialogWhenTheStoreCloses) {
    const int id = levelWithSwap();
    UserData::getInstance()->setMaxLevelId(id);
    UserData::getInstance()->setLevelId(id);
    UserData::getInstance()->setUsedToolFreeTimeType(0);
    MapLevelLayer* map = addMap();
    map->openLevelDialog();
    GamePlayLayer* dialog = MapDialogs::of(map)->getLevelStart();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getFreeBadge(PreLevelBooster::Swap)->isVisible());
    UserData::getInstance()->setUsedToolFreeTimeType(1);  // as the delivery of a free-booster pack writes it
    UserData::getInstance()->setUsedToolFreeOldTime(getTimeStampSeconds());
    map->onStoreCoinsClosed();
    EXPECT_TRUE(dialog->isFreePeriodRunning());
    EXPECT_TRUE(dialog->getFreeBadge(PreLevelBooster::Swap)->isVisible());
    UserData::getInstance()->setUsedToolFreeTimeType(0);
}

TEST(CoinCountDownTest, ATenthOfTheGapThenSingleCoinsDownToTheNewTotal) {
    std::vector<int> shown{1000};
    for (CoinCounterStep step{1000, false, 0}; !step.settled;) {
        step = stepCoinCounterDown(shown.back(), 960);
        if (!step.settled) shown.push_back(step.shown);
    }
    const std::vector<int> start(shown.begin(), shown.begin() + 6);
    EXPECT_EQ(start, (std::vector<int>{1000, 996, 993, 990, 987, 985}));
    EXPECT_EQ(shown.back(), 960);
    EXPECT_TRUE(stepCoinCounterDown(960, 960).settled);
}

}  // namespace
}  // namespace maptest

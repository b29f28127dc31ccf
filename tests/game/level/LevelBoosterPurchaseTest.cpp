#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/dialogs/BoostersBuyOkLayer.h"
#include "game/level/LevelEndTest.h"

namespace levelendtest {
namespace {

// Boosters bought in the level through the purchase popup and its confirmation.
class LevelBoosterPurchaseTest : public LevelEndTest {
protected:
    void enterAndPlay(int levelId) {
        enterLevel(levelId);
        for (float t = 0; t < 30 && !level->levelRunning; t += 0.1f) runner.advance(0.1f);
        ASSERT_TRUE(level->levelRunning);
        runner.advance(2.5);  // the ready-go intro, which holds the back key and the bar
    }
    void buy(int tag) {
        BoostersBuyLayer* popup = level->boostersBuyLayer;
        ASSERT_NE(popup, nullptr);
        press(popup, &BoostersBuyLayer::onBtnBuyTouch, popup->getBuyButton(tag));
    }
    void confirm() {
        BoostersBuyOkLayer* ok = level->boostersBuyOkLayer;
        ASSERT_NE(ok, nullptr);
        press(ok, &BoostersBuyOkLayer::onBtnOkTouch, ok->getOkButton());
        runner.advance(0.4);
    }
};

// A lantern is fired as soon as it is paid for and its popup goes; a free one costs nothing.
TEST_F(LevelBoosterPurchaseTest, ABoughtLanternIsChargedAndFiredAndAFreeOneCostsNothing) {
    enterAndPlay(30);
    UserData::getInstance()->setGoldCount(500);
    level->showBoostersBuyLayer(ShowBuyToolType::GreenLantern, 100);
    level->showBoostersBuyLayer(ShowBuyToolType::BlueLantern, 100);  // one popup at a time
    ASSERT_NE(level->boostersBuyLayer, nullptr);
    EXPECT_EQ(level->boostersBuyLayer->getKind(), ShowBuyToolType::GreenLantern);
    EXPECT_EQ(level->boostersBuyLayer->getLanternPrice(ShowBuyToolType::GreenLantern)->getString(), "100");
    EXPECT_TRUE(level->isBoostersBuyVisible());
    buy(0);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 400);
    runner.advance(1.6);
    EXPECT_TRUE(level->bubbleLayer->greenLanternLoaded);
    EXPECT_EQ(level->boostersBuyLayer, nullptr);  // closed and removed

    level->showBoostersBuyLayer(ShowBuyToolType::RedLantern, 0);
    buy(0);
    runner.advance(1.6);
    EXPECT_TRUE(level->bubbleLayer->redLanternLoaded);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 400);
}

TEST_F(LevelBoosterPurchaseTest, TooFewCoinsOpenTheStoreAndSellNothing) {
    enterAndPlay(30);
    UserData::getInstance()->setGoldCount(99);
    level->showBoostersBuyLayer(ShowBuyToolType::GreenLantern, 100);
    buy(0);
    EXPECT_TRUE(level->isStoreVisible());
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 99);
    EXPECT_TRUE(level->isBoostersBuyVisible());
    runner.advance(1.6);
    EXPECT_FALSE(level->bubbleLayer->greenLanternLoaded);
}

// The swap's top-up counts the pack like the other boosters: a used swap bought as a ten-pack
// gains ten, once the confirmation is closed, and the popup stays until it is closed.
TEST_F(LevelBoosterPurchaseTest, AUsedSwapBoughtAsATenPackGainsTen) {
    enterAndPlay(30);
    UserData::getInstance()->setGoldCount(1000);
    UserData::getInstance()->setSuperSwapCount(2);
    hud->toolUsed[PropLayer::kSuperSwap] = true;
    level->showBoostersBuyLayer(ShowBuyToolType::SuperSwap, 0);
    buy(1);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 760);
    ASSERT_NE(level->boostersBuyOkLayer, nullptr);
    EXPECT_TRUE(level->isBoostersBuyOkVisible());
    EXPECT_TRUE(level->isBoostersBuyVisible());
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), 2);  // not before the OK
    confirm();
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), 12);
    EXPECT_EQ(level->boostersBuyOkLayer, nullptr);
    EXPECT_TRUE(level->isBoostersBuyVisible());
    level->boostersBuyLayer->closeLayerAni();
    runner.advance(0.4);
    EXPECT_EQ(level->boostersBuyLayer, nullptr);
}

// The back key closes the purchase popup with the click and message 21; it waits while the
// confirmation is up.
TEST_F(LevelBoosterPurchaseTest, BackClosesThePurchasePopupButNotTheConfirmation) {
    enterAndPlay(30);
    UserData::getInstance()->setGoldCount(1000);
    level->showBoostersBuyLayer(ShowBuyToolType::Death, 0);
    buy(3);
    host->clear();
    runner.pressBack();
    EXPECT_TRUE(level->isBoostersBuyOkVisible());
    EXPECT_TRUE(level->isBoostersBuyVisible());
    confirm();
    host->clear();
    runner.pressBack();
    runner.pressBack();  // while it closes
    EXPECT_EQ(messages(), std::vector<int>{21});
    runner.advance(0.4);
    EXPECT_EQ(level->boostersBuyLayer, nullptr);
    EXPECT_FALSE(level->isSettingOpen());
}

}  // namespace
}  // namespace levelendtest

/*
 * Shows the remove-ads offer in a level and checks its price, its buy button and its delayed close
 * button. Buttons are pressed through the GameScene handlers, and a close needs the runner to
 * advance before removeAdsDialog is null and the offer can be opened anew.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/level/LevelEndTest.h"
#include "game/level/LevelNodes.h"

namespace levelendtest {
namespace {

class RemoveAdsOfferTest : public LevelEndTest {};

TEST_F(RemoveAdsOfferTest, ThePriceFollowsTheInstallVersion) {
    struct Case {
        int versions;
        const char* price;
    };
    // 6 and 7 sit on either side of the price change. The setting is in place before the level is
    // entered and the offer built.
    for (const Case& c : {Case{6, "$ 0.99"}, Case{7, "$ 1.99"}}) {
        freshStore();
        setIntSetting("versions", c.versions);
        enterLevel(30);
        level->showRemoveAdsLayer();
        ASSERT_NE(level->removeAdsDialog, nullptr);
        auto* price = LevelNodes::child<eng::Text>(level->removeAdsDialog, 195);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), c.price);
        EXPECT_TRUE(level->isRemoveAdsOpen());
    }
}

TEST_F(RemoveAdsOfferTest, BuyAsksTheHostAndTheOfferStays) {
    enterLevel(30);
    level->showRemoveAdsLayer();
    eng::Widget* buy = LevelNodes::child<eng::Widget>(level->removeAdsDialog, 36);
    dialogtest::DialogTest::press(level, &GameScene::onBtnBuyRemoveAdsTouch, buy);
    // The whole list is compared, so entering the level and opening the offer must send nothing
    // either.
    EXPECT_EQ(messages(), std::vector<int>{78});
    EXPECT_TRUE(level->isRemoveAdsOpen());
}

TEST_F(RemoveAdsOfferTest, TheCloseShowsAfterOneAndAHalfSecondsAndActsOnce) {
    enterLevel(30);
    level->showRemoveAdsLayer();
    eng::Node* first = level->removeAdsDialog;
    level->showRemoveAdsLayer();  // a second open does nothing
    EXPECT_EQ(level->removeAdsDialog, first);
    // 1.4 and then 1.6 seconds in total bracket the delay of 1.5 seconds.
    runner.advance(1.4);
    EXPECT_FALSE(level->removeAdsCloseButton->isVisible());
    runner.advance(0.2);
    EXPECT_TRUE(level->removeAdsCloseButton->isVisible());
    eng::Widget* close = level->removeAdsCloseButton;
    dialogtest::DialogTest::press(level, &GameScene::onBtnCloseRemoveAdsTouch, close);
    dialogtest::DialogTest::press(level, &GameScene::onBtnCloseRemoveAdsTouch, close);  // a double tap
    runner.advance(0.4);
    EXPECT_FALSE(level->isRemoveAdsOpen());
    EXPECT_EQ(level->removeAdsDialog, nullptr);
    runner.advance(1);  // no second removal runs on the dialog already gone
    level->showRemoveAdsLayer();
    EXPECT_NE(level->removeAdsDialog, nullptr);
}

}  // namespace
}  // namespace levelendtest

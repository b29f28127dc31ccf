/*
 * Follows the free-coins dialog of a level from the finished video through the paid reward and the
 * coin flight to the close. The tests open the dialog through the level, press its buttons through
 * DialogTest::press and read the gold back from the UserData singleton. Gold is credited at the
 * press itself, while the coins and the close button follow the runner's clock, so the moment of
 * each check matters as much as its value.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/common/UserData.h"
#include "game/level/LevelEndTest.h"

namespace levelendtest {
namespace {

class FreeCoinsDialogTest : public LevelEndTest {
protected:
    // The amount is chosen here, not by the dialog: a versions value below 9 gives 8 coins, 9 and
    // above gives 6. It reads the level, so enterLevel must come first.
    void watchVideo() { level->openFreeCoinsDialog(level->versions < 9 ? 8 : 6); }
    void collect() { dialogtest::DialogTest::press(level, &GameScene::onBtnWatchVideo, level->freeCoinsCollectButton); }
    int coins() const { return UserData::getInstance()->getGoldCount(); }
};

TEST_F(FreeCoinsDialogTest, TheRewardFollowsTheInstallVersion) {
    struct Case {
        int versions;
        const char* shown;
        int paid;
    };
    // 8 and 9 lie on the two sides of the limit in watchVideo.
    for (const Case& c : {Case{8, "+8", 8}, Case{9, "+6", 6}}) {
        freshStore();
        setIntSetting("versions", c.versions);
        UserData::getInstance()->setGoldCount(100);
        enterLevel(30);
        watchVideo();
        ASSERT_NE(level->freeCoinsAmount, nullptr);
        EXPECT_EQ(level->freeCoinsAmount->getString(), c.shown);
        EXPECT_TRUE(level->isFreeCoinsDialogOpen());
        EXPECT_FALSE(level->freeCoinsCloseButton->isVisible());
        collect();
        // No time is advanced after the press, so the gold must be there before the first coin has
        // landed.
        EXPECT_EQ(coins(), 100 + c.paid) << c.versions;
    }
}

TEST_F(FreeCoinsDialogTest, OneVideoPaysOnceAndTheNextVideoPaysAgain) {
    setIntSetting("versions", 12);
    UserData::getInstance()->setGoldCount(0);
    enterLevel(30);
    watchVideo();
    watchVideo();  // the dialog is built once
    collect();
    collect();  // collect is off until another video comes
    // 6, not 12: neither the second video before collecting nor the second press adds to the
    // reward.
    EXPECT_EQ(coins(), 6);
    runner.advance(2.1);
    EXPECT_FALSE(level->freeCoinsCollectButton->isEnabled());
    EXPECT_TRUE(level->freeCoinsCloseButton->isVisible());
    collect();
    EXPECT_EQ(coins(), 6);
    watchVideo();
    EXPECT_TRUE(level->freeCoinsCollectButton->isEnabled());
    collect();
    EXPECT_EQ(coins(), 12);
}

TEST_F(FreeCoinsDialogTest, TheLastCoinLandsAt1Point9AndTheCountersFollowAt2) {
    enterLevel(30);
    watchVideo();
    collect();
    eng::Sprite* last = level->coinSprites[11];
    ASSERT_NE(last, nullptr);
    // The steps add up to moments just around each event: 1.05 and 1.15 s for the last coin's
    // start at 1.1 s, 1.85 and 1.95 s for its landing at 1.9 s, 1.95 and 2.05 s for the counters
    // at 2 s.
    runner.advance(1.05);
    EXPECT_FALSE(last->isVisible());  // it leaves 1.1 s after the first
    runner.advance(0.1);
    EXPECT_TRUE(last->isVisible());
    runner.advance(0.7);  // 1.85 s
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(level->freeCoinsCloseButton->isVisible());
    runner.advance(0.1);  // 1.95 s
    EXPECT_FALSE(last->isVisible());
    EXPECT_FALSE(level->freeCoinsCloseButton->isVisible());
    runner.advance(0.1);  // 2.05 s
    EXPECT_TRUE(level->freeCoinsCloseButton->isVisible());
    EXPECT_TRUE(level->freeCoinsCloseButton->isEnabled());
}

TEST_F(FreeCoinsDialogTest, ASecondFlightReusesTheSameCoins) {
    enterLevel(30);
    level->flyGoldAni(0, eng::Vec2(100, 100), eng::Vec2(35, 1178));
    auto first = level->coinSprites;
    runner.advance(2.1);
    level->flyGoldAni(0, eng::Vec2(100, 100), eng::Vec2(35, 1178));
    // Compares the coins of both flights, so sprites built anew for the second one would fail
    // here.
    EXPECT_EQ(level->coinSprites, first);
    for (eng::Sprite* coin : level->coinSprites) {
        EXPECT_EQ(coin->getParent(), level);
    }
}

TEST_F(FreeCoinsDialogTest, CoinsStopAtTheCap) {
    setIntSetting("versions", 8);
    // Four below the cap: 8 more would make 1,000,000,003, and the gold has to stop at
    // 999,999,999.
    UserData::getInstance()->setGoldCount(999'999'995);
    enterLevel(30);
    watchVideo();
    collect();
    EXPECT_EQ(coins(), 999'999'999);
    level->flyGoldAni(8, eng::Vec2(100, 100), eng::Vec2(35, 1178));
    EXPECT_EQ(coins(), 999'999'999);
}

TEST_F(FreeCoinsDialogTest, CloseTakesTheDialogAwayAndAnotherVideoBuildsItAgain) {
    enterLevel(30);
    watchVideo();
    collect();
    // The close button shows only 2 s after collecting, so the flight has to run out before it is
    // pressed.
    runner.advance(2.1);
    dialogtest::DialogTest::press(level, &GameScene::onBtnWatchVideoClose, level->freeCoinsCloseButton);
    // The press only starts the closing; the dialog still counts as open until its way out has
    // run.
    EXPECT_TRUE(level->isFreeCoinsDialogOpen());
    runner.advance(0.4);
    EXPECT_FALSE(level->isFreeCoinsDialogOpen());
    EXPECT_EQ(level->freeCoinsDialog, nullptr);
    watchVideo();
    EXPECT_NE(level->freeCoinsDialog, nullptr);
    EXPECT_TRUE(level->freeCoinsCollectButton->isEnabled());
}

}  // namespace
}  // namespace levelendtest

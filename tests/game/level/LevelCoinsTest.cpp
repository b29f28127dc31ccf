/*
 * Checks how a level credits coins and purchases, and how its banner, bonus dialog, piggy bank
 * popup and store show them. Most tests prepare UserData and the settings, call addGoldNum() or
 * grantPurchaseReward() on the level, and read the same stores back. Goods are granted inside that
 * call, and the dialog's OK adds nothing to them. The level, the user data and the shop layers are
 * reached through shared state, so tables of cases set every value they depend on before each
 * call.
 */
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/LocalTime.h"
#include "game/common/NumberFormat.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/shop/CoinsBonusPopup.h"
#include "game/shop/PiggyBankSuccessLayer.h"
#include "game/shop/StoreCoinsLayer.h"

namespace level_test {
namespace {

class LevelCoinsTest : public LevelSceneFixture {
protected:
    // The two shop layers are singletons, so instances from an earlier test are destroyed before
    // the level is built.
    void SetUp() override {
        LevelSceneFixture::SetUp();
        StoreCoinsLayer::destroyInstance();
        PiggyBankSuccessLayer::destroyInstance();
        level = makeLevel();
        ASSERT_NE(level, nullptr);
        user = UserData::getInstance();
    }
    // The layers may be children of the level, so they go before the base class tears the scene
    // down.
    void TearDown() override {
        StoreCoinsLayer::destroyInstance();
        PiggyBankSuccessLayer::destroyInstance();
        LevelSceneFixture::TearDown();
    }
    // Gives "?" when the dialog or the label is missing, so a comparison fails with a readable
    // value instead of dereferencing null.
    std::string label(int i) const {
        eng::Text* text = level->bonusDialog ? level->bonusDialog->getAmountLabel(i) : nullptr;
        return text ? text->getString() : "?";
    }
    // Sends the begin and the end of a touch, as a real tap would, and does nothing when no dialog
    // is open.
    void pressOk() {
        if (!level->bonusDialog) return;
        eng::Widget* ok = level->bonusDialog->getOkButton();
        level->bonusDialog->onBtnOkTouch(ok, eng::Widget::TouchEventType::BEGAN);
        level->bonusDialog->onBtnOkTouch(ok, eng::Widget::TouchEventType::ENDED);
    }

    GameScene* level = nullptr;
    UserData* user = nullptr;
};

TEST_F(LevelCoinsTest, AddGoldNumCreditsCappedCoinsAndShowsTheBanner) {
    struct Case {
        int before, amount;
        bool quiet;
        int after;
        bool banner;
    };
    // The balance is capped at 999,999,999, so 999,999,995 + 8 stops there. A quiet call with
    // amount 0 shows no banner.
    for (const Case& c : {Case{100, 500, false, 600, true}, Case{999999995, 8, false, 999999999, true},
                          Case{40, 0, true, 40, false}}) {
        user->setGoldCount(c.before);
        // Hidden first, so that a banner left from the previous case can't satisfy the check.
        level->rewardBanner->setVisible(false);
        level->addGoldNum(c.amount, c.quiet, false, false, false);
        EXPECT_EQ(user->getGoldCount(), c.after) << c.before << "+" << c.amount;
        runner.advance(0.1f);
        EXPECT_EQ(level->rewardBanner->isVisible(), c.banner);
        EXPECT_EQ(level->propLayer->coinsText->getString(), formatDecimal(c.after));
        runner.advance(3.5f);
        EXPECT_FALSE(level->rewardBanner->isVisible()) << "the banner leaves by itself";
    }
}

TEST_F(LevelCoinsTest, TheRemoveAdsBonusBringsColourBubblesAndLives) {
    struct Case {
        int livesType, lives, max, livesAfter;
    };
    // The bonus brings five lives. Under type 0 they stop at the maximum, so 3 + 5 gives 5 of 5
    // and 0 + 5 gives 5 of 7; under type 2 the maximum doesn't hold and 5 + 5 gives 10.
    for (const Case& c : {Case{0, 3, 5, 5}, Case{0, 0, 7, 5}, Case{2, 5, 5, 10}}) {
        setIntSetting("lives_type", c.livesType);
        user->setMaxLivesNum(c.max);
        user->setLivesNum(c.lives);
        user->setColorBubble(1);
        level->addGoldNum(2000, false, false, true, false);
        EXPECT_EQ(user->getLivesNum(), c.livesAfter) << c.livesType << " " << c.lives;
        EXPECT_EQ(user->getColorBubble(), 3);
        // The banner shows what the bonus brings, not the new totals: 2 bubbles though the user
        // now has 3, and 5 lives even where the cap let in only two.
        EXPECT_EQ(level->bannerColorCount->getString(), "2");
        EXPECT_EQ(level->bannerLivesCount->getString(), "5");
    }
}

TEST_F(LevelCoinsTest, APiggyBankPurchaseCreditsItsCoinsAndClosesTheBank) {
    // Written before a new level replaces the one from SetUp(), so that the level is built with
    // this setting in place.
    storeIntSetting("versions", 12);
    level->removeFromParent();
    level = makeLevel();
    setBoolSetting("biggyBankOpen", true);
    user->setGoldCount(5);
    // The last flag marks a piggy bank purchase: the coins are credited at once, and the success
    // popup takes the banner's place.
    level->addGoldNum(300, false, false, false, true);
    EXPECT_EQ(user->getGoldCount(), 305);
    ASSERT_NE(level->piggyBankSuccessLayer, nullptr) << "the success popup counts them in on its collect button";
    EXPECT_EQ(level->piggyBankSuccessLayer->getParent(), level);
    EXPECT_TRUE(level->piggyBankSuccessLayer->isVisible());
    // The fallback is true, so reading false proves that the setting was written and is not merely
    // absent.
    EXPECT_FALSE(getBoolSetting("biggyBankOpen", 1));
    EXPECT_EQ(getIntSetting("showBiggyBankGoldTimes", 0), 1);
    EXPECT_FALSE(level->rewardBanner->isVisible());
}

// Unlimited lives never end or shorten a running period: the later end stands.
TEST_F(LevelCoinsTest, UnlimitedLivesGrantsKeepTheLaterPeriodEnd) {
    struct Case {
        const char* what;
        int livesType, startedAgo, add2HRTimes;
        bool twoHours;  // the coin pack's two hours, else pack 31 (six hours)
        // oldTimeAgo is the expected start of the period in seconds before now; 0 means that it
        // was started afresh.
        int livesTypeAfter, oldTimeAgo, add2HRTimesAfter;
    };
    // The period that ends later wins. A day begun 3,600 s ago has 82,800 s left and outlasts six
    // hours (21,600 s), but one begun 80,000 s ago has 6,400 s left and is replaced. A second
    // two-hour pack on a running one keeps the start and raises add2HRTimes from 1 to 2; after
    // 9,000 s the first has run out, so the start is now and the count is 1 again.
    const Case cases[] = {
        {"two hours, nothing running", 0, 0, 0, true, 4, 0, 1},
        {"two hours on a running two hours", 4, 3600, 1, true, 4, 3600, 2},
        {"two hours after old ones ran out", 4, 9000, 1, true, 4, 0, 1},
        {"two hours while a day runs", 2, 3600, 0, true, 2, 3600, 0},
        {"six hours, nothing running", 0, 0, 0, false, 3, 0, 0},
        {"six hours while a day runs", 2, 3600, 0, false, 2, 3600, 0},
        {"six hours when a day ends sooner", 2, 80000, 0, false, 3, 0, 0},
        {"six hours on a running two hours", 4, 600, 1, false, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read once, so that the stored start and the expected one are measured from the same
        // second.
        const int now = getTimeStampSeconds();
        setIntSetting("lives_type", c.livesType);
        setIntSetting("add2HRTimes", c.add2HRTimes);
        user->setOldTime(now - c.startedAgo);
        user->setMaxLivesNum(5);
        user->setLivesNum(2);
        if (c.twoHours) {
            // This flag is what makes addGoldNum() grant the two hours; the call must clear it, or
            // the next coins would grant them again.
            setBoolSetting("add2HR", true);
            level->addGoldNum(1000, false, false, false, false);
            EXPECT_FALSE(getBoolSetting("add2HR", 1));
        } else {
            level->grantPurchaseReward(31);
        }
        EXPECT_EQ(getIntSetting("lives_type", -1), c.livesTypeAfter);
        EXPECT_EQ(user->getOldTime(), now - c.oldTimeAgo);
        EXPECT_EQ(getIntSetting("add2HRTimes", -1), c.add2HRTimesAfter);
        // Holds in the cases where the running period is left untouched as well: 2 lives become 5
        // each time.
        EXPECT_EQ(user->getLivesNum(), 5) << "unlimited lives fill the lives";
    }
}

TEST_F(LevelCoinsTest, EachPackShowsItsPanelInTheBonusDialog) {
    struct Case {
        int pack;
        bool items, gift, lives, packPicture;
        std::string first, second;
    };
    // At most one of the gift and lives rows accompanies the items. Pack 22 shows only its
    // picture, and pack 30 shows none of the four parts.
    for (const Case& c : {Case{22, false, false, false, true, "", ""}, Case{15, true, false, true, false, "x5", "x2"},
                          Case{30, false, false, false, false, "", ""}, Case{0, true, true, false, false, "/200", "/1"},
                          Case{4, true, true, false, false, "/5000", "/8"}}) {
        SCOPED_TRACE(c.pack);
        level->grantPurchaseReward(c.pack);
        CoinsBonusPopup* popup = level->bonusDialog;
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getParent(), level);
        EXPECT_EQ(popup->getItems()->isVisible(), c.items);
        EXPECT_EQ(popup->getCoinRow()->isVisible(), c.gift);
        EXPECT_EQ(popup->getSecondRow()->isVisible(), c.lives);
        EXPECT_EQ(popup->getGiftNode()->isVisible(), c.packPicture);
        // The labels are compared only when the items are visible; the other cases leave their
        // expected texts empty.
        if (c.items) {
            EXPECT_EQ(label(0), c.first);
            EXPECT_EQ(label(6), c.second);
        }
        EXPECT_TRUE(popup->getOkButton()->isEnabled());
        // A second without input shows that the dialog doesn't close by itself.
        runner.advance(1);
        EXPECT_TRUE(level->isBonusDialogBusy()) << "the back key waits for its OK";
        pressOk();
        pressOk();  // a double tap closes once
        EXPECT_FALSE(popup->getOkButton()->isEnabled());
        // The dialog is removed and the level's pointer cleared only after the closing animation,
        // not by the press.
        runner.advance(0.4f);
        EXPECT_EQ(level->bonusDialog, nullptr);
    }
}

TEST_F(LevelCoinsTest, PackGoodsAreGrantedOnceByTheGrant) {
    struct Case {
        int pack, coins, colour, parrot, deleteFive, badBoon, lives;
    };
    // Starting from 1 life of 5, packs 15 and 33 fill the lives and the others leave them at 1.
    // Pack 2 grants none of the goods listed here.
    for (const Case& c : {Case{22, 500, 2, 2, 2, 0, 1}, Case{15, 0, 2, 2, 2, 2, 5}, Case{29, 500, 1, 1, 1, 0, 1},
                          Case{33, 10000, 24, 24, 24, 0, 5}, Case{2, 0, 0, 0, 0, 0, 1}}) {
        SCOPED_TRACE(c.pack);
        freshStore();
        // Fetched again because the store behind it has just been reset.
        user = UserData::getInstance();
        user->setLinearFiveBubbleCount(0);  // a new player starts with one
        user->setMaxLivesNum(5);
        user->setLivesNum(1);
        level->grantPurchaseReward(c.pack);
        EXPECT_EQ(user->getGoldCount(), c.coins);
        EXPECT_EQ(user->getColorBubble(), c.colour);
        EXPECT_EQ(user->getParrotCount(), c.parrot);
        EXPECT_EQ(user->getLinearFiveBubbleCount(), c.deleteFive);
        EXPECT_EQ(user->getBadBoonCount(), c.badBoon);
        EXPECT_EQ(user->getLivesNum(), c.lives);
        pressOk();  // the OK refreshes counters and grants nothing more
        EXPECT_EQ(user->getGoldCount(), c.coins);
        EXPECT_EQ(user->getColorBubble(), c.colour);
        // Lets the dialog finish closing before the next case opens its own.
        runner.advance(0.4f);
    }
}

TEST_F(LevelCoinsTest, APlanetGiftFillsTheLivesAndStartsTheRefillOnlyWhenFull) {
    struct Case {
        int lives, max, livesType;
        int livesAfter;
        bool stamped;
    };
    // The pack's five lives are capped at the maximum under type 0. From 4 of 5 they reach 5,
    // which is full, and the time is stamped; from 1 of 7 they reach only 6, so the old time
    // stays. Under type 2 the full count stays at 5 and the start is kept.
    for (const Case& c : {Case{4, 5, 0, 5, true}, Case{0, 5, 0, 5, true}, Case{1, 7, 0, 6, false},
                          Case{5, 5, 2, 5, false}}) {
        user->setMaxLivesNum(c.max);
        user->setLivesNum(c.lives);
        setIntSetting("lives_type", c.livesType);
        // Lies in the past so that a new stamp would differ from it.
        const int start = getTimeStampSeconds() - 100;  // a day of unlimited lives began 100 s ago
        user->setOldTime(start);
        level->grantPurchaseReward(15);
        EXPECT_EQ(user->getLivesNum(), c.livesAfter) << c.lives << "/" << c.max;
        EXPECT_EQ(user->getOldTime() != start, c.stamped) << "an unlimited period keeps its start";
    }
}

TEST_F(LevelCoinsTest, AFreeBoosterPeriodFollowsOnFromARunningOneOfThisYear) {
    struct Case {
        int runningType, startedAgo;
        bool sameYear;
        int startAfterNow;
    };
    // Type 2 lasts 43,200 s; pack 31's type 3 lasts 86,400 s.
    for (const Case& c : {Case{2, 36000, true, 7200}, Case{2, 50000, true, 0}, Case{2, 36000, false, 0},
                          Case{0, 0, true, 0}}) {
        // The clock is turned back only to take the stamp and then forward by the same amount, so
        // the grant below happens at the present time.
        eng::Clock::advance(-c.startedAgo);
        user->setUsedToolFreeOldTime(getTimeStampSeconds());
        eng::Clock::advance(c.startedAgo);
        user->setUsedToolFreeTimeType(c.runningType);
        setIntSetting("curYear", c.sameYear ? getYear() : getYear() - 1);
        level->grantPurchaseReward(31);
        // The wait before the start counts as time left: 7,200 + 86,400 = 93,600 s in the first
        // case.
        EXPECT_EQ(secondsLeftInPeriod(user->getUsedToolFreeOldTime(), 86400), c.startAfterNow + 86400)
            << c.runningType << " " << c.startedAgo;
        EXPECT_EQ(user->getUsedToolFreeTimeType(), 3);
    }
}

TEST_F(LevelCoinsTest, BoostersBoughtForCoinsArePaid) {
    user->setGoldCount(250);
    // The second argument is the price in coins: 250 - 99 leaves 151, and the HUD label must
    // follow at once.
    level->updateToolStateAfterBuy(ShowBuyToolType::SuperSwap, 99);
    EXPECT_EQ(user->getGoldCount(), 151);
    EXPECT_EQ(level->propLayer->coinsText->getString(), formatDecimal(151));
}

TEST_F(LevelCoinsTest, TheStoreOpensOverTheLevelAndItsCoinsReachTheHudWhenItCloses) {
    level->onShowToolAni();
    level->propLayer->onBtnStoreTouch(level->propLayer->storeButton, eng::Widget::TouchEventType::ENDED);
    ASSERT_NE(level->storeLayer, nullptr);
    EXPECT_EQ(level->storeLayer->getParent(), level);
    EXPECT_EQ(level->storeLayer->getLocalZOrder(), StoreCoinsLayer::kLevelZOrder);
    EXPECT_TRUE(level->isStoreVisible());
    EXPECT_EQ(level->getStoreCoinsLayer(), level->storeLayer);
    // Changes the balance without telling the HUD, so the label can be right below only if closing
    // the store refreshes it.
    user->setGoldCount(1000);  // bought while the store is up
    // Kept to show that closing hides the store without discarding it, and that the next press
    // brings back the same object.
    StoreCoinsLayer* store = level->storeLayer;
    store->onBtnClose(store->getCloseButton(), eng::Widget::TouchEventType::ENDED);
    runner.advance(0.5f);
    EXPECT_FALSE(level->isStoreVisible());
    EXPECT_EQ(level->propLayer->coinsText->getString(), formatDecimal(1000));
    // The same store comes back on the next press.
    level->propLayer->onBtnStoreTouch(level->propLayer->storeButton, eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(level->storeLayer, store);
    EXPECT_TRUE(level->isStoreVisible());
}

}  // namespace
}  // namespace level_test

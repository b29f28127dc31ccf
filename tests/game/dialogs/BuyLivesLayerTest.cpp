/*
 * Tests the lives shop at two levels: LivesPurchase::buy on its own, for the charges and stored
 * values, and the dialog on top of it, for buttons, panels and closing. open() creates a fake map
 * that shows the shared dialog, and tap() sends a button to the handler that serves purchases,
 * jackpot lives and free coins alike. The map counts what the dialog asks of it, such as store
 * openings and lives refreshes. Lives, coins and settings are stored globally, so tests put them
 * in place before the step that reads them.
 */
#include "game/dialogs/BuyLivesLayer.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/dialogs/DialogTest.h"
#include "game/dialogs/LivesPurchase.h"

namespace dialogtest {
namespace {

class BuyLivesLayerTest : public DialogTest {
protected:
    // Each call adds a new FakeMap, so a test that opens in a loop removes the map at the end of
    // the round.
    BuyLivesLayer* open() {
        map = addHost<FakeMap>();
        map->showBuyLivesLayer();
        return BuyLivesLayer::getInstance();
    }
    // A livesType of 0 means that no unlimited-lives period is running.
    void setLives(int lives, int max, int livesType = 0) {
        UserData::getInstance()->setMaxLivesNum(max);
        UserData::getInstance()->setLivesNum(lives);
        setIntSetting("lives_type", livesType);
    }
    // Calls the handler directly, so a tap arrives even when the button is hidden or disabled, and
    // the handler has to hold its own rules.
    void tap(eng::Widget* button) { press(dialog(), &BuyLivesLayer::onBtnBuyLivesTouch, button); }
    static BuyLivesLayer* dialog() { return BuyLivesLayer::getInstance(); }

    FakeMap* map = nullptr;
};

TEST_F(BuyLivesLayerTest, LayoutHoldsEveryWidget) {
    eng::test::LogCapture log;
    open();
    EXPECT_FALSE(log.contains("no child named"));
    // The shared handler tells the buttons apart by tag. Purchase tags equal the enum values, so
    // they must not run into 4 and 5, used by the jackpot and free coins buttons.
    for (int t = 0; t < kBuyLivesTypeCount; ++t) {
        ASSERT_NE(dialog()->getBuyButton(static_cast<BuyLivesType>(t)), nullptr);
        EXPECT_EQ(dialog()->getBuyButton(static_cast<BuyLivesType>(t))->getTag(), t);
    }
    EXPECT_EQ(dialog()->getJackpotButton()->getTag(), 4);
    EXPECT_EQ(dialog()->getFreeCoinsButton()->getTag(), 5);
    EXPECT_TRUE(dialog()->isOpen());
    EXPECT_EQ(dialog()->getParent(), map);
}

// Lives bought with coins, with and without an unlimited-lives period running: what each
// purchase charges and leaves in "livesNum", "maxLivesNum", "lives_type" and "oldTime". A
// period is never ended or shortened, and nothing is charged for nothing.
TEST_F(BuyLivesLayerTest, PurchasesChargeWhatTheyShowAndDoWhatTheySay) {
    struct Case {
        const char* what;
        BuyLivesType type;
        int coins, lives, max;
        int livesType, periodElapsed, add2HRTimes;  // the period running before, if any
        LivesPurchase::Result result;
        int coinsAfter, livesAfter, maxAfter, livesTypeAfter;
        bool periodFromNow;  // "oldTime" is now; else it stays as it was
        const char* statistic;
    };
    using R = LivesPurchase::Result;
    using T = BuyLivesType;
    // The prices are 99 to refill, 199 for an extra life and 299 for unlimited lives; each has a
    // row one coin short, which changes nothing. An extra life raises the maximum and fills up to
    // it, so 2 of 5 becomes 6 of 6, and it stops at a maximum of 7. The NotAvailable rows have
    // coins enough, so money can't be the reason. In the last row 15 two-hour grants make 30
    // hours, longer than the day that unlimited lives would give, so the purchase is refused.
    const Case cases[] = {
        {"refill", T::RefillLives, 99, 1, 5, 0, 600, 0, R::Bought, 0, 5, 5, 0, false, "buy_lives1_buy"},
        {"refill, coins short", T::RefillLives, 98, 1, 5, 0, 600, 0, R::NotEnoughCoins, 98, 1, 5, 0, false, nullptr},
        {"refill of full lives", T::RefillLives, 500, 5, 5, 0, 600, 0, R::NotAvailable, 500, 5, 5, 0, false, nullptr},
        {"refill in a period", T::RefillLives, 500, 5, 5, 3, 3600, 0, R::NotAvailable, 500, 5, 5, 3, false, nullptr},
        {"extra life", T::ExtraMaxLife, 199, 2, 5, 0, 600, 0, R::Bought, 0, 6, 6, 0, false, "buy_lives2_buy"},
        {"extra life, coins short", T::ExtraMaxLife, 198, 2, 5, 0, 600, 0, R::NotEnoughCoins, 198, 2, 5, 0, false, nullptr},
        {"extra life past seven", T::ExtraMaxLife, 999, 7, 7, 0, 600, 0, R::NotAvailable, 999, 7, 7, 0, false, nullptr},
        {"extra life in a period runs it on", T::ExtraMaxLife, 199, 5, 5, 3, 3600, 0, R::Bought, 0, 6, 6, 3, false,
         "buy_lives2_buy"},
        {"unlimited fills the lives", T::UnlimitedLives, 300, 0, 5, 0, 600, 0, R::Bought, 1, 5, 5, 2, true,
         "buy_lives3_buy"},
        {"unlimited, coins short", T::UnlimitedLives, 298, 0, 5, 0, 600, 0, R::NotEnoughCoins, 298, 0, 5, 0, false, nullptr},
        {"unlimited in a shorter period: a day from now", T::UnlimitedLives, 299, 5, 5, 3, 3600, 0, R::Bought, 0, 5, 5, 2,
         true, "buy_lives3_buy"},
        {"unlimited in 30 h of two-hour lives gives nothing", T::UnlimitedLives, 299, 5, 5, 4, 0, 15, R::NotAvailable, 299,
         5, 5, 4, false, nullptr},
    };
    for (const Case& c : cases) {
        freshStore();
        setLives(c.lives, c.max, c.livesType);
        setIntSetting("add2HRTimes", c.add2HRTimes);
        // Puts the start in the past: 3600 means that the period, or the wait for a life, began an
        // hour ago.
        const int before = getTimeStampSeconds() - c.periodElapsed;  // the same day: stamps count seconds
        UserData::getInstance()->setOldTime(before);
        UserData::getInstance()->setGoldCount(c.coins);
        // Called without the dialog, so these rules hold whatever the buttons show.
        EXPECT_EQ(LivesPurchase::buy(c.type), c.result) << c.what;
        UserData* user = UserData::getInstance();
        EXPECT_EQ(user->getGoldCount(), c.coinsAfter) << c.what;
        EXPECT_EQ(user->getLivesNum(), c.livesAfter) << c.what;
        EXPECT_EQ(user->getMaxLivesNum(), c.maxAfter) << c.what;
        EXPECT_EQ(getIntSetting("lives_type", 0), c.livesTypeAfter) << c.what;
        // Only a purchase of unlimited lives restarts the clock. An extra life bought an hour into
        // a period must leave the old start, or the period would run longer than it was granted
        // for.
        EXPECT_EQ(user->getOldTime(), c.periodFromNow ? getTimeStampSeconds() : before) << c.what;
        // Exactly one event for a purchase and none for a refusal.
        EXPECT_EQ(statistics(), c.statistic ? std::vector<std::string>{c.statistic} : std::vector<std::string>{})
            << c.what;
    }
}

TEST_F(BuyLivesLayerTest, BuyButtonsShowWhatCanBeBought) {
    struct Case {
        int lives, max, livesType;
        bool refill, extra, unlimited, fullNote;
    };
    // In a period, unlimited lives are still offered (they run to the later end).
    for (const Case& c : {Case{5, 5, 0, false, true, true, true}, Case{3, 5, 0, true, true, true, false},
                          Case{7, 7, 0, false, false, true, true}, Case{2, 7, 0, true, false, true, false},
                          Case{5, 5, 3, false, true, true, true}, Case{6, 7, 4, false, false, true, false}}) {
        setLives(c.lives, c.max, c.livesType);
        open();
        EXPECT_EQ(dialog()->getBuyButton(BuyLivesType::RefillLives)->isEnabled(), c.refill) << c.lives << c.max;
        EXPECT_EQ(dialog()->showsAvailableLabels(BuyLivesType::RefillLives), c.refill);
        EXPECT_EQ(dialog()->getBuyButton(BuyLivesType::ExtraMaxLife)->isEnabled(), c.extra);
        EXPECT_EQ(dialog()->showsAvailableLabels(BuyLivesType::ExtraMaxLife), c.extra);
        EXPECT_EQ(dialog()->getBuyButton(BuyLivesType::UnlimitedLives)->isEnabled(), c.unlimited);
        EXPECT_EQ(dialog()->getFullNote()->isVisible(), c.fullNote);
        // The icon sits 23 units higher when the note is shown.
        EXPECT_FLOAT_EQ(dialog()->getLivesIcon()->getPositionY(), c.fullNote ? 953 : 930);
        // Ties the buttons to the rule that buy() is tested against, so the dialog can't offer
        // what a purchase would refuse, or hide what it would allow.
        for (int t = 0; t < kBuyLivesTypeCount; ++t) {
            EXPECT_EQ(dialog()->getBuyButton(static_cast<BuyLivesType>(t))->isEnabled(),
                      LivesPurchase::isAvailable(static_cast<BuyLivesType>(t)));
        }
        // Takes the dialog's parent away before the next round opens it under a new map.
        map->removeFromParent();
    }
}

TEST_F(BuyLivesLayerTest, ABuyShowsTheSuccessPanelOrSendsThePlayerToTheStore) {
    setLives(1, 5);
    UserData::getInstance()->setGoldCount(150);
    open();
    // The extra life costs 199 and only 150 are there, so the map is asked for the store and the
    // coins stay.
    tap(dialog()->getBuyButton(BuyLivesType::ExtraMaxLife));
    EXPECT_EQ(map->storeOpenings, 1);
    EXPECT_FALSE(dialog()->isSuccessPanelUp());
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 150);
    tap(dialog()->getBuyButton(BuyLivesType::RefillLives));
    tap(dialog()->getBuyButton(BuyLivesType::RefillLives));  // a double tap buys once
    // One refill is charged, 150 - 99 = 51; a second charge would show in the balance.
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 51);
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), 5);
    runner.advance(0.1);
    EXPECT_TRUE(dialog()->isSuccessPanelUp());
    EXPECT_TRUE(dialog()->getSuccessVariant(0)->isVisible());
    EXPECT_FALSE(dialog()->getSuccessVariant(1)->isVisible());
    // The dialog updates its buttons after a purchase without being reopened.
    EXPECT_FALSE(dialog()->getBuyButton(BuyLivesType::RefillLives)->isEnabled());  // lives are full now
}

TEST_F(BuyLivesLayerTest, CloseWorksAgainAfterTheSuccessPanelCloses) {
    setLives(1, 5);
    UserData::getInstance()->setGoldCount(500);
    open();
    tap(dialog()->getBuyButton(BuyLivesType::RefillLives));
    runner.advance(0.5);
    // Drops the messages of opening and buying, so the empty list below speaks for the panel's
    // closing alone.
    host->clear();
    // While the success panel is up, the close button works on the panel. It has to stay enabled,
    // because the same button closes the dialog afterwards.
    press(dialog(), &BuyLivesLayer::onBtnClose, dialog()->getCloseButton());
    EXPECT_TRUE(dialog()->isOpen());  // only the panel closes
    EXPECT_TRUE(dialog()->getCloseButton()->isEnabled());
    runner.advance(0.5);
    EXPECT_FALSE(dialog()->isSuccessPanelUp());
    EXPECT_TRUE(messages().empty());
    press(dialog(), &BuyLivesLayer::onBtnClose, dialog()->getCloseButton());
    press(dialog(), &BuyLivesLayer::onBtnClose, dialog()->getCloseButton());
    EXPECT_FALSE(dialog()->getCloseButton()->isEnabled());
    // Two presses send one 21: the first disables the button and starts the closing, the second
    // does nothing.
    EXPECT_EQ(messages(), std::vector<int>{21});
    runner.advance(0.3);
    EXPECT_FALSE(dialog()->isOpen());
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(map->livesDialogClosings, 1);
    // At the end of the animation the dialog has left the map, ready to be shown under another
    // one.
    EXPECT_EQ(dialog()->getParent(), nullptr);
}

TEST_F(BuyLivesLayerTest, BackKeyWhileTheSuccessPanelIsUpClosesOnlyThePanel) {
    setLives(1, 5);
    UserData::getInstance()->setGoldCount(500);
    open();
    tap(dialog()->getBuyButton(BuyLivesType::RefillLives));
    runner.advance(0.5);
    // The back key enters through closeLayerAni instead of the button handler, so this path needs
    // the same check for the panel.
    dialog()->closeLayerAni();
    runner.advance(0.5);
    EXPECT_TRUE(dialog()->isOpen());
    EXPECT_FALSE(dialog()->isSuccessPanelUp());
}

TEST_F(BuyLivesLayerTest, ClosingAfterAReplayWithoutLivesReopensThePopupMessages) {
    // Only back type 3 sends the further 21 and 20 after the dialog's own 21, and it is then set
    // to 0 so that a later close doesn't repeat them. Type 5 gets the plain close and keeps its
    // value.
    for (int backType : {3, 5}) {
        gameBackType = backType;
        open();
        host->clear();
        dialog()->closeLayerAni();
        runner.advance(0.3);
        EXPECT_EQ(messages(), backType == 3 ? (std::vector<int>{21, 21, 20}) : std::vector<int>{21});
        EXPECT_EQ(gameBackType, backType == 3 ? 0 : 5);
        map->removeFromParent();
    }
}

TEST_F(BuyLivesLayerTest, JackpotLivesAreAddedOnlyBelowTheMaximum) {
    setLives(4, 5);
    setIntSetting("jackpotLives", 2);
    open();
    EXPECT_TRUE(dialog()->getJackpotBadge()->isVisible());
    EXPECT_EQ(dialog()->getJackpotCount()->getString(), "2");
    EXPECT_TRUE(dialog()->getJackpotButton()->isEnabled());
    // One life is taken from the jackpot store per tap: 4 of 5 becomes 5 of 5 and the store falls
    // from 2 to 1. With lives full, the free coins button takes the jackpot button's place.
    tap(dialog()->getJackpotButton());
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), 5);
    EXPECT_EQ(getIntSetting("jackpotLives", 0), 1);
    EXPECT_EQ(map->livesRefreshes, 1);
    EXPECT_FALSE(dialog()->getJackpotButton()->isVisible());
    EXPECT_TRUE(dialog()->getFreeCoinsButton()->isVisible());
    // The hidden button is still pressed, so the handler itself has to check the maximum; without
    // that check the last stored life would be used up or the lives would pass 5.
    tap(dialog()->getJackpotButton());  // pressed anyway, at the maximum
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), 5);
    EXPECT_EQ(getIntSetting("jackpotLives", 0), 1);
}

TEST_F(BuyLivesLayerTest, FreeCoinsButtonOpensFromHighestLevel7WithAds) {
    struct Case {
        int maxLevel;
        bool enabled;
    };
    // Level ids start at 0, so 6 is the seventh level. At 5 the button is shown but disabled, and
    // full lives make it visible in both rounds.
    for (const Case& c : {Case{5, false}, Case{6, true}}) {
        setLives(5, 5);
        UserData::getInstance()->setMaxLevelId(c.maxLevel);
        open();
        EXPECT_TRUE(dialog()->getFreeCoinsButton()->isVisible());
        EXPECT_EQ(dialog()->getFreeCoinsButton()->isEnabled(), c.enabled) << c.maxLevel;
        if (c.enabled) {
            tap(dialog()->getFreeCoinsButton());
            EXPECT_EQ(map->freeCoinsPanels, 1);
        }
        map->removeFromParent();
    }
}

}  // namespace
}  // namespace dialogtest

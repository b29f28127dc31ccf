/*
 * Tests the panel that opens when a level runs out of shots, and the rules for buying more. The
 * PlayOnTier tests check the price table and the video condition without a scene. The
 * OutOfMovesTest cases enter a level, store coins, purchase counts or server time, open the panel,
 * and then press play on or decline. Stored values come before the panel opens, because its price,
 * video offer and wheel depend on them. Added shots and the lost screen arrive only after timed
 * steps, so the tests advance the runner before checking them.
 */
#include <gtest/gtest.h>
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Rect.h"
#include <cmath>

#include <algorithm>

#include "engine/platform/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/level/LevelEndTest.h"
#include "game/level/PlayOnTier.h"

namespace levelendtest {
namespace {

TEST(PlayOnTier, PricesBonusesAndClosingFramesByPlayOnsBought) {
    struct Case {
        int bought, index, price, badge;
        PlayOnTier::Bonus bonus;
        int closeFrame;
    };
    using B = PlayOnTier::Bonus;
    // The index is held between 0 and 4: -1 gives tier 0 and 9 gives tier 4. The price stops
    // rising at 299 from tier 2, while the badge is still index plus one and the bonus changes
    // again at tier 4. Only tier 0 has closing frame 305.
    for (const Case& c : {Case{-1, 0, 99, 1, B::None, 305}, Case{0, 0, 99, 1, B::None, 305},
                          Case{1, 1, 199, 2, B::ColourBubble, 295}, Case{2, 2, 299, 3, B::Lightning, 295},
                          Case{3, 3, 299, 4, B::Lightning, 295}, Case{4, 4, 299, 5, B::LightningAndSwap, 295},
                          Case{9, 4, 299, 5, B::LightningAndSwap, 295}}) {
        PlayOnTier t = PlayOnTier::of(c.bought);
        EXPECT_EQ(t.index, c.index) << c.bought;
        EXPECT_EQ(t.price, c.price) << c.bought;
        EXPECT_EQ(t.badge, c.badge);
        EXPECT_EQ(t.bonus, c.bonus);
        EXPECT_EQ(t.closeFrame, c.closeFrame);
    }
}

TEST(PlayOnTier, VideoPlayOnIsOfferedWhileVideosAndTurnsRemain) {
    struct Case {
        bool ready;
        int watched, left;
        bool offered;
    };
    // All three conditions must hold. With the video ready, 14 watched still offers it and 15 does
    // not; no turns left refuses it even after only 3 watched.
    for (const Case& c : {Case{true, 0, 1, true}, Case{true, 14, 2, true}, Case{true, 15, 2, false},
                          Case{true, 3, 0, false}, Case{false, 0, 2, false}}) {
        EXPECT_EQ(isVideoPlayOnOffered(c.ready, c.watched, c.left), c.offered) << c.watched << " " << c.left;
    }
}

class OutOfMovesTest : public LevelEndTest {};

TEST_F(OutOfMovesTest, PanelLayoutHoldsItsWidgets) {
    enterLevel(30);
    // The capture starts after the level is entered, so only messages about the panel's own
    // widgets can fail the check.
    eng::test::LogCapture log;
    runOutOfShots(5);
    EXPECT_FALSE(log.contains("no child named"));
    EXPECT_TRUE(hud->outOfMovesPanel->isVisible());
    EXPECT_TRUE(hud->outOfMovesOpen);
    EXPECT_NE(hud->playOnPrice, nullptr);
    EXPECT_NE(hud->closeWarning, nullptr);
    EXPECT_EQ(messages(), (std::vector<int>{21, 20}));
}

// Once open, the panel holds its coin counter, and the frightened cat stands on the panel's top
// edge, clear of the level's top bar.
TEST_F(OutOfMovesTest, ThePanelHoldsItsCoinCounterAndTheCatStandsOnItsTop) {
    enterLevel(30);
    runOutOfShots(5);
    runner.advance(1.0);
    ASSERT_FALSE(hud->outOfMovesMain->getChildren().empty());
    // The first child of outOfMovesMain is taken as the panel's picture, so this test depends on
    // the order of the children.
    const eng::Node* picture = hud->outOfMovesMain->getChildren().front();
    auto box = [](const eng::Node* node) {
        const eng::Size& s = node->getContentSize();
        eng::Vec2 a = node->convertToWorldSpace({0, 0}), b = node->convertToWorldSpace({s.width, s.height});
        // Two opposite corners are converted to world space. Taking the smaller coordinate and the
        // absolute difference keeps the rectangle valid when a negative scale swaps the corners.
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    };
    eng::Rect panel = box(picture), counter = box(hud->outOfMovesCoinButton);
    EXPECT_TRUE(panel.containsPoint({counter.getMinX(), counter.getMinY()}) &&
                panel.containsPoint({counter.getMaxX(), counter.getMaxY()}))
        << "the coin counter's button lies inside the panel";
    // The cat node's local origin is treated as its feet, so its world position can be compared
    // with the panel's top edge.
    eng::Vec2 feet = hud->outOfMovesCat->convertToWorldSpace({0, 0});
    EXPECT_NEAR(feet.y, panel.getMaxY(), 40) << "the cat stands on the panel's top edge";
    EXPECT_LT(feet.y + 150, box(hud->topPanel).getMinY()) << "the cat is clear of the top bar";
}

TEST_F(OutOfMovesTest, CoinPlayOnChargesThePriceItShows) {
    struct Case {
        int bought;
        std::string shown;
        int lightningAfter;
        bool swapFree;
    };
    // Lightning starts at 1, so 2 means the tier added one, which happens from two earlier
    // play-ons upwards. Tier 1 gives a different bonus and leaves it at 1. Seven earlier play-ons
    // get the same result as four.
    for (const Case& c : {Case{0, "99", 1, false}, Case{1, "199", 1, false}, Case{2, "299", 2, false},
                          Case{3, "299", 2, false}, Case{4, "299", 2, true}, Case{7, "299", 2, true}}) {
        freshStore();
        enterLevel(30);
        UserData::getInstance()->setLightningCount(1);
        setIntSetting("add_step_times", c.bought);
        UserData::getInstance()->setGoldCount(1000);
        runOutOfShots(5);
        EXPECT_EQ(shownPrice(), c.shown) << c.bought;
        playOn(1);
        playOn(1);  // a double tap charges once
        // Two taps must cost one price: with none bought before, 1000 - 99 leaves 901, and the
        // purchase count rises by one, not two.
        EXPECT_EQ(UserData::getInstance()->getGoldCount(), 1000 - std::stoi(c.shown)) << c.bought;
        EXPECT_EQ(getIntSetting("add_step_times", -1), c.bought + 1);
        EXPECT_EQ(UserData::getInstance()->getLightningCount(), c.lightningAfter);
        EXPECT_EQ(getBoolSetting("btn_super_swap_free", 0), c.swapFree);
        EXPECT_TRUE(sentStatistic(PlayOnTier::of(c.bought).playOnStatistic));
        EXPECT_FALSE(hud->outOfMovesOpen);
        runner.advance(1);
        EXPECT_FALSE(hud->outOfMovesPanel->isVisible()) << c.bought;
        // The good-luck banner, then the board's show, then the tier's shots.
        const int before = level->bubbleLayer->getRemainingBubbleCount();
        runner.advance(3.8);
        // Only the difference is compared, so the shots held before the play-on don't matter. The
        // expected number comes from addedShotsOf for the tier that applied before the purchase.
        EXPECT_EQ(level->bubbleLayer->getRemainingBubbleCount() - before,
                  BubbleLayer::addedShotsOf(PlayOnTier::of(c.bought).index, level->bubbleLayer->versions))
            << c.bought;
    }
}

TEST_F(OutOfMovesTest, TooFewCoinsChargesNothingAndKeepsThePanel) {
    enterLevel(30);
    setIntSetting("add_step_times", 1);
    // One earlier play-on makes the price 199, so 198 is the largest amount that must still be
    // refused.
    UserData::getInstance()->setGoldCount(198);
    runOutOfShots(5);
    playOn(1);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 198);
    EXPECT_EQ(getIntSetting("add_step_times", -1), 1);
    EXPECT_FALSE(hud->outOfMovesClosing);
    runner.advance(1);
    EXPECT_TRUE(hud->outOfMovesPanel->isVisible());
}

TEST_F(OutOfMovesTest, WhileTheVideoIsOfferedTheFirstPriceIsShownAndCharged) {
    enterLevel(30);
    videoReady();
    // Two earlier play-ons would normally cost 299. While the video is offered the panel shows and
    // charges 99, so 500 becomes 401, yet the purchase count still moves from 2 to 3.
    setIntSetting("add_step_times", 2);
    UserData::getInstance()->setGoldCount(500);
    runOutOfShots(5);
    EXPECT_TRUE(hud->videoPlayOnOffered);
    EXPECT_TRUE(hud->videoPlayOnButton->isVisible());
    EXPECT_EQ(shownPrice(), "99");
    playOn(1);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 401);
    EXPECT_EQ(getIntSetting("add_step_times", -1), 3);
}

TEST_F(OutOfMovesTest, VideoPlayOnWaitsForTheVideoThenAddsShots) {
    enterLevel(30);
    videoReady();
    hud->videoPlayOnsLeft = 1;
    // Starting from zero shots lets the later checks read the video's 3 shots directly.
    level->bubbleLayer->setRemainingBubbleCount(0);
    runOutOfShots(5);
    playOn(2);
    playOn(2);
    EXPECT_TRUE(hud->videoPlayOnRequested);
    std::vector<int> sent = messages();
    // Message 8 is the request for the video, and pressing twice must send it once.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 8), 1);  // asked once
    EXPECT_TRUE(hud->outOfMovesPanel->isVisible());
    notifyVideoWatched();
    // The results of the watched video are read after one UpdateVar call: the request is cleared,
    // the watch is counted and the attempt's last turn is used up.
    level->UpdateVar(0.01f);
    EXPECT_FALSE(hud->videoPlayOnRequested);
    EXPECT_EQ(getIntSetting("showWatchAllBallTimes", 0), 1);
    EXPECT_EQ(hud->videoPlayOnsLeft, 0);
    EXPECT_TRUE(sentStatistic("video_rewarded_17"));
    runner.advance(1);
    EXPECT_FALSE(hud->outOfMovesPanel->isVisible());
    // The panel is gone after one second but the count is still 0. The 3 shots are there after a
    // further 1.8 seconds.
    EXPECT_EQ(level->bubbleLayer->getRemainingBubbleCount(), 0) << "the shots follow the board's show";
    runner.advance(1.8);
    EXPECT_EQ(level->bubbleLayer->getRemainingBubbleCount(), 3);
    EXPECT_EQ(hud->remainingShots, 3) << "the HUD counts them";
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 0) << "a video costs nothing";
    hud->showGameOverType(GameOverOutOfShots);  // out of shots again: no second video this attempt
    EXPECT_FALSE(hud->videoPlayOnOffered);
}

TEST_F(OutOfMovesTest, ShotsLeftGameOverNeverOffersTheVideoAndCosts99) {
    enterLevel(30);
    videoReady();
    // Three earlier play-ons would cost 299 in the ordinary case. Here the price stays 99 and the
    // purchase count stays 3, so this play-on does not raise later prices.
    setIntSetting("add_step_times", 3);
    // Exactly the price is enough: 99 coins are accepted and leave 0.
    UserData::getInstance()->setGoldCount(99);
    runOutOfShots(5, GameOverWithShotsLeft);
    EXPECT_FALSE(hud->videoPlayOnOffered);
    EXPECT_EQ(shownPrice(), "99");
    playOn(1);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 0);
    EXPECT_EQ(getIntSetting("add_step_times", -1), 3);
}

TEST_F(OutOfMovesTest, DeclineShowsAfterFiveSecondsAndLeadsToTheLostScreen) {
    enterLevel(30);
    UserData::getInstance()->setLivesNum(4);
    runOutOfShots(5);
    // The two waits surround the five-second mark: the close button is hidden at 4.9 seconds and
    // visible at 5.1.
    runner.advance(4.9);
    EXPECT_FALSE(hud->closeButton->isVisible());
    runner.advance(0.2);
    EXPECT_TRUE(hud->closeButton->isVisible());
    // With the host's record cleared, the two declines below must leave one message, 21, so the
    // second one has no effect.
    host->clear();
    decline();
    decline();
    EXPECT_TRUE(hud->declined);
    EXPECT_EQ(messages(), std::vector<int>{21});
    EXPECT_TRUE(sentStatistic("out_of_move1_close_taped"));
    runner.advance(0.3);
    EXPECT_FALSE(hud->outOfMovesPanel->isVisible());
    EXPECT_EQ(level->loseLayer, nullptr);
    // The lost screen is not created when the panel closes. It follows the delays 2.3, 0.92 and
    // 1.85, about 5.07 seconds in total.
    runner.advance(2.3 + 0.92 + 1.85);
    ASSERT_NE(level->loseLayer, nullptr);
    EXPECT_EQ(level->loseLayer->getParent(), level);
    EXPECT_TRUE(level->loseLayer->isVisible());
    EXPECT_TRUE(hud->lossFlowStarted);
}

TEST_F(OutOfMovesTest, NearTheGoalTheFirstDeclineOnlyWarns) {
    struct Case {
        int missing;
        std::string warning;
    };
    // The cases also fix the wording: 2 missing gives "targets" and 1 gives "target".
    for (const Case& c : {Case{2, "Just 2 targets to go!"}, Case{1, "Just 1 target to go!"}}) {
        enterLevel(30);
        runOutOfShots(c.missing);
        EXPECT_TRUE(hud->nearGoalText->isVisible());
        EXPECT_FALSE(hud->outOfMovesTitle->isVisible());
        decline();
        EXPECT_TRUE(hud->closeWarned);
        EXPECT_TRUE(hud->closeWarning->isVisible());
        EXPECT_EQ(hud->closeWarningText->getString(), c.warning);
        EXPECT_FALSE(hud->declined);
        decline();
        EXPECT_TRUE(hud->declined);
        // The second decline counts as the real one and clears closeWarned again.
        EXPECT_FALSE(hud->closeWarned);
        runner.advance(0.7);
        EXPECT_FALSE(hud->outOfMovesPanel->isVisible());
    }
}

TEST_F(OutOfMovesTest, WheelReplacesTheOfflineDeclineOnceTheServerTimeIsIn) {
    struct Case {
        bool netReady, freeSpinUsed;
        bool wheel, offline, countdown;
    };
    // Without server time the offline close button appears and the wheel does not. With it the
    // wheel appears, and the countdown runs only when the free spin is already used.
    for (const Case& c : {Case{false, false, false, true, false}, Case{true, false, true, false, false},
                          Case{true, true, true, false, true}}) {
        enterLevel(30);
        NetTimeData::isReady = c.netReady;
        // The setting has the opposite sense of freeSpinUsed: true means the free spin is still
        // available.
        setBoolSetting("bLoseFreeSpin", !c.freeSpinUsed);
        runOutOfShots(5);
        runner.advance(0.3);
        EXPECT_EQ(hud->wheelGroup->isVisible(), c.wheel) << c.netReady << c.freeSpinUsed;
        EXPECT_EQ(hud->offlineCloseButton->isVisible(), c.offline);
        EXPECT_EQ(hud->freeSpinCountdownOn, c.countdown);
    }
}

TEST_F(OutOfMovesTest, FreeSpinCountdownRunsAcrossNewYear) {
    enterLevel(30);
    // The member initialisers copy the clock when the object is made, and its destructor writes
    // the values back however the test leaves this scope.
    struct Restore {
        int year = NetTimeData::m_year, month = NetTimeData::m_month, day = NetTimeData::m_day,
            hour = NetTimeData::m_hour, minute = NetTimeData::m_minute, second = NetTimeData::m_second;
        ~Restore() {
            NetTimeData::m_year = year;
            NetTimeData::m_month = month;
            NetTimeData::m_day = day;
            NetTimeData::m_hour = hour;
            NetTimeData::m_minute = minute;
            NetTimeData::m_second = second;
        }
    } restore;
    NetTimeData::isReady = true;
    NetTimeData::m_year = 2026;
    NetTimeData::m_month = 12;
    NetTimeData::m_day = 31;
    NetTimeData::m_hour = 23;
    NetTimeData::m_minute = 0;
    NetTimeData::m_second = 0;
    NetTimeData::m_time = 0;
    // The start moment must be recorded before the clock fields change below, because the elapsed
    // time is counted from it.
    hud->resetFreeSpinTime();  // the free spin is used an hour before New Year
    setBoolSetting("bLoseFreeSpin", false);
    NetTimeData::m_year = 2027;
    NetTimeData::m_month = 1;
    NetTimeData::m_day = 1;
    // Minute and second are still 0, so the clock now reads 01:00 on 1 January, two hours after
    // the 23:00 start.
    NetTimeData::m_hour = 1;
    runOutOfShots(5);
    EXPECT_TRUE(hud->freeSpinCountdownOn);
    // This single tick brings the label up to date: 48 hours less the 2 elapsed gives 46:00:00.
    hud->runTimes(1);
    EXPECT_TRUE(hud->freeSpinCountdownOn);  // two hours of 48 gone, not the whole year
    EXPECT_EQ(hud->freeSpinTime->getString(), "46:00:00");
    EXPECT_FALSE(getBoolSetting("bLoseFreeSpin", 1));
}

}  // namespace
}  // namespace levelendtest

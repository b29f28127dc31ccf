/*
 * Checks the level-won screen from its count-up arithmetic to its buttons, stars, tutorial hand
 * and doubled bonus. showWin() stores the score, puts the shared screen on a fresh FakeLevel and
 * shows it; tests then advance the clock, press buttons through their touch handlers and read the
 * screen, the stored user data or the level's counters. The bonus runs in a fixed order: the press
 * makes it pending, a watched video opens the bonus panel at the next runTime(), and collecting
 * pays.
 */
#include "game/dialogs/GamePassLayer.h"

#include <gtest/gtest.h>
#include "engine/ui/Text.h"
#include "engine/ui/NodeSearch.h"

#include "engine/platform/LogCapture.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/Settings.h"
#include "game/dialogs/CountUp.h"
#include "game/dialogs/DialogTest.h"

namespace dialogtest {
namespace {

TEST(CountUp, ClosesBigGapsByAFractionAndSnapsSmallOnes) {
    struct Case {
        CountUpStep (*step)(int, int);
        int shown, target, next;
        bool done;
    };
    // Each row gives the value shown, the target, the next value and whether counting is done. The
    // score goes from 0 towards 600 by 100, a sixth of the gap; a gap of 7 moves it by 1, a gap of
    // 6 by 3, and a gap of 2 snaps to the target. Seeds move by a fifth of a large gap, 20 of 100.
    // A target below the shown value works too: the score steps from 10 to 9, while feathers snap
    // from 9 to 2.
    const Case cases[] = {
        {countUpScore, 0, 600, 100, false}, {countUpScore, 594, 600, 597, false}, {countUpScore, 593, 600, 594, false},
        {countUpScore, 598, 600, 600, true}, {countUpScore, 600, 600, 600, true}, {countUpScore, 10, 0, 9, false},
        {countUpSeeds, 0, 6, 1, false},      {countUpSeeds, 0, 5, 2, false},      {countUpSeeds, 0, 2, 2, true},
        {countUpSeeds, 0, 100, 20, false},   {countUpFeathers, 0, 7, 2, false},   {countUpFeathers, 0, 6, 1, false},
        {countUpFeathers, 5, 6, 6, true},    {countUpFeathers, 9, 2, 2, true},
    };
    for (const Case& c : cases) {
        CountUpStep s = c.step(c.shown, c.target);
        EXPECT_EQ(s.value, c.next) << c.shown << " -> " << c.target;
        EXPECT_EQ(s.done, c.done) << c.shown << " -> " << c.target;
    }
}

class GamePassLayerTest : public DialogTest {
protected:
    // wonIndex counts from 0, so 30 means level 31. The shared screen is detached from any earlier
    // level first, and it gets its host before show().
    GamePassLayer* showWin(int wonIndex, int stars = 3, int seeds = 40, int feathers = 3, int score = 1234) {
        UserData::getInstance()->setScore(score);
        level = addHost<FakeLevel>();
        GamePassLayer* pass = screen();
        pass->removeFromParentAndCleanup(false);
        pass->InitActAction();
        pass->setHostScene(level);
        level->addChild(pass, 2);
        pass->show(wonIndex, stars, seeds, false, feathers);
        return pass;
    }
    static GamePassLayer* screen() { return GamePassLayer::getInstance(); }

    FakeLevel* level = nullptr;
};

TEST_F(GamePassLayerTest, LayoutHoldsEveryWidget) {
    eng::test::LogCapture log;
    showWin(20);
    EXPECT_FALSE(log.contains("no child named"));
    EXPECT_NE(screen()->getNextButton(), nullptr);
    EXPECT_NE(screen()->getX2Button(), nullptr);
    EXPECT_NE(screen()->getCloseButton(), nullptr);
}

TEST_F(GamePassLayerTest, NextAndCloseLeaveWithTheirReturnCodes) {
    struct Case {
        bool next;
        int wonIndex;
        int backType;
        std::vector<int> messages;
    };
    // Next returns with code 1 and message 21 alone. Close returns with code 7 and first sends the
    // won index plus 40001, so index 30 gives 40031. In each case the extra presses after the
    // first must change nothing.
    for (const Case& c : {Case{true, 30, 1, {21}}, Case{false, 30, 7, {30 + 40001, 21}},
                          Case{false, 839, 7, {839 + 40001, 21}}}) {
        showWin(c.wonIndex);
        runner.advance(3);
        // Drops what the screen sent while it opened, so the messages compared below come from the
        // buttons alone.
        host->clear();
        if (c.next) {
            press(screen(), &GamePassLayer::onBtnNextTouch, screen()->getNextButton());
            press(screen(), &GamePassLayer::onBtnNextTouch, screen()->getNextButton());
            press(screen(), &GamePassLayer::onBtnClose, screen()->getCloseButton());
        } else {
            press(screen(), &GamePassLayer::onBtnClose, screen()->getCloseButton());
            press(screen(), &GamePassLayer::onBtnClose, screen()->getCloseButton());
            press(screen(), &GamePassLayer::onBtnNextTouch, screen()->getNextButton());
        }
        EXPECT_EQ(gameBackType, c.backType);
        EXPECT_EQ(messages(), c.messages) << c.wonIndex;
        EXPECT_EQ(level->nexts, c.next ? 1 : 0);
        EXPECT_EQ(level->scheduleStops, c.next ? 0 : 1);
        LoadingLayer* loading = loadingScene();
        EXPECT_EQ(loading != nullptr, !c.next);
        if (loading) {
            EXPECT_EQ(loading->getTarget(), kTargetMap);
            // Close has switched the director to the loading scene. The next case needs a plain
            // running scene, and the fixture's scene pointer has to follow it because addHost()
            // adds to that pointer.
            eng::Director::getInstance()->replaceScene(scene = eng::Scene::create());
            runner.stepFrame();
        }
    }
}

TEST_F(GamePassLayerTest, WonLevelComesFromTheStoredLevelWhenNotGiven) {
    UserData::getInstance()->setLevelId(31);  // the board has moved on from index 30
    // An index of -1 makes the screen use the stored level id less one: 31 gives 30.
    showWin(-1);
    EXPECT_EQ(screen()->getWonLevelIndex(), 30);
}

TEST_F(GamePassLayerTest, StarsDecideTheGroupsAndWhenNextAppears) {
    struct Case {
        int stars;
        float reveal;
    };
    // More stars delay the Next button, from 1.0 second with none to 2.3 with three. A count above
    // 3, such as 5, shows no star group and falls back to 1.0.
    for (const Case& c : {Case{0, 1.0f}, Case{1, 1.2f}, Case{2, 1.5f}, Case{3, 2.3f}, Case{5, 1.0f}}) {
        showWin(30, c.stars);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(screen()->getStarGroup(k)->isVisible(), k <= c.stars && c.stars <= 3) << c.stars << k;
        }
        EXPECT_FLOAT_EQ(screen()->getRevealDelay(), c.reveal);
        EXPECT_FALSE(screen()->getNextButton()->isEnabled());
        runner.advance(0.75);
        EXPECT_TRUE(screen()->getNextButton()->isEnabled());
        // Next is enabled before it can be seen: each reveal time in the table is longer than 0.75
        // seconds, so it must still be hidden here.
        EXPECT_EQ(screen()->getNextButton()->isVisible(), c.reveal < 0.75f);
        // Brings the total to 0.05 seconds past the reveal; for three stars that is 0.75 + 1.6 =
        // 2.35.
        runner.advance(c.reveal - 0.7f);
        EXPECT_TRUE(screen()->getNextButton()->isVisible()) << c.stars;
        level->removeFromParent();
    }
}

TEST_F(GamePassLayerTest, CountersReachTheLevelsValues) {
    showWin(30, 3, 47, 9, 1234);
    runner.advance(5);
    EXPECT_EQ(screen()->getScoreValue()->getString(), "1234");
    EXPECT_EQ(screen()->getSeedsValue()->getString(), "47");
    EXPECT_EQ(screen()->getFeathersValue()->getString(), "9");
    EXPECT_FALSE(screen()->isCounting());
}

TEST_F(GamePassLayerTest, CloseAndVideoAreOfferedFromLevel11) {
    videoReady();
    struct Case {
        int wonIndex;
        bool close, x2;
    };
    // Index 9 is level 10 and index 10 is level 11, the two sides of the limit. A video is ready
    // in both cases, so the level alone decides.
    for (const Case& c : {Case{9, false, false}, Case{10, true, true}}) {
        showWin(c.wonIndex);
        EXPECT_EQ(screen()->getCloseButton()->isVisible(), c.close) << c.wonIndex;
        EXPECT_EQ(screen()->usesX2Panel(), c.x2);
        level->removeFromParent();
    }
    showWin(0);
    runner.advance(0.75);
    EXPECT_NE(screen()->getHand(), nullptr);  // level 1 points at next
}

// The hand's tip (its origin; the hand lies below and right of it) touches the Next button
// right of its title, so the title reads whole.
TEST_F(GamePassLayerTest, OnLevelOneTheHandPointsAtNextBesideItsTitle) {
    showWin(0);
    runner.advance(3);
    ASSERT_NE(screen()->getHand(), nullptr);
    auto* title = eng::seekByName<eng::Text>(screen()->getNextButton(), "txt_next");
    ASSERT_NE(title, nullptr);
    const eng::Size& size = title->getContentSize();
    // The middle of the title's right edge, in world coordinates so that it can be compared with
    // the hand's tip. Only the x values matter to the checks.
    eng::Vec2 titleRight = title->convertToWorldSpace({size.width, size.height / 2});
    eng::Vec2 tip = screen()->getHand()->convertToWorldSpace({0, 0});
    EXPECT_GE(tip.x, titleRight.x) << "the hand lies on the title";
    eng::Widget* next = screen()->getNextButton();
    const eng::Size& button = next->getContentSize();
    EXPECT_LE(tip.x, next->convertToWorldSpace({button.width, 0}).x) << "the hand points at the button";
}

TEST_F(GamePassLayerTest, TheX2VideoPaysTheSeedsAndFeathersAgain) {
    videoReady();
    UserData::getInstance()->setExperienceCount(100);
    UserData::getInstance()->setFeatherNum(10);
    showWin(30, 3, 40, 3);
    press(screen(), &GamePassLayer::onBtnBonusX2Touch, screen()->getX2Button());
    EXPECT_TRUE(screen()->isX2Pending());
    EXPECT_TRUE(sentStatistic("bonus_x2_video_open_free_taped"));
    // No video has been watched yet, so this poll must leave the request pending and open no
    // panel.
    screen()->runTime();
    EXPECT_EQ(screen()->getBonusPanel(), nullptr);
    notifyVideoWatched();
    screen()->runTime();
    ASSERT_NE(screen()->getBonusPanel(), nullptr);
    EXPECT_FALSE(screen()->getX2Button()->isEnabled());
    EXPECT_TRUE(sentStatistic("video_rewarded_25"));
    press(screen(), &GamePassLayer::onBtnCollectBonusTouch, screen()->getCollectButton());
    press(screen(), &GamePassLayer::onBtnCollectBonusTouch, screen()->getCollectButton());
    // The stored amounts grow by the bonus alone and only once: 100 + 40 seeds and 10 + 3
    // feathers. The counters on the screen aim at twice the win, 80 and 6.
    EXPECT_EQ(UserData::getInstance()->getExperienceCount(), 140);
    EXPECT_EQ(UserData::getInstance()->getFeatherNum(), 13);
    EXPECT_EQ(screen()->getSeedsTarget(), 80);
    EXPECT_EQ(screen()->getFeathersTarget(), 6);
    runner.advance(5);
    EXPECT_EQ(screen()->getBonusPanel(), nullptr);
    EXPECT_EQ(screen()->getSeedsValue()->getString(), "80");
    EXPECT_EQ(screen()->getFeathersValue()->getString(), "6");
}

TEST_F(GamePassLayerTest, AWatchedVideoNobodyAskedForGrantsNothing) {
    videoReady();
    showWin(30);
    notifyVideoWatched();
    screen()->runTime();
    // The poll uses up the report even though no bonus was pending; otherwise a later press could
    // be paid by this old video.
    EXPECT_FALSE(isVideoReportedWatched());
    EXPECT_EQ(screen()->getBonusPanel(), nullptr);
    EXPECT_TRUE(screen()->getX2Button()->isEnabled());
}

TEST_F(GamePassLayerTest, X2WithoutAVideoOpensTheNoVideoNotice) {
    showWin(30);
    press(screen(), &GamePassLayer::onBtnBonusX2Touch, screen()->getX2Button());
    // The fixture starts each test with no video ready, so the press goes to the host's notice
    // with kind 0 instead of becoming pending.
    EXPECT_EQ(level->noVideoNotices, std::vector<int>{0});
    EXPECT_FALSE(screen()->isX2Pending());
}

TEST_F(GamePassLayerTest, AReArmedScreenForgetsTheLastWin) {
    showWin(30, 3, 40, 3);
    runner.advance(5);
    level->removeFromParent();  // the level scene goes away
    showWin(31, 1, 5, 0, 20);
    // Read before the clock moves: the counter must start again from 0, not from the 1234 of the
    // first win.
    EXPECT_EQ(screen()->getScoreValue()->getString(), "0");
    EXPECT_EQ(screen()->getParent(), level);
    runner.advance(5);
    EXPECT_EQ(screen()->getScoreValue()->getString(), "20");
}

}  // namespace
}  // namespace dialogtest

/*
 * Plays the guides that lie over a running level: the intro banner, the tips and play guides, the
 * cat guide, the pointer to a new booster and the gift box. A test enters a level, steps until the
 * intro has started or ended, and then moves the runner's clock to just before and just after a
 * change. Many enter level 30 and overwrite the bar's level index, which picks another level's
 * guide without loading that level. What a guide leaves behind is read from the stored index keys
 * and from the calls the host received.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/LayerColor.h"
#include "engine/ui/Text.h"
#include "game/board/BubbleLayer.h"
#include "game/common/Settings.h"
#include "game/level/LevelEndTest.h"

namespace levelendtest {
namespace {

using FollowUp = PropLayer::IntroFollowUp;

class PropLayerGuidesTest : public LevelEndTest {
protected:
    // Until the board hands over and the intro starts.
    void startIntro() {
        // Gives up after 1800 frames, so an intro that never starts fails the check below instead
        // of looping forever.
        for (int i = 0; i < 60 * 30 && !hud->introRunning; ++i) runner.stepFrame();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_TRUE(hud->introRunning);
    }
    void waitIntroOut() {
        for (int i = 0; i < 60 * 30 && hud->introRunning; ++i) runner.stepFrame();
        ASSERT_FALSE(hud->introRunning);
    }
    bool statisticSent(const std::string& name) const {
        // Looks through the recorded host calls for one whose first argument is the name. That
        // argument must be a string, as std::get throws on another type.
        for (const eng::HostArgs& args : callsOf("sendStatistics"))
            if (std::get<std::string>(args.at(0)) == name) return true;
        return false;
    }
};

TEST_F(PropLayerGuidesTest, TheIntroEndsAfterItsBannerAndStartsTheLevelClock) {
    enterLevel(30);
    startIntro();
    EXPECT_FALSE(hud->countdownRunning);
    // The intro is still on at 2.2 s and over at 2.35 s. While it runs, the level clock stands
    // still and the first-use guide is refused.
    runner.advance(2.2);
    EXPECT_TRUE(hud->introRunning);
    EXPECT_FALSE(hud->checkToolFirstGuide());
    runner.advance(0.15);
    EXPECT_FALSE(hud->introRunning);
    EXPECT_TRUE(hud->countdownRunning);
}

TEST_F(PropLayerGuidesTest, ABoardTouchCutsTheIntroOnceAndItEndsNineTenthsLater) {
    enterLevel(30);
    startIntro();
    runner.advance(0.5);
    // This call is the touch itself and not just a question: it refuses the touch and also starts
    // the banner's early exit.
    EXPECT_FALSE(level->checkCanTouch());  // cut: refused, the banner leaves
    EXPECT_TRUE(hud->introSkipped);
    runner.advance(0.5);
    // Half a second after the cut. If this touch cut the intro again, the end would move to 0.5 +
    // 0.9 = 1.4 s after the first cut, and the check at 0.95 s would still find it running.
    EXPECT_FALSE(level->checkCanTouch());  // still refused, not cut again
    runner.advance(0.35);
    EXPECT_TRUE(hud->introRunning);  // 0.85 s after the cut
    runner.advance(0.1);
    EXPECT_FALSE(hud->introRunning);
    EXPECT_TRUE(hud->countdownRunning);
}

TEST_F(PropLayerGuidesTest, TheBoosterDelayFollowsThePreLevelChoices) {
    // The delay depends on the combination of choices. With the first two on, the third adds 2.1
    // s, from 6.93 to 9.03; with the last two on, the first adds 4.83 s, from 4.2 to 9.03. With
    // none chosen there is nothing to wait for.
    EXPECT_NEAR(PropLayer::introBoosterDelayFor(true, true, false), 6.93f, 1e-4);
    EXPECT_NEAR(PropLayer::introBoosterDelayFor(false, false, false), 0.0f, 1e-6);
    EXPECT_NEAR(PropLayer::introBoosterDelayFor(false, true, true), 4.2f, 1e-4);
    EXPECT_NEAR(PropLayer::introBoosterDelayFor(true, true, true), 9.03f, 1e-4);
}

// What follows the intro, by level index and the two index keys, and the key it writes.
TEST_F(PropLayerGuidesTest, TheIntrosFollowUpIsChosenByLevelAndTheStoredIndexes) {
    enterLevel(30);
    struct Case {
        // The two stored indexes hold the level whose guide was shown last, one for tips and one
        // for play guides. A value of -1 means none yet.
        int level, tipsIndex, playIndex;
        bool daily;
        FollowUp next;
        int tipsAfter, playAfter;
    };
    const FollowUp T = FollowUp::TipsGuide, P = FollowUp::PlayGuide, G = FollowUp::GiftBox;
    // A guide is skipped only when its stored index equals the level, not when it is higher. Level
    // 11 with a stored 15 still gets its tips guide and stores 11, while level 2 with a stored 2
    // goes on to the gift box and changes nothing. Only the key of the chosen guide is written. A
    // daily challenge passes over both guides, even on levels 0 and 11.
    for (const Case& c : {Case{0, -1, -1, false, P, -1, 0}, Case{0, 5, 7, false, P, 5, 0},
                          Case{1, -1, 0, false, P, -1, 1}, Case{1, -1, 1, false, G, -1, 1},
                          Case{2, -1, -1, false, T, 2, -1}, Case{2, 2, -1, false, G, 2, -1},
                          Case{3, 2, 1, false, P, 2, 3}, Case{3, 2, 3, false, G, 2, 3},
                          Case{5, 2, -1, false, T, 5, -1}, Case{8, 8, -1, false, G, 8, -1},
                          Case{11, 15, 10, false, T, 11, 10}, Case{15, 11, 10, false, T, 15, 10},
                          Case{7, 5, 3, false, P, 5, 7}, Case{10, 5, 3, false, P, 5, 10},
                          Case{4, -1, -1, false, G, -1, -1}, Case{0, -1, -1, true, G, -1, -1},
                          Case{11, -1, -1, true, G, -1, -1}}) {
        setIntSetting("showTipsGuideIndex_", c.tipsIndex);
        setIntSetting("showPlayGuideIndex_", c.playIndex);
        hud->levelIndex = c.level;
        hud->dailyChallenge = c.daily;
        // Written for every row, so the flag that level 11 needs does not carry over to the next
        // one.
        hud->unlockFree[PropLayer::kUnlockColour] = c.level == 11;
        // Choosing also stores the index, so this must come before the two key checks, and a
        // second call for the same row could give another answer.
        EXPECT_EQ(hud->chooseIntroFollowUp(), c.next) << c.level << " daily " << c.daily;
        EXPECT_EQ(getIntSetting("showTipsGuideIndex_", -1), c.tipsAfter) << c.level;
        EXPECT_EQ(getIntSetting("showPlayGuideIndex_", -1), c.playAfter) << c.level;
    }
}

// What holds the board back once the intro is over: the slide banner, a play guide, the gift
// box on its way; a tips guide closes at the touch and lets it through.
TEST_F(PropLayerGuidesTest, ThePanelCheckBlocksForTheBannerThePlayGuideAndTheFlyingGift) {
    enterLevel(30);
    startIntro();
    waitIntroOut();
    hud->levelIndex = 30;
    // Nothing blocks at the start, so each true below comes from the one thing just raised. The
    // banner and the gift are lowered again before the next is tried.
    EXPECT_FALSE(hud->checkPanelShowing());
    hud->slideBanner->setVisible(true);
    EXPECT_TRUE(hud->checkPanelShowing());
    hud->slideBanner->setVisible(false);
    hud->giftShowing = true;
    EXPECT_TRUE(hud->checkPanelShowing());
    hud->giftShowing = false;
    hud->showTipsGuide(7);
    // The tips guide lets the touch through, yet the same call starts its closing, and 0.4 s later
    // it is gone.
    EXPECT_FALSE(hud->checkPanelShowing());
    runner.advance(0.4);
    EXPECT_FALSE(hud->tipsGuideShowing);
    hud->showPlayGuide(3);
    EXPECT_TRUE(hud->checkPanelShowing());
}

TEST_F(PropLayerGuidesTest, ACutIntroStillOpensTheLevelsPlayGuide) {
    enterLevel(1);
    startIntro();
    // The follow-up is already chosen while the intro runs, which is why cutting the intro short
    // cannot lose it.
    EXPECT_TRUE(hud->playGuidePending);
    EXPECT_FALSE(level->checkCanTouch());
    // A cut intro needs 0.9 s to leave, so after 1.0 s the guide has taken its place.
    runner.advance(1.0);
    EXPECT_TRUE(hud->isPlayGuideOpen());
    EXPECT_EQ(getIntSetting("showPlayGuideIndex_", -1), 1);
    // The play guide replaces the gift box as the follow-up, so no box may have been built.
    EXPECT_EQ(hud->giftBoxClosed, nullptr);
}

// Level indexes 0 and 3 wait for the guide's buttons; elsewhere the guide dims, closes after
// 20 s and at a board touch.
TEST_F(PropLayerGuidesTest, PlayGuidesDimAndTimeOutExceptOnTheFirstShotLevels) {
    struct Case {
        int levelId;
        // True where the guide has no dimming and no time limit and a board touch does not close
        // it, so the player must use its button.
        bool patient;
        const char* statistic;
    };
    for (const Case& c : {Case{0, true, "p4"}, Case{3, true, "p18"}, Case{1, false, "p8"}, Case{10, false, ""}}) {
        enterLevel(30);
        hud->levelIndex = c.levelId;
        hud->showPlayGuide(PropLayer::playGuideKindFor(c.levelId));
        ASSERT_TRUE(hud->isPlayGuideOpen()) << c.levelId;
        // Tests the first character, so the row with an empty name skips the statistic.
        if (*c.statistic) { EXPECT_TRUE(statisticSent(c.statistic)) << c.levelId; }
        runner.advance(0.3);
        EXPECT_EQ(hud->playGuideDim->getOpacity(), c.patient ? 0 : 100) << c.levelId;
        // Besides asking, this call acts as a board touch. On the levels that are not patient it
        // starts the closing that the check 0.6 s later expects.
        EXPECT_TRUE(hud->checkPanelShowing()) << c.levelId;  // a board touch is refused
        runner.advance(0.6);
        EXPECT_EQ(hud->isPlayGuideOpen(), c.patient) << c.levelId << ": a touch closes only elsewhere";
        if (c.patient) {
            // 25 s is well past the 20 s limit of the other guides, so a limit applied here by
            // mistake would show.
            runner.advance(25);
            EXPECT_TRUE(hud->isPlayGuideOpen()) << c.levelId << ": no time limit";
            hud->onBtnPlayGuideCloseTouch(hud->playGuideButton, eng::Widget::TouchEventType::ENDED);
            runner.advance(0.2);
            EXPECT_FALSE(hud->isPlayGuideOpen()) << c.levelId;
        }
    }
    enterLevel(30);
    hud->levelIndex = 7;
    hud->showPlayGuide(3);
    // No touch is sent this time, so only the time limit can close the guide: still open at 20.1 s
    // and gone at 20.5 s.
    runner.advance(20.1);  // its fade in, then 20 s
    EXPECT_TRUE(hud->isPlayGuideOpen());
    runner.advance(0.4);
    EXPECT_FALSE(hud->isPlayGuideOpen());
    // The pointer must be null once the guide has gone, as it would otherwise point at a removed
    // node.
    EXPECT_EQ(hud->playGuideRoot, nullptr);
}

TEST_F(PropLayerGuidesTest, ClosingThePlayGuideTellsTheHostOnce) {
    enterLevel(30);
    hud->levelIndex = 1;
    hud->showPlayGuide(1);
    // Cleared after the guide is up, so that only messages sent while closing are counted.
    host->clear();
    // Three ways of closing follow one another: the back key, a direct close and the hiding of the
    // panel. The first does the work and returns true; the other two must find nothing left to
    // close, or message 21 would reach the host again.
    EXPECT_TRUE(hud->closePlayGuideForBack());
    hud->closePlayGuide();
    hud->HideFirePanel();
    runner.advance(0.5);
    int closings = 0;
    for (int m : messages()) closings += m == 21;
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(hud->isPlayGuideOpen());
}

TEST_F(PropLayerGuidesTest, TheSwapTipDemonstratesUntilThePlayerSwaps) {
    enterLevel(2);
    startIntro();
    waitIntroOut();
    hud->showTipsGuide(2);
    EXPECT_TRUE(hud->isTipsGuideAtTouchStep());
    runner.advance(2.0);
    // The running actions on the box are the demonstration, so their number tells whether it is
    // still playing.
    EXPECT_GT(hud->tipsBoxRoot->getNumberOfRunningActions(), 0u);
    // A board touch ends only the arrows; the box waits for the swap.
    EXPECT_TRUE(level->checkCanTouch());
    runner.advance(0.5);
    EXPECT_TRUE(hud->swapStepActive);
    EXPECT_GT(hud->tipsBoxRoot->getNumberOfRunningActions(), 0u);
    // Only the swap itself ends this step: it stops the box's actions and sends the statistic,
    // which the board touch before it did not do.
    hud->OnSwapBubble();
    EXPECT_FALSE(hud->swapStepActive);
    EXPECT_EQ(hud->tipsBoxRoot->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(statisticSent("p13"));
}

TEST_F(PropLayerGuidesTest, TimedTipsCloseAfterTenSeconds) {
    enterLevel(30);
    // The kinds run one after another on the same bar. That works because each has closed itself
    // by 9.9 + 0.2 = 10.1 s and hidden its arrows before the next one opens.
    for (int kind : {5, 8, 10, 12, 15}) {
        hud->showTipsGuide(kind);
        ASSERT_TRUE(hud->tipsGuideShowing) << kind;
        runner.advance(9.9);
        EXPECT_TRUE(hud->tipsGuideShowing) << kind;
        runner.advance(0.2);
        EXPECT_FALSE(hud->tipsGuideShowing) << kind;
        for (eng::Node* arrow : hud->tipsArrows) EXPECT_FALSE(arrow->isVisible()) << kind;
    }
    hud->showTipsGuide(7);
    runner.advance(15);
    EXPECT_TRUE(hud->tipsGuideShowing) << "untimed";
}

TEST_F(PropLayerGuidesTest, LevelTenShowsItsLanternTipThenTheLanternShotsTip) {
    enterLevel(9);
    startIntro();
    waitIntroOut();
    // The key's number is the level index counted from 0, so level ten uses 9. With a default of
    // 1, a tip that was never shown counts as still due.
    EXPECT_TRUE(getBoolSetting("bShowTipsGuide_9", 1));
    hud->showLevelTipsGuide();
    EXPECT_FALSE(getBoolSetting("bShowTipsGuide_9", 1));
    EXPECT_EQ(hud->tipsKindShown, 9);
    EXPECT_TRUE(hud->tipsArrows[0]->isVisible());
    EXPECT_TRUE(hud->tipsArrows[1]->isVisible());
    EXPECT_EQ(hud->tipsArrows[0]->getPosition(), eng::Vec2(190, 310));
    // The key was cleared by the first call, so this one must leave the tip as it is.
    hud->showLevelTipsGuide();  // once only
    // Every lantern's flag is cleared first, so that green is the only one charged and its press
    // has to bring up the next tip.
    for (PropLayer::Lantern& l : hud->lanterns) l.lanternTutorialCharged = false;
    hud->lanterns[PropLayer::kGreen].lanternTutorialCharged = true;
    hud->lanterns[PropLayer::kGreen].lanternReady = true;
    hud->onBtnGreenLanternTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(hud->tipsKindShown, 10);
    // The second tip needs one arrow where the first used two, so the spare one is hidden and the
    // other moves to a new place.
    EXPECT_FALSE(hud->tipsArrows[1]->isVisible());
    EXPECT_TRUE(hud->tipsArrows[0]->isVisible());
    EXPECT_EQ(hud->tipsArrows[0]->getPosition(), eng::Vec2(360, 650));
    runner.advance(10.1);
    EXPECT_FALSE(hud->tipsGuideShowing);
}

TEST_F(PropLayerGuidesTest, TheTipFourStepperHidesShowsThenHides) {
    enterLevel(30);
    // Called before the guide's nodes exist, so it must return without touching them and without
    // counting as a step.
    hud->advanceTips4Guide();  // nothing before the guide is built
    EXPECT_FALSE(hud->tip4Prepared);
    hud->buildTipsGuide();
    // The hand is shown by force, so that the first step's hiding of it can be seen.
    hud->tipsHand->setVisible(true);
    hud->advanceTips4Guide();
    EXPECT_FALSE(hud->tipsHand->isVisible());
    EXPECT_FLOAT_EQ(hud->tipsHand->getPositionX(), 610);
    // A negative horizontal scale means that the marker is mirrored. This step only prepares the
    // nodes, and the tip becomes active with the next call.
    EXPECT_LT(hud->tipsTip4Marker->getScaleX(), 0);
    EXPECT_FALSE(hud->tip4StepActive());
    hud->advanceTips4Guide();
    EXPECT_TRUE(hud->tipsHand->isVisible());
    EXPECT_TRUE(hud->tipsTip4Marker->isVisible());
    EXPECT_TRUE(hud->tip4StepActive());
    EXPECT_TRUE(hud->isTipsGuideAtTouchStep());
    hud->advanceTips4Guide();
    EXPECT_FALSE(hud->tipsHand->isVisible());
    EXPECT_FALSE(hud->tipsTip4Marker->isVisible());
    EXPECT_FALSE(hud->tip4StepActive());
}

TEST_F(PropLayerGuidesTest, TheColourTipHoldsTheStoreAndRedLanternUntilTheColourBubbleIsUsed) {
    enterLevel(11);
    startIntro();
    waitIntroOut();
    // The colour tip comes some time after the intro, so the test lets 7 s pass before it looks
    // for it.
    runner.advance(7);
    ASSERT_TRUE(hud->colourGuideActive());
    EXPECT_EQ(hud->tipsKindShown, 17);
    EXPECT_TRUE(hud->isTips17Showing());
    host->clear();
    hud->onBtnStoreTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    // The store layer may not have been built yet, so null also counts as the store staying
    // closed.
    EXPECT_TRUE(level->storeLayer == nullptr || !level->isStoreVisible());
    hud->answerColourGuide();
    EXPECT_FALSE(hud->colourGuideActive());
    EXPECT_TRUE(hud->colourTipAnswered());
    EXPECT_FALSE(hud->tipsHand->isVisible());
}

TEST_F(PropLayerGuidesTest, TheCatGuideShowsOnceForThreeSeconds) {
    enterLevel(30);
    hud->showCatGuideLayer();
    eng::Node* first = hud->catGuideRoot;
    ASSERT_NE(first, nullptr);
    hud->showCatGuideLayer();
    // While the guide is open, a further call keeps the same node and does not stack a second one
    // on top.
    EXPECT_EQ(hud->catGuideRoot, first);
    runner.advance(3.05);
    // Just past its 3 s the guide is fading, and the node stays until that is done. Once the
    // pointer is null again, a later call can open a new guide.
    EXPECT_NE(hud->catGuideRoot, nullptr);  // closing
    runner.advance(0.2);
    EXPECT_EQ(hud->catGuideRoot, nullptr);
    hud->showCatGuideLayer();
    EXPECT_NE(hud->catGuideRoot, nullptr);
}

TEST_F(PropLayerGuidesTest, ThePointerStandsOnTheFirstFlaggedBoosterAndHoldsTheBackKey) {
    enterLevel(30);
    startIntro();
    waitIntroOut();
    hud->unlockFree[PropLayer::kUnlockParrot] = true;
    hud->unlockFree[PropLayer::kUnlockSparkling] = true;
    hud->showRegisterGuide();
    ASSERT_NE(hud->firstUsePointer, nullptr);
    // The parrot was flagged first, yet the pointer goes to sparkling blast, so the bar's own
    // order of checking decides and not the order in which flags are set.
    EXPECT_EQ(hud->firstUsePointer->getParent(), hud->boosters[PropLayer::kSparklingBlast].button);
    EXPECT_TRUE(hud->firstUseMarker->isVisible());
    EXPECT_TRUE(hud->checkShowSearchingGuide());
    level->onBackKey(eng::KeyCode::Back, nullptr);
    // The wait gives a settings panel time to open, so the check would catch one that appears
    // late.
    runner.advance(0.5);
    EXPECT_FALSE(level->settingOpen);
    // Pressing the booster that the pointer stands on ends the guide and frees the back key.
    hud->onBtnSparklingBlastTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(hud->checkShowSearchingGuide());
    EXPECT_FALSE(hud->firstUseMarker->isVisible());
}

// The gift box of a video: shown once, tapped once, the box leaves at 2.5 s, the gift arrives
// at 3.7 s and its glow stops.
TEST_F(PropLayerGuidesTest, TheGiftBoxGrantsItsGiftOnceAndItsGlowStops) {
    enterLevel(30);
    startIntro();
    waitIntroOut();
    // Gift 5 is the bad boon. Opening the box resets the stored value to 0, so the gift cannot be
    // offered again.
    setIntSetting("bPlayWatchGetGift", 5);
    hud->CallOpenGift();
    ASSERT_TRUE(hud->giftBox->isVisible());
    ASSERT_NE(hud->giftBoxClosed, nullptr);
    EXPECT_EQ(getIntSetting("bPlayWatchGetGift", 0), 0);
    hud->CallOpenGift();  // the gift is offered once
    // The glow is the first child of the gift's icon. It is fetched before the tap, so that the
    // same node can be followed to the end.
    eng::Node* glow = hud->giftIcons[5]->getChildren().front();
    hud->onBtnOpenGiftTouch(hud->giftBox, eng::Widget::TouchEventType::ENDED);
    // The second tap must not start the flight again, or the times below would shift.
    hud->onBtnOpenGiftTouch(hud->giftBox, eng::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(hud->giftShowing);
    EXPECT_FALSE(level->checkCanTouch());
    // Counted from the tap, the checks fall at 2.45, 2.55 and 3.75 s: the first two on either side
    // of the box leaving at 2.5 s, the last just after the gift arrives at 3.7 s. The gift counts
    // as used only on arrival, not at the tap.
    runner.advance(2.45);
    EXPECT_TRUE(hud->giftBox->isVisible());
    runner.advance(0.1);
    EXPECT_FALSE(hud->giftBox->isVisible());
    EXPECT_TRUE(glow->isVisible());
    EXPECT_FALSE(hud->toolUsed[PropLayer::kBadBoon]);
    runner.advance(1.2);
    EXPECT_TRUE(hud->toolUsed[PropLayer::kBadBoon]) << "the free bad boon is granted on arrival";
    EXPECT_FALSE(hud->giftShowing);
    EXPECT_EQ(hud->giftBoxClosed, nullptr);
    EXPECT_FALSE(glow->isVisible());
    // Hiding a node does not end its actions, so the glow's must be stopped as well.
    EXPECT_EQ(glow->getNumberOfRunningActions(), 0u);
}

TEST_F(PropLayerGuidesTest, TheRandomGiftNeverGivesThreeShotsOnTopOfBoughtOnes) {
    constexpr int kDrawn[] = {2, 3, 4};
    // With -1 the gift is drawn. Twelve draws meet each remainder of 3 four times, and draw 5, for
    // example, has remainder 2 and gives gift 4. With shots already bought, gift 4 must not come
    // out for any of them.
    for (int draw = 0; draw < 12; ++draw) {
        EXPECT_NE(PropLayer::giftKindFor(-1, true, draw), 4) << draw;
        EXPECT_EQ(PropLayer::giftKindFor(-1, false, draw), kDrawn[draw % 3]) << draw;
    }
    // A gift named outright is returned as it is, without a draw and whether or not shots were
    // bought.
    EXPECT_EQ(PropLayer::giftKindFor(6, true, 0), 6);
}

}  // namespace
}  // namespace levelendtest

/*
 * Runs the level-start dialog through its main paths: layout, title and stars, the booster row,
 * play and close, and the two rewarded videos. Most checks open a fresh dialog on a fake map,
 * press a button and compare host messages, map requests and stored settings. The video tests go
 * further and step frames until the real level scene is running, because the reward is stored by
 * the dialog but handed out inside the level. A reward needs a press, then the watched report,
 * then an updateTime() call, in that order.
 */
#include "game/dialogs/GamePlayLayer.h"

#include <gtest/gtest.h>

#include "engine/core/TransitionFade.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/Settings.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/HardLevels.h"
#include "game/board/BubbleLayer.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/dialogs/DialogTest.h"

namespace dialogtest {
namespace {

class GamePlayLayerTest : public DialogTest {
protected:
    // Returns the level only when it is the first child of the running scene, and null while
    // something else is there, so callers can poll it frame by frame.
    static GameScene* runningLevel() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene && scene->getChildrenCount() > 0 ? dynamic_cast<GameScene*>(scene->getChildren()[0]) : nullptr;
    }
    // The dialog as the map builds it below highest level 12: fresh, on the map, open.
    GamePlayLayer* openAt(int levelId, bool daily = false) {
        UserData::getInstance()->setLevelId(levelId);
        map = addHost<FakeMap>();
        dialog = eng::makeRef<GamePlayLayer>();
        map->addChild(dialog, 3);
        dialog->InitActAction();
        dialog->show(false, daily);
        return dialog;
    }
    // Finds a child of the current panel by its layout entry number.
    eng::Node* widget(int entry) { return dialog::child<eng::Node>(dialog->getPanel(), entry); }
    // A missing widget, or one that is no atlas, gives "?", which fails the comparison instead of
    // crashing the test.
    std::string atlasText(int entry) {
        auto* atlas = dynamic_cast<eng::TextAtlas*>(widget(entry));
        return atlas ? atlas->getString() : "?";
    }

    FakeMap* map = nullptr;
    GamePlayLayer* dialog = nullptr;
};

TEST_F(GamePlayLayerTest, LayoutHoldsEveryWidgetOfBothPanels) {
    for (int level : {3, 20}) {
        // A failed child lookup is reported in the log, so capturing it before the dialog is built
        // checks all lookups of the opening at once. Level 3 builds the beginner panel, level 20
        // the regular one.
        eng::test::LogCapture log;
        openAt(level);
        EXPECT_FALSE(log.contains("no child named")) << level;
        EXPECT_EQ(dialog->isBeginnerPanel(), level < 12);
        for (int b = 0; b < kPreLevelBoosterCount; ++b) {
            EXPECT_NE(dialog->getBoosterButton(static_cast<PreLevelBooster>(b)), nullptr) << b;
        }
        map->removeFromParent();
    }
}

TEST_F(GamePlayLayerTest, PlayLeadsToTheLevelOrToTheLivesDialog) {
    struct Case {
        int lives;
        int livesType;
        bool daily;
        bool plays;
    };
    // Play goes ahead with a life in hand or, without one, under lives types 2 and 5; type 1 does
    // not help. A count of -1 is treated like 0, and the daily challenge follows the same rule.
    for (const Case& c : {Case{3, 0, false, true}, Case{0, 0, false, false}, Case{-1, 0, true, false},
                          Case{0, 5, false, true}, Case{0, 2, true, true}, Case{0, 1, false, false}}) {
        freshStore();
        UserData::getInstance()->setLivesNum(c.lives);
        setIntSetting("lives_type", c.livesType);
        openAt(25, c.daily);
        host->clear();
        press(dialog, &GamePlayLayer::onBtnPlayTouch, dialog->getPlayButton());
        // A normal level sends 20001 plus its id after the 21, so id 25 gives 20026, and does so
        // even when the lives dialog then opens. The daily challenge sends no level message.
        std::vector<int> expected = c.daily ? std::vector<int>{21} : std::vector<int>{21, 20001 + 25};
        if (!c.plays) {
            expected.push_back(21);  // the lives dialog opening
        }
        EXPECT_EQ(messages(), expected) << c.lives << " " << c.livesType;
        EXPECT_EQ(map->livesDialogRequests, c.plays ? 0 : 1);
        EXPECT_EQ(map->scheduleStops, c.plays ? 1 : 0);
        // On a refusal the dialog stays open with its play button enabled, so the player can try
        // again after getting lives.
        EXPECT_EQ(dialog->isOpen(), !c.plays);
        EXPECT_EQ(dialog->getPlayButton()->isEnabled(), !c.plays);
        LoadingLayer* loading = loadingScene();
        ASSERT_EQ(loading != nullptr, c.plays);
        if (loading) {
            EXPECT_EQ(loading->getTarget(), kTargetLevel);
            EXPECT_EQ(UserData::getInstance()->getLivesNum(), c.lives);  // the level takes the life
            // Puts an empty scene in place of the loading one before it can move on to the level,
            // and keeps `scene` pointing at the running scene for the next case.
            eng::Director::getInstance()->replaceScene(scene = eng::Scene::create());
            runner.stepFrame();
        }
        destroyDialogs();
    }
}

TEST_F(GamePlayLayerTest, BoosterRowFollowsTheLevelAndClearsLastChoices) {
    // Leftovers of an earlier choice, which opening the dialog has to wipe.
    setBoolSetting("bUseSwap", true);
    setBoolSetting("bAdd2Bubble", true);
    setIntSetting("bPlayWatchGetGift", -1);
    setBoolSetting("bOpenLightning", true);
    openAt(30);
    const BoosterRow& row = dialog->getBoosterRow();
    // Goes through the slots instead of the boosters, as the row decides which booster stands
    // where; whichever they are, they share one height.
    for (int s = 0; s < BoosterRow::kSlotCount; ++s) {
        eng::Node* node = dialog->getBoosterNode(static_cast<PreLevelBooster>(row.slots[std::size_t(s)]));
        EXPECT_TRUE(node->isVisible()) << s;
        EXPECT_FLOAT_EQ(node->getPositionY(), -123.78f);
    }
    EXPECT_FLOAT_EQ(dialog->getBoosterNode(PreLevelBooster::Swap)->getPositionX(), -196.54f);
    EXPECT_FALSE(dialog->getBoosterNode(PreLevelBooster::Sight)->isVisible());
    EXPECT_EQ(dialog->getBoosterButton(PreLevelBooster::Lightning)->isEnabled(),
              row.isEnabled(PreLevelBooster::Lightning));
    // The fallbacks 1 and 7 are the opposite of what is expected, so these checks pass only if the
    // dialog stored the cleared values; a key that was merely absent would fail.
    EXPECT_FALSE(getBoolSetting("bUseSwap", 1));
    EXPECT_FALSE(getBoolSetting("bAdd2Bubble", 1));
    EXPECT_EQ(getIntSetting("bPlayWatchGetGift", 7), 0);
}

TEST_F(GamePlayLayerTest, BeginnerLevelsCountDownToTheBoosters) {
    struct Case {
        int level;
        std::string counter;
    };
    // The counter is 10 minus the level id: id 0 shows 10 and id 9 shows 1.
    for (const Case& c : {Case{0, "10"}, Case{9, "1"}}) {
        openAt(c.level);
        EXPECT_TRUE(widget(463)->isVisible());
        EXPECT_EQ(dialog::named<eng::TextAtlas>(widget(465), "num")->getString(), c.counter);
        for (int b = 0; b < kPreLevelBoosterCount; ++b) {
            EXPECT_FALSE(dialog->getBoosterNode(static_cast<PreLevelBooster>(b))->isVisible()) << b;
        }
        EXPECT_FALSE(widget(1793)->isVisible());
        map->removeFromParent();
    }
    // The boosters appear at id 10, although ids 10 and 11 still use the beginner panel.
    openAt(10);
    EXPECT_FALSE(widget(463)->isVisible());
    EXPECT_TRUE(dialog->getBoosterNode(PreLevelBooster::Swap)->isVisible());
}

TEST_F(GamePlayLayerTest, TitleShowsTheLevelItsDigitsAndTheHardMark) {
    struct Case {
        int level;
        bool daily;
        float labelX, numberX;
        bool hard;
    };
    // The label and the number shift with the digits of the displayed level, which is the id plus
    // one: 8 shows 9, 15 shows 16, 97 shows 98 and 99 shows 100. Id 15 appears twice because the
    // daily challenge drops the hard mark.
    for (const Case& c : {Case{8, false, -6, 108, false}, Case{15, false, -20, 100, true}, Case{15, true, -20, 100, false},
                          Case{97, false, -20, 100, true}, Case{99, false, -30, 97, false}}) {
        // The daily level gets the same id as the normal one, so one expected number serves both
        // kinds of opening.
        UserData::getInstance()->setDailyLevelId(c.level);
        openAt(c.level, c.daily);
        EXPECT_FLOAT_EQ(widget(1774)->getPositionX(), c.labelX) << c.level;
        EXPECT_FLOAT_EQ(widget(1775)->getPositionX(), c.numberX);
        EXPECT_EQ(atlasText(1775), std::to_string(c.level + 1));
        EXPECT_EQ(widget(1778)->isVisible(), c.hard) << c.level << " " << c.daily;
        // The widgets come in pairs of which one is visible: 1777 or 1778 by difficulty, 1774 or
        // 1776 by the daily challenge.
        EXPECT_EQ(widget(1777)->isVisible(), !c.hard);
        EXPECT_EQ(widget(1776)->isVisible(), c.daily);
        EXPECT_EQ(widget(1774)->isVisible(), !c.daily);
        map->removeFromParent();
    }
    EXPECT_TRUE(isHardLevel(293));
    EXPECT_FALSE(isHardLevel(294));
}

TEST_F(GamePlayLayerTest, StarsShowWhatTheLevelHolds) {
    for (int stars : {0, 1, 2, 3}) {
        UserData::getInstance()->setLevelStarCount(stars, 40);
        openAt(40);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(widget(1768 + i)->isVisible(), i < stars) << stars << " " << i;
        }
        // Shown again on the same dialog, so stars lit by the first opening have to be switched
        // off and not just left unset.
        dialog->show(false, true);  // the daily challenge shows none
        EXPECT_FALSE(widget(1768)->isVisible());
        map->removeFromParent();
    }
}

TEST_F(GamePlayLayerTest, ClosingSpendsATappedSightBoosterOnlyFromStock) {
    struct Case {
        int stock;
        bool tapped;
        bool byButton;
        int after;
    };
    // One booster is spent when it was tapped and the dialog is closed by its button: 2 becomes 1.
    // An empty stock stays at 0 and does not go negative, and closeLayerAni() leaves the stock
    // alone even after a tap.
    for (const Case& c : {Case{2, true, true, 1}, Case{0, true, true, 0}, Case{2, false, true, 2},
                          Case{2, true, false, 2}}) {
        UserData::getInstance()->setSuperSightCount(c.stock);
        openAt(30);
        if (c.tapped) {
            press(dialog, &GamePlayLayer::onBtnCharacterTouch, nullptr);
        }
        host->clear();
        if (c.byButton) {
            press(dialog, &GamePlayLayer::onBtnClose, dialog->getCloseButton());
            // The second press must neither spend another booster nor send a second message, so a
            // single 21 is expected below.
            press(dialog, &GamePlayLayer::onBtnClose, dialog->getCloseButton());  // a double tap
        } else {
            dialog->closeLayerAni();
        }
        EXPECT_EQ(UserData::getInstance()->getSuperSightCount(), c.after) << c.stock << c.tapped << c.byButton;
        EXPECT_EQ(messages(), c.byButton ? std::vector<int>{21} : std::vector<int>{});
        EXPECT_FALSE(dialog->isOpen());
        runner.advance(0.4);
        EXPECT_EQ(map->smallAdHides, 1);
        EXPECT_EQ(dialog->getParent(), map);  // it stays attached, out of view
        map->removeFromParent();
    }
}

// A third of a second after it opens, the dialog finishes its opening; each opening is counted.
TEST_F(GamePlayLayerTest, EachOpeningIsCountedAThirdOfASecondLater) {
    openAt(25);
    runner.advance(0.3);
    // Looks for the key itself, since reading a number with a fallback could not tell an unwritten
    // counter from a stored zero.
    EXPECT_FALSE(store().hasKey("play_show_double_seeds_times")) << "not before its time";
    runner.advance(0.1);
    EXPECT_EQ(getIntSetting("play_show_double_seeds_times", 0), 1);
    runner.advance(0.5);
    // show() alone counts as an opening; InitActAction() is not needed for it.
    dialog->show(false, false);
    runner.advance(0.4);
    EXPECT_EQ(getIntSetting("play_show_double_seeds_times", 0), 2);
}

TEST_F(GamePlayLayerTest, VideoOfferShowsFromLevel21WhenAVideoIsReady) {
    videoReady();
    // Ids start at zero, so 19 is level 20 and gets no offer, while 20 is level 21 and does. The
    // offer's widget 367 replaces 1760.
    openAt(19);
    EXPECT_FALSE(widget(367)->isVisible());
    EXPECT_TRUE(widget(1760)->isVisible());
    map->removeFromParent();
    // With this flag set the offer shows widget 1766 in place of 1764.
    setBoolSetting("bNewBtnPlay", true);
    openAt(20);
    EXPECT_TRUE(widget(367)->isVisible());
    EXPECT_FALSE(widget(1760)->isVisible());
    EXPECT_TRUE(widget(1766)->isVisible());
    EXPECT_FALSE(widget(1764)->isVisible());
}

TEST_F(GamePlayLayerTest, AddBubblesVideoEntersTheLevelWithTheExtraBubbles) {
    videoReady();
    openAt(25);
    press(dialog, &GamePlayLayer::onBtnAddBubblesVideoTouch, nullptr);
    // The press only marks the request; updateTime() is what looks for the report and pays.
    EXPECT_TRUE(dialog->isAddBubblesVideoPending());
    EXPECT_TRUE(sentStatistic("watch_video_add_2_bubble_taped"));
    dialog->updateTime(1 / 60.0f);
    EXPECT_FALSE(getBoolSetting("bAdd2Bubble", 0));  // nothing until the host reports it watched
    notifyVideoWatched();
    dialog->updateTime(1 / 60.0f);
    // The report is used up with the payment, so the next frame cannot pay again.
    EXPECT_FALSE(isVideoReportedWatched());
    EXPECT_TRUE(sentStatistic("video_rewarded_20"));
    runner.stepFrame();
    EXPECT_NE(dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene()), nullptr);

    // The level scene comes; once its intro has passed the board gets the video's two shots.
    GameScene* level = nullptr;
    // The wait is capped at 120 frames, so a level that never comes fails the check below instead
    // of hanging the run.
    for (int i = 0; i < 120 && !level; ++i) {
        runner.stepFrame();
        level = runningLevel();
    }
    ASSERT_NE(level, nullptr) << "the level scene comes";
    const int stock = UserData::getInstance()->getPlayAddBubbleCount();
    for (int i = 0; i < 30 * 60 && !level->levelRunning; ++i) runner.stepFrame();
    ASSERT_TRUE(level->levelRunning);
    // Counted the moment the level starts running, before the video's shots arrive, so that the
    // two extra can be measured 6 s later.
    const int shots = level->bubbleLayer->getRemainingBubbleCount();
    runner.advance(6);
    EXPECT_EQ(level->bubbleLayer->getRemainingBubbleCount(), shots + 2);
    // The board and the shot counter on screen keep separate numbers, and both have to take the
    // two shots.
    EXPECT_EQ(level->propLayer->remainingShots, shots + 2);
    EXPECT_EQ(UserData::getInstance()->getPlayAddBubbleCount(), stock) << "the video's bubbles cost no stock";
    EXPECT_FALSE(getBoolSetting("bUsePlayAddBubble", 0)) << "applied once";
}

TEST_F(GamePlayLayerTest, AWatchedVideoNobodyAskedForGrantsNothing) {
    videoReady();
    openAt(25);
    notifyVideoWatched();
    dialog->updateTime(1 / 60.0f);
    EXPECT_TRUE(isVideoReportedWatched());  // left for the screen that asked for it
    EXPECT_EQ(getIntSetting("bPlayWatchGetGift", 0), 0);
    EXPECT_FALSE(getBoolSetting("bAdd2Bubble", 0));
    runner.stepFrame();
    // No scene change was started, so the test's own scene is still running.
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
}

TEST_F(GamePlayLayerTest, VideosWithoutAReadyVideoOpenTheNoVideoNotice) {
    openAt(25);
    press(dialog, &GamePlayLayer::onBtnFreeBoosterVideoTouch, nullptr);
    press(dialog, &GamePlayLayer::onBtnAddBubblesVideoTouch, nullptr);
    // One notice for each press. Neither request is left pending, so a video watched later for
    // another screen would not pay here.
    EXPECT_EQ(map->noVideoNotices, (std::vector<int>{0, 0}));
    EXPECT_FALSE(dialog->isFreeBoosterVideoPending());
    EXPECT_FALSE(dialog->isAddBubblesVideoPending());
}

TEST_F(GamePlayLayerTest, FreeBoosterVideoEntersTheLevelWithAGift) {
    videoReady();
    openAt(25);
    press(dialog, &GamePlayLayer::onBtnFreeBoosterVideoTouch, nullptr);
    notifyVideoWatched();
    dialog->updateTime(1 / 60.0f);
    EXPECT_EQ(getIntSetting("play_show_free_booster_times", 0), 1);
    // This reward leads through the loading scene to the level, with the gift still to be opened
    // there.
    LoadingLayer* loading = loadingScene();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), kTargetLevel);

    // In the level the gift box comes after the intro; a tap flies the gift to the cannon.
    GameScene* level = nullptr;
    for (int i = 0; i < 180 && !level; ++i) {
        runner.stepFrame();
        level = runningLevel();
    }
    ASSERT_NE(level, nullptr) << "the level scene comes";
    for (int i = 0; i < 30 * 60 && !level->levelRunning; ++i) runner.stepFrame();
    ASSERT_TRUE(level->levelRunning);
    PropLayer* hud = level->propLayer;
    runner.advance(3);
    ASSERT_NE(hud->giftBox, nullptr);
    EXPECT_TRUE(hud->giftBox->isVisible()) << "the gift waits in its box";
    // The stored gift is cleared once the box is on screen, so the next level does not offer it
    // again.
    EXPECT_EQ(getIntSetting("bPlayWatchGetGift", 0), 0) << "offered once";
    const int shots = level->bubbleLayer->getRemainingBubbleCount();
    press(hud, &PropLayer::onBtnOpenGiftTouch, hud->giftBox);
    press(hud, &PropLayer::onBtnOpenGiftTouch, hud->giftBox);  // one gift however often it is tapped
    runner.advance(4.5);
    EXPECT_FALSE(hud->giftBox->isVisible());
    // The gift is drawn at random, so the test looks for the trace of each kind: the swap switched
    // on, three more shots, or a lightning layout. The sum must be 1, which rules out both an
    // empty box and a double gift.
    const bool swap = level->bubbleLayer->superSwapOn;
    const bool moreShots = level->bubbleLayer->getRemainingBubbleCount() == shots + 3;
    const bool lightning = level->bubbleLayer->lightningLayout != nullptr;
    EXPECT_EQ(int(swap) + int(moreShots) + int(lightning), 1) << "exactly one of the three gifts";
}

TEST(GiftBox, TheRandomGiftIsASwapLightningOrThreeShots) {
    struct Case {
        int stored;
        bool addThree;
        int draw, kind;
    };
    // A stored value of -1 asks for a draw; 0 and above is returned unchanged, as 6 is. The drawn
    // results fit 2 + draw % 3, so 5 gives 2 + 2 = 4. With `addThree` set they fit 2 + draw % 2,
    // so 5 gives 2 + 1 = 3 and kind 4 drops out.
    for (const Case& c : {Case{-1, false, 0, 2}, Case{-1, false, 1, 3}, Case{-1, false, 5, 4}, Case{-1, true, 2, 2},
                          Case{-1, true, 5, 3}, Case{0, false, 7, 0}, Case{6, true, 1, 6}}) {
        EXPECT_EQ(PropLayer::giftKindFor(c.stored, c.addThree, c.draw), c.kind) << c.stored << c.addThree << c.draw;
    }
}

TEST_F(GamePlayLayerTest, GiftAnimationHoldsPlayAndClose) {
    openAt(25);
    // While the gift animation runs, both buttons must do nothing: the dialog stays open and the
    // map is not told to stop its schedules.
    dialog->setGiftBusy(true);
    press(dialog, &GamePlayLayer::onBtnPlayTouch, dialog->getPlayButton());
    press(dialog, &GamePlayLayer::onBtnClose, dialog->getCloseButton());
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(map->scheduleStops, 0);
}

}  // namespace
}  // namespace dialogtest

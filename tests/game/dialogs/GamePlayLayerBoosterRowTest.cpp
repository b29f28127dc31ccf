/*
 * Drives the level-start dialog's super swap booster, pack purchases, timed free periods and
 * question mark gift on a fake map. Each test puts settings, user data and the clock in place,
 * opens the dialog through the fixture, acts on it, and reads the outcome from the dialog, the
 * settings store and the requests the map recorded. State changed while the dialog is already open
 * reaches it through a refresh call such as updateTime() or updatePlayToolFreeState(), so the
 * order of change, refresh and check matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/board/LevelTable.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/dialogs/DialogTest.h"
#include "game/dialogs/GamePlayLayer.h"

namespace dialogtest {
namespace {

using B = PreLevelBooster;

// The level-start dialog's booster row on a level whose record offers the super swap alone.
class GamePlayLayerBoosterRowTest : public DialogTest {
protected:
    // Returns the first id from 12 to 839 whose computed row offers the swap and exactly `count`
    // boosters in all, or -1 when no record fits. Starting at 12 keeps the dialog off its beginner
    // panel.
    static int levelOffering(int count) {
        for (int id = 12; id < 840; ++id) {
            BoosterRow row = computeBoosterRow(LevelTable::current().record(id));
            if (row.isOffered(B::Swap) && row.offeredCount == count) {
                return id;
            }
        }
        return -1;
    }
    // Builds the map and the dialog on the first call and reuses both afterwards, so a second
    // open() in a test stands for the player's next opening of the same dialog. With the swap as
    // the row's single offer, the question mark has one possible gift.
    GamePlayLayer* open() {
        const int id = levelOffering(1);
        EXPECT_GE(id, 12);
        // Neither call on the dialog below takes a level id, so it has to be stored first.
        UserData::getInstance()->setLevelId(id);
        if (!map) {
            map = addHost<FakeMap>();
            dialog = eng::makeRef<GamePlayLayer>();
            map->addChild(dialog, 3);
        }
        dialog->InitActAction();
        dialog->show(false, false);
        return dialog;
    }
    // Stamps the period with the present time and then moves the clock on, which makes the period
    // `secondsAgo` old. The clock stays moved for the rest of the test.
    static void startFreePeriod(int type, int secondsAgo) {
        UserData::getInstance()->setUsedToolFreeTimeType(type);
        UserData::getInstance()->setUsedToolFreeOldTime(getTimeStampSeconds());
        eng::Clock::advance(secondsAgo);
    }
    void tapSwap() { press(dialog, &GamePlayLayer::onBtnSwapTouch, dialog->getBoosterButton(B::Swap)); }

    FakeMap* map = nullptr;
    GamePlayLayer* dialog = nullptr;
};

// The toggle over (free badge, free period, guide armed, stock): what one tap does.
TEST_F(GamePlayLayerBoosterRowTest, TheToggleByFreeBadgePeriodGuideAndStock) {
    // ClickOnly changes nothing, Guide hands the tap to the guide step, Purchase asks the map for
    // the buy popup, and Select flips the booster's selection.
    enum class Outcome { ClickOnly, Guide, Purchase, Select };
    struct Case {
        bool freeKey;
        bool period;
        bool guideArmed;
        int stock;
        Outcome outcome;
    };
    // The rows fix the precedence. A free key without a running period swallows the tap, even with
    // a guide armed or five in stock. Next comes an armed guide, which beats a period and a stock
    // of 3. After that a period or some stock allows the flip, and with neither the tap leads to
    // the purchase. A period also overrides the free key, as {true, true, false, 0} selects.
    const Case cases[] = {
        {true, false, false, 0, Outcome::ClickOnly}, {true, false, false, 5, Outcome::ClickOnly},
        {true, false, true, 0, Outcome::ClickOnly},  {false, false, true, 0, Outcome::Guide},
        {false, false, false, 0, Outcome::Purchase}, {false, true, false, 0, Outcome::Select},
        {true, true, false, 0, Outcome::Select},     {false, false, false, 2, Outcome::Select},
        {false, true, true, 3, Outcome::Guide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.freeKey << " period " << c.period << " guide " << c.guideArmed
                                        << " stock " << c.stock);
        setBoolSetting("btn_super_swap_free", c.freeKey);
        UserData::getInstance()->setSuperSwapCount(c.stock);
        // Type 2 stamped with the present time is a period that has just begun; type 0 means there
        // is none, whatever the stamp says.
        UserData::getInstance()->setUsedToolFreeTimeType(c.period ? 2 : 0);
        UserData::getInstance()->setUsedToolFreeOldTime(getTimeStampSeconds());
        open();
        // Read after open(), because Select is checked as a flip from whatever state the opening
        // left, not as a fixed value.
        const bool selectedBefore = dialog->isBoosterSelected(B::Swap);
        int guideTaps = 0;
        // Returning true claims the tap and ends its handling; false lets it go on to the period
        // and stock rules. As the step counts just the swap taps it claims, a count of 0 in the
        // armed ClickOnly case shows that the free key was looked at first.
        dialog->setGuideStep([&](PreLevelBooster b) {
            if (!c.guideArmed || b != B::Swap) return false;
            ++guideTaps;
            return true;
        });
        map->boosterPurchases.clear();
        host->clear();
        tapSwap();
        EXPECT_EQ(guideTaps, c.outcome == Outcome::Guide ? 1 : 0);
        EXPECT_EQ(map->boosterPurchases.size(), c.outcome == Outcome::Purchase ? 1u : 0u);
        if (c.outcome == Outcome::Purchase) {
            EXPECT_EQ(map->boosterPurchases[0], ShowBuyToolType::SuperSwap);
        }
        const bool flipped = c.outcome == Outcome::Select;
        EXPECT_EQ(dialog->isBoosterSelected(B::Swap), flipped ? !selectedBefore : selectedBefore);
        // The setting and the statistic go with switching on: a flip that starts from selected
        // leaves both false, like the three outcomes that do not flip.
        EXPECT_EQ(getBoolSetting("bUseSwap", 0), flipped && !selectedBefore);
        EXPECT_EQ(sentStatistic("game_target_booster2_taped"), flipped && !selectedBefore);
        EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), c.stock);  // the level takes the stock
        // The step captures `c` and `guideTaps` by reference, and the dialog lives on into the
        // next round, so it must be dropped before they go out of scope.
        dialog->setGuideStep(nullptr);
    }
    setBoolSetting("btn_super_swap_free", false);
    UserData::getInstance()->setUsedToolFreeTimeType(0);
}

TEST_F(GamePlayLayerBoosterRowTest, ASelectedBoosterIsUnselectedByTheNextTap) {
    // One in stock makes the first tap select instead of opening the purchase.
    UserData::getInstance()->setSuperSwapCount(1);
    open();
    tapSwap();
    EXPECT_TRUE(getBoolSetting("bUseSwap", 0));
    EXPECT_TRUE(dialog->getSelectedMark(B::Swap, 0)->isVisible());
    tapSwap();
    EXPECT_FALSE(getBoolSetting("bUseSwap", 0));
    EXPECT_FALSE(dialog->getSelectedMark(B::Swap, 0)->isVisible());
}

// A pack bought on the map is counted by its tag; only the pre-level boosters are.
TEST_F(GamePlayLayerBoosterRowTest, APurchaseAddsThePackToItsBoosterOnly) {
    UserData* user = UserData::getInstance();
    user->setPlayAddBubbleCount(1);
    user->setLightningCount(0);
    user->setSuperSwapCount(0);
    user->setColorBubble(4);
    open();
    // The second argument picks the pack: number 2 holds three extra-bubble boosters, so 1 + 3 =
    // 4, and the booster is selected straight away.
    dialog->updateToolStateAfterBuy(ShowBuyToolType::PlayAddBubbles, 2);
    EXPECT_EQ(user->getPlayAddBubbleCount(), 4);
    EXPECT_TRUE(dialog->isBoosterSelected(B::ExtraBubbles));
    EXPECT_TRUE(getBoolSetting("bUsePlayAddBubble", 0));
    EXPECT_TRUE(getBoolSetting("bAdd3Bubble", 0));
    EXPECT_EQ(dialog->getCountLabel(B::ExtraBubbles)->getString(), "4");

    // Pack 1 of lightning holds ten, so the count goes from 0 to 10, and it too is put to use at
    // once.
    dialog->updateToolStateAfterBuy(ShowBuyToolType::PlayLightning, 1);
    EXPECT_EQ(user->getLightningCount(), 10);
    EXPECT_TRUE(getBoolSetting("bUseLightning", 0));

    dialog->updateToolStateAfterBuy(ShowBuyToolType::SuperSwap, 3);
    EXPECT_EQ(user->getSuperSwapCount(), 1);
    EXPECT_FALSE(dialog->isBoosterSelected(B::Swap));  // bought, not chosen
    dialog->updateToolStateAfterBuy(ShowBuyToolType::SuperSwap, 7);  // no such pack
    EXPECT_EQ(user->getSuperSwapCount(), 1);

    dialog->updateToolStateAfterBuy(ShowBuyToolType::ColorBubble, 1);
    dialog->updateToolStateAfterBuy(ShowBuyToolType::AddTenBubbles, 1);
    EXPECT_EQ(user->getColorBubble(), 4);
}

// The question mark's hour counts down on the label; it lights up at zero.
TEST_F(GamePlayLayerBoosterRowTest, TheQuestionMarkReadsOneSecondThenLightsUp) {
    setIntSetting("question_mark_old_time", getTimeStampSeconds());
    eng::Clock::advance(GamePlayLayer::kQuestionMarkPeriod - 1);
    open();
    EXPECT_EQ(dialog->getQuestionMarkCountdown()->getString(), "00:01");
    EXPECT_TRUE(dialog->getQuestionMarkCountdown()->isVisible());
    EXPECT_FALSE(dialog->isQuestionMarkActive());
    eng::Clock::advance(1);
    // The countdown is worked out from the clock: the frame time passed here is 0.016 s, yet the
    // label drops by the full second the clock moved.
    dialog->updateTime(0.016f);
    EXPECT_EQ(dialog->getQuestionMarkCountdown()->getString(), "00:00");
    EXPECT_TRUE(dialog->isQuestionMarkActive());
    EXPECT_FALSE(dialog->getQuestionMarkCountdown()->isVisible());
    open();  // and on the next opening
    EXPECT_TRUE(dialog->isQuestionMarkActive());
}

// A seven-day period: 604,799 s after its stamp it runs, at 604,800 s it has ended; one
// bought to follow a running one (stamped ahead of now) runs.
TEST_F(GamePlayLayerBoosterRowTest, ASevenDayPeriodRunsToItsLastSecondAndOneChainedAheadRuns) {
    // Seven days are 7 * 86,400 = 604,800 s, so this period has one second left.
    startFreePeriod(5, 604799);
    open();
    EXPECT_TRUE(dialog->isFreePeriodRunning());
    EXPECT_TRUE(dialog->getFreeBadge(B::Swap)->isVisible());
    // While a period runs the question mark stays dark.
    EXPECT_FALSE(dialog->isQuestionMarkActive());
    eng::Clock::advance(1);
    open();
    EXPECT_FALSE(dialog->isFreePeriodRunning());
    EXPECT_FALSE(dialog->getFreeBadge(B::Swap)->isVisible());

    UserData::getInstance()->setUsedToolFreeTimeType(5);
    const int now = getTimeStampSeconds();
    // The stamp lies ahead of the clock, so the period's age is -3600 s. A negative age has to
    // count as running, or a chained purchase would look expired.
    UserData::getInstance()->setUsedToolFreeOldTime(now + 3600);  // after the one that runs now
    dialog->updatePlayToolFreeState();
    EXPECT_TRUE(dialog->isFreePeriodRunning());
    EXPECT_TRUE(dialog->getFreeBadge(B::Swap)->isVisible());
    UserData::getInstance()->setUsedToolFreeTimeType(0);
}

TEST_F(GamePlayLayerBoosterRowTest, TheQuestionMarkGiftFreesItsOnlyCandidateAndNothingWhenNoneIsLeft) {
    setBoolSetting("btn_super_swap_free", false);
    setIntSetting("question_mark_old_time", 0);
    open();
    dialog->showToolType();
    EXPECT_TRUE(getBoolSetting("btn_super_swap_free", 0));
    EXPECT_TRUE(dialog->getFreeBadge(B::Swap)->isVisible());
    EXPECT_TRUE(dialog->isBoosterSelected(B::Swap));
    EXPECT_FALSE(dialog->checkBVideo());
    dialog->showToolType();  // nothing left to free
    // None of these is offered on this level, so a second gift must not fall back on them.
    for (B b : {B::BadBoon, B::Death, B::DarkPowers, B::ExtraBubbles, B::Lightning}) {
        EXPECT_FALSE(getBoolSetting(preLevelBoosterInfo(b).freeKey, 0));
    }
    setBoolSetting("btn_super_swap_free", false);
}

// With its one offered booster free already, the question mark offers no video.
TEST_F(GamePlayLayerBoosterRowTest, TheQuestionMarkWithEverythingFreeOpensTheNoVideoNotice) {
    // A video is ready here, so the notice can come only from the lack of a booster to free.
    videoReady();
    setBoolSetting("btn_super_swap_free", true);
    open();
    host->clear();
    press(dialog, &GamePlayLayer::onBtnQuestionMarkTouch, dialog->getQuestionMarkButton());
    EXPECT_EQ(map->noVideoNotices, std::vector<int>{0});
    EXPECT_FALSE(dialog->isQuestionMarkVideoPending());
    setBoolSetting("btn_super_swap_free", false);
}

// The question mark's video pays one free booster and restarts the hour; a video asked for
// elsewhere pays nothing here.
TEST_F(GamePlayLayerBoosterRowTest, TheQuestionMarkVideoFreesABoosterAndRestartsTheHour) {
    videoReady();
    setBoolSetting("btn_super_swap_free", false);
    setIntSetting("question_mark_old_time", 0);
    open();
    notifyVideoWatched();
    dialog->updateTime(0.016f);
    EXPECT_FALSE(getBoolSetting("btn_super_swap_free", 0));  // not asked for here
    // The unclaimed report is still set and has to be cleared, otherwise the updateTime() after
    // the press could pay from it instead of from the new video.
    consumeVideoWatched();
    press(dialog, &GamePlayLayer::onBtnQuestionMarkTouch, dialog->getQuestionMarkButton());
    EXPECT_TRUE(dialog->isQuestionMarkVideoPending());
    EXPECT_TRUE(sentStatistic("watch_video_watch_taped"));
    notifyVideoWatched();
    dialog->updateTime(0.016f);
    EXPECT_TRUE(getBoolSetting("btn_super_swap_free", 0));
    EXPECT_EQ(dialog->getQuestionMarkCountdown()->getString(), "59:59");
    EXPECT_FALSE(dialog->isQuestionMarkActive());
    setBoolSetting("btn_super_swap_free", false);
}

}  // namespace
}  // namespace dialogtest

/*
 * Drives the home map end to end: each test stores the player's state, puts a map on screen with
 * addMap(), moves frames or time on, and compares the labels, the stored values and the messages
 * the host received. State that the set-up reads has to be stored before addMap(), since the
 * arrival, the refills and the pending purchases are worked out there. Later changes come from the
 * map's recurring tick, so a test has to let about a second pass before it looks at their effect.
 * Level ids count from 0, while the labels show the id plus one.
 */
#include "game/map/MapLevelLayer.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Jni.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/Text.h"
#include "game/app/LoadingLayer.h"
#include "game/common/NameTable.h"
#include "game/common/UserData.h"
#include "game/map/MapLevelPath.h"
#include "game/map/MapTestFixture.h"
#include "game/promo/NetTimeData.h"

namespace {

using maptest::MapTest;
using maptest::RecordingMap;

// A null node and a node of another type both give "<no text>", because dynamic_cast yields null
// for either. A failed lookup then shows up as a readable mismatch instead of a crash.
std::string textOf(eng::Node* node) {
    auto* text = dynamic_cast<eng::Text*>(node);
    return text ? text->getString() : "<no text>";
}

TEST_F(MapTest, SetUpShowsTheCurrentLevelTheLivesAndTheCoins) {
    UserData* user = UserData::getInstance();
    user->setLevelId(12);
    user->setMaxLevelId(12);
    user->setGoldCount(345);
    user->setLivesNum(3);
    // The lives clock is stamped 600 s back, so of the 1,800 s that one life takes 1,200 s are
    // left, and the timer below reads 20:00.
    user->setOldTime(now() - 600);
    // Capturing has to start before addMap(), because the lookups by name that could log a missing
    // child run during the set-up.
    eng::test::LogCapture log;
    MapLevelLayer* map = addMap();
    EXPECT_FALSE(log.contains("no child named")) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_EQ(textOf(map->getLevelLabel()), "Level   13");
    EXPECT_EQ(map->getLevelPath()->levelOnStone(MapLevelPath::kCurrentStone), 13);
    // The current level 13 sits on stone index 3, and the stones count up from there: stone 0
    // shows 13 - 3 = 10.
    EXPECT_EQ(textOf(eng::seekByName(map->getLevelPath()->getStone(0), "num")), "10");
    EXPECT_EQ(textOf(map->getLivesCount()), "3");
    EXPECT_EQ(textOf(map->getLifeTimer()), "20:00");
    EXPECT_TRUE(map->getLifeTimer()->isVisible());
    EXPECT_FALSE(map->getLivesFull()->isVisible());
    EXPECT_EQ(textOf(map->getCoinLabel()), "345");
    EXPECT_EQ(CoinsData::getInstance()->getParent(), map);
    EXPECT_EQ(CoinsData::getInstance()->getLocalZOrder(), 11);
    EXPECT_EQ(SettingLayer::getInstance()->getParent(), map);
    EXPECT_EQ(SettingLayer::getInstance()->getLocalZOrder(), MapLevelLayer::kSettingLayerOrder);
    EXPECT_EQ(gameType, 1);
    EXPECT_EQ(gameSceneType, 1);
    EXPECT_TRUE(map->getBuildButton()->isEnabled());
    EXPECT_EQ(callsOf("setCurrentLevel"), (std::vector<eng::HostArgs>{{13}}));
    addMap();  // back on the map later in the same run: the host is not told again
    EXPECT_EQ(callsOf("setCurrentLevel").size(), 1u);
}

TEST_F(MapTest, AFreshInstallStampsItsStartAndGreysTheLockedButtons) {
    MapLevelLayer* map = addMap();
    EXPECT_NE(store().getIntegerForKey("start_time"), 0);
    EXPECT_TRUE(store().getBoolForKey("b_start_time"));
    EXPECT_NE(store().getIntegerForKey("yearDay"), 0);
    EXPECT_FALSE(map->getBuildButton()->isEnabled());
    EXPECT_EQ(map->getBuildButton()->getColor(), eng::Color3B(130, 130, 130));
    EXPECT_EQ(textOf(map->getBuildProgressLabel()), "0%");
    EXPECT_EQ(textOf(map->getLivesCount()), "5");
    EXPECT_TRUE(map->getLivesFull()->isVisible());
    // With level 1 on stone index 3, stone 0 would have to show level -2, so it is hidden.
    EXPECT_FALSE(map->getLevelPath()->getStone(0)->isVisible());  // no level before the first
}

TEST_F(MapTest, TheStarBoxShowsItsFullStateFromTwentyStars) {
    struct Case {
        int stars;
        const char* label;
        bool full;
    };
    // 19 and 20 stand on either side of the threshold. 27 checks that the label stops at 20/20
    // even though the stored count is higher.
    for (const Case& c : {Case{19, "19/20", false}, Case{20, "20/20", true}, Case{27, "20/20", true}}) {
        UserData::getInstance()->setBoxStarNum(c.stars);
        MapLevelLayer* map = addMap();
        EXPECT_EQ(textOf(eng::seekByName(map->getMapPanel(), getUiName(652))), c.label) << c.stars;
        EXPECT_EQ(eng::seekByName(map->getMapPanel(), getUiName(655))->isVisible(), c.full) << c.stars;
        EXPECT_EQ(eng::seekByName(map->getMapPanel(), getUiName(654))->isVisible(), c.full) << c.stars;
    }
}

TEST_F(MapTest, TheFirstRunMarksTheLevelBoxesAlreadyPassed) {
    struct Case {
        int highest;
        int index;
    };
    // There is a box every ten levels. Highest id 35 has passed 10, 20 and 30, which gives index
    // 3; id 840 does not count box 840 yet and gives 83; id 900 is held at the last box, 84,
    // rather than 90.
    for (const Case& c : {Case{0, 0}, Case{35, 3}, Case{840, 83}, Case{900, 84}}) {
        freshStore();
        // The emptied store gets the clock's own year back, so the new-year restart does not run
        // along with the step under test.
        setIntSetting("curYear", 2026);
        UserData::getInstance()->setMaxLevelId(c.highest);
        addMap();
        // The default of -1 tells a key that was never written from a stored index of 0, which the
        // first case expects.
        EXPECT_EQ(store().getIntegerForKey("openBoxLevelIndex", -1), c.index) << c.highest;
        EXPECT_EQ(store().getIntegerForKey("openBoxLevelStartIndex", -1), c.index) << c.highest;
        EXPECT_EQ(store().getBoolForKey("openBoxLevel_30"), c.index >= 3) << c.highest;
        EXPECT_EQ(store().getBoolForKey("openBoxLevel_840"), c.index >= 84) << c.highest;
        EXPECT_FALSE(store().getBoolForKey("bFirstOpenLevelBox", true));
    }
}

TEST_F(MapTest, PastTheLastBuildingTheProgressStaysFull) {
    UserData::getInstance()->setMaxLevelId(100);
    UserData::getInstance()->setBuildCount3(24);
    UserData::getInstance()->setCurExperienceCount(5000);
    MapLevelLayer* map = addMap();
    EXPECT_EQ(textOf(map->getBuildProgressLabel()), "100%");
}

TEST_F(MapTest, LivesComeBackOnePerHalfHourWhileTheMapRuns) {
    UserData::getInstance()->setLivesNum(3);
    UserData::getInstance()->setOldTime(now());
    MapLevelLayer* map = addMap();
    // One second short of the 1,800 s period: the count must still be 3 and the timer at its last
    // second.
    passSeconds(1799);
    EXPECT_EQ(map->getLives(), 3);
    EXPECT_EQ(textOf(map->getLifeTimer()), "00:01");
    passSeconds(1);
    EXPECT_EQ(map->getLives(), 4);
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), 4);
    passSeconds(1);  // the next period started on that tick
    EXPECT_EQ(textOf(map->getLifeTimer()), "29:59");
    // Three hours hold six periods, which would take 4 lives to 10; the cap leaves 5, and the full
    // sign replaces the timer.
    passSeconds(3 * 3600);
    EXPECT_EQ(map->getLives(), 5);  // capped
    EXPECT_TRUE(map->getLivesFull()->isVisible());
    EXPECT_FALSE(map->getLifeTimer()->isVisible());
    EXPECT_EQ(textOf(map->getLivesCount()), "5");
}

TEST_F(MapTest, AnUnlimitedPeriodCountsDownAndEndsWithFullLives) {
    // Type 3 runs for six hours, 21,600 s. The steps below add up to it: 1 + 21,598 leaves one
    // second on the timer, and the last second ends the period.
    setIntSetting("lives_type", 3);
    UserData::getInstance()->setLivesNum(1);
    UserData::getInstance()->setOldTime(now());
    MapLevelLayer* map = addMap();
    EXPECT_TRUE(map->getUnlimitedIcon()->isVisible());
    EXPECT_FALSE(map->getLivesCount()->isVisible());
    passSeconds(1);
    EXPECT_EQ(textOf(map->getLifeTimer()), "05:59:59");
    EXPECT_FLOAT_EQ(map->getLifeTimer()->getScale(), 0.85f);
    passSeconds(21598);
    EXPECT_EQ(textOf(map->getLifeTimer()), "00:00:01");
    passSeconds(1);
    EXPECT_EQ(map->getLivesType(), 0);
    EXPECT_EQ(store().getIntegerForKey("lives_type", -1), 0);
    // The end of the period fills the lives up: the stored count was 1 when it began.
    EXPECT_EQ(UserData::getInstance()->getLivesNum(), 5);
    EXPECT_FALSE(map->getUnlimitedIcon()->isVisible());
    EXPECT_TRUE(map->getLivesCount()->isVisible());
    EXPECT_TRUE(map->getLivesFull()->isVisible());
}

TEST_F(MapTest, ANewYearRestartsTheLivesClockAndTheOfferStamps) {
    setIntSetting("curYear", 2025);
    UserData::getInstance()->setLivesNum(3);
    // 1,000 s of the half hour are already used. If the new year did not restart the clock, the
    // timer would read 13:19 after the one second below instead of 29:59.
    UserData::getInstance()->setOldTime(now() - 1000);
    MapLevelLayer* map = addMap();
    EXPECT_EQ(store().getIntegerForKey("curYear"), 2026);
    EXPECT_EQ(UserData::getInstance()->getOldTime(), now());
    EXPECT_EQ(store().getIntegerForKey("extra_coins_old_time"), now());
    EXPECT_EQ(store().getIntegerForKey("free_coins_and_more_time"), 3600);
    EXPECT_EQ(store().getIntegerForKey("daily_delivery_total_count"), 1500);
    passSeconds(1);
    EXPECT_EQ(textOf(map->getLifeTimer()), "29:59");
}

TEST_F(MapTest, AfterAWinTheFirstLevelsAreEnteredAtOnce) {
    gameBackType = 1;
    UserData::getInstance()->setLevelId(2);
    UserData::getInstance()->setMaxLevelId(2);
    // Entering the level replaces the scene that owns the map, so this reference is what keeps the
    // map readable in the check after the frames have run.
    eng::RefPtr<MapLevelLayer> map(addMap());  // outlives its scene
    runner.runFrames(2);
    EXPECT_TRUE(map->isScheduleStopped());
    // The message for entering a level is 20001 plus the level id, here 20001 + 2.
    EXPECT_EQ(messages(), std::vector<int>{20003});
    auto* loading = dynamic_cast<LoadingLayer*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), kTargetLevel);
}

TEST_F(MapTest, AReplayWithLivesOpensTheDialogWithItsGiftAfterTheDelay) {
    gameBackType = 5;
    UserData::getInstance()->setLevelId(7);
    RecordingMap* map = addMap<RecordingMap>();
    EXPECT_FALSE(map->isLevelEntryAllowed());  // the level button waits for the dialog
    // The two steps bracket the delay: no dialog may be open after 0.5 s, and it must have opened
    // by 0.8 s.
    runner.advance(0.5);
    EXPECT_TRUE(map->dialogGifts.empty());
    runner.advance(0.3);
    // RecordingMap notes one entry for each dialog opened, holding its gift flag. Comparing the
    // whole list therefore checks that it opened once and that it carried the gift.
    EXPECT_EQ(map->dialogGifts, std::vector<bool>{true});
    EXPECT_TRUE(map->isLevelEntryAllowed());
    EXPECT_FALSE(map->getDialogGiftFlag());
}

TEST_F(MapTest, LeavingALevelWithoutLivesOpensTheLivesDialogAtOnce) {
    gameBackType = 3;
    UserData::getInstance()->setLivesNum(0);
    UserData::getInstance()->setOldTime(now() - 100);
    RecordingMap* map = addMap<RecordingMap>();
    // No frame has run since addMap(), so the request for lives must come from the set-up itself.
    // The gift flag is still raised because no level dialog has used it up, unlike in the replay
    // test above.
    EXPECT_EQ(map->buyLives, 1);
    EXPECT_TRUE(map->getDialogGiftFlag());
    EXPECT_EQ(textOf(map->getLifeTimer()), "28:20");
}

TEST_F(MapTest, TheRateDialogAfterTheWonScreenLeadsNowhere) {
    gameBackType = 7;
    UserData::getInstance()->setLevelId(12);
    setIntSetting("openBoxLevelIndex", 1);
    RecordingMap* map = addMap<RecordingMap>();
    runner.runFrames(3);
    EXPECT_EQ(map->getLastArrival().popup, ArrivalPopup::RateDialog);
    EXPECT_TRUE(map->getRateFlag());
    EXPECT_TRUE(map->dialogGifts.empty());  // the stand-in dialog closed without leading on
}

TEST_F(MapTest, TheBackKeyTogglesTheSettingsPanelButWaitsForItsSlide) {
    MapLevelLayer* map = addMap();
    runner.pressBack();
    EXPECT_TRUE(map->isSettingOpen());
    runner.runFrames(10);
    runner.pressBack();  // still sliding
    EXPECT_TRUE(map->isSettingOpen());
    runner.advance(0.6);
    runner.pressBack();
    EXPECT_FALSE(map->isSettingOpen());
    // The full list also proves that the press during the slide sent nothing. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(messages(), (std::vector<int>{22, 23, 21}));  // the host's promotion beside it, then the close
    runner.advance(0.6);
    map->showStoreCoinsLayer();
    runner.pressBack();  // the store is in front: nothing
    EXPECT_FALSE(map->isSettingOpen());
}

TEST_F(MapTest, TheDeveloperKeyMovesTheLevelOnButNotPastTheLast) {
    MapLevelLayer* map = addMap();
    struct Case {
        int level, highest, wantLevel, wantHighest;
    };
    // 839 is the last id, shown as level 840, and stays put. In the third case the player is back
    // on an old level: the current id moves to 11, but the highest reached must not drop from 50.
    for (const Case& c : {Case{838, 838, 839, 839}, Case{839, 839, 839, 839}, Case{10, 50, 11, 50}}) {
        UserData::getInstance()->setLevelId(c.level);
        UserData::getInstance()->setMaxLevelId(c.highest);
        map->advanceLevelByKey();
        EXPECT_EQ(UserData::getInstance()->getLevelId(), c.wantLevel);
        EXPECT_EQ(UserData::getInstance()->getMaxLevelId(), c.wantHighest);
        EXPECT_EQ(textOf(map->getLevelLabel()), "Level   " + std::to_string(c.wantLevel + 1));
    }
}

TEST_F(MapTest, PacksBoughtElsewhereAreGrantedOnTheNextTick) {
    UserData* user = UserData::getInstance();
    user->setGoldCount(50);
    user->setBuyColorBubble(20);
    user->setBuyExtraCoins(23);
    user->setBuyLivesBundle(true);
    user->setLivesNum(1);
    MapLevelLayer* map = addMap();  // the set-up's tick takes them
    // The starting 50 plus 100 with product 20, 800 with product 23 and 100 with the lives bundle
    // make 1,050.
    EXPECT_EQ(user->getGoldCount(), 50 + 100 + 800 + 100);
    EXPECT_EQ(user->getColorBubble(), 5);
    EXPECT_EQ(map->getLives(), 5);  // the bundle's five lives, capped
    // The requests have to be cleared as they are granted, or the next tick would pay them again.
    EXPECT_EQ(user->getBuyColorBubble(), 0);
    EXPECT_FALSE(user->getBuyLivesBundle());
}

TEST_F(MapTest, TwoHourBonusesOfCoinPacksAddUp) {
    MapLevelLayer* map = addMap();
    notifyItemBought(3);
    // Slightly more than a second, so that the map's once-a-second poll falls inside the step.
    runner.advance(1.02);
    EXPECT_EQ(map->getLivesType(), 4);
    EXPECT_EQ(store().getIntegerForKey("add2HRTimes"), 1);
    const int stamp = UserData::getInstance()->getOldTime();
    eng::Clock::advance(100);
    notifyItemBought(4);
    runner.advance(1.02);
    EXPECT_EQ(store().getIntegerForKey("add2HRTimes"), 2);
    EXPECT_EQ(UserData::getInstance()->getOldTime(), stamp);  // the period only grows
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 1000 + 2500);
    // Two bonuses of two hours make 14,400 s from the unchanged stamp; 100 s have passed, and the
    // remaining 14,300 s read 03:58:20.
    EXPECT_EQ(textOf(map->getLifeTimer()), "03:58:20");
}

// The free drops refill every two days of server time; a refill stamped late last year keeps
// counting across New Year instead of waiting for the same day of the next year.
TEST_F(MapTest, FreeDropsRefillAcrossNewYear) {
    UserData::getInstance()->setMaxLevelId(20);  // the free-coins button shows
    NetTimeData::isReady = true;
    NetTimeData::m_year = 2026;
    NetTimeData::m_month = 1;
    NetTimeData::m_day = 1;
    NetTimeData::m_hour = NetTimeData::m_minute = NetTimeData::m_second = 0;
    NetTimeData::m_time = 0;
    setIntSetting("dropFreeCount", 0);
    // The stamp is the day of the year times 86,400, so 31 December is day 365 and 1 January day
    // 1. Subtracting directly would give -364 days; counted across the year's end it is one day,
    // and two once m_time has moved on by 86,400.
    setIntSetting("giveDropFreeCountOldTime", 365 * 86400);  // 31 December 2025, 00:00
    setBoolSetting("bGiveDropFreeCountOldTime", true);
    addMap();
    EXPECT_EQ(store().getIntegerForKey("dropFreeCount"), 0);  // one day so far
    NetTimeData::m_time = 86400;
    runner.advance(1.02);
    EXPECT_EQ(store().getIntegerForKey("dropFreeCount"), 1);
    // The refill stamps 2 January, day 2 of the new year. The next tick therefore finds no time
    // elapsed and adds nothing.
    EXPECT_EQ(store().getIntegerForKey("giveDropFreeCountOldTime"), 2 * 86400);
    runner.advance(1.02);
    EXPECT_EQ(store().getIntegerForKey("dropFreeCount"), 1);  // one per period
}

// The store's request goes to the host; the host answers from a thread of its own; the next
// poll delivers the coins, once.
TEST_F(MapTest, APurchaseAnsweredFromAHostThreadIsDeliveredOnceOnTheNextPoll) {
    MapLevelLayer* map = addMap();
    runner.stepFrame();
    tapOn(map->getCoinPlusButton());
    StoreCoinsLayer* shop = map->getStoreCoinsLayer();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isVisible());
    runner.advance(0.6);
    tapOn(shop->getBuyButton(1));
    ASSERT_EQ(messages(), std::vector<int>{52});
    std::thread hostThread([] { Java_quillon_Game_notifyItemBought(nullptr, nullptr, 2); });
    // Joining first makes sure the host's answer has been recorded. The zero coins checked next
    // then show that delivery waits for the poll, not that the thread was late.
    hostThread.join();
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 0);  // nothing before the poll
    runner.advance(1.02);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 500);
    EXPECT_EQ(shop->getCounterTarget(), 500);
    // Long enough for both coin counters to finish and for further polls to run, which must not
    // pay again.
    runner.advance(3.0);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 500);
    EXPECT_EQ(textOf(map->getCoinLabel()), "500");
    EXPECT_EQ(textOf(shop->getCounterLabel()), "500");
    // The delivered product's stored counter is back at 0, so nothing is left for a later poll to
    // find.
    EXPECT_EQ(store().getIntegerForKey("game_bought_item_2"), 0);
}

}  // namespace

/*
 * Checks what a PropLayer shows and counts once it is built and ticked. A test first writes
 * settings, a help file or a clock and then builds the HUD, because creation reads shots, stars,
 * prices and tutorial marks from them. After that, time moves along two separate paths:
 * runTimes(1) is one tick of the HUD's counters, while runner.advance moves the animations by
 * seconds. Settings, clocks and the help file reader live outside the HUD, so what one HUD stores
 * is seen by the next one in the same test.
 */
#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"

#include <map>
#include <optional>

#include "LevelSceneFixture.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "game/board/LevelHelpFile.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/promo/NetTimeData.h"

namespace level_test {
namespace {

class PropLayerHudTest : public LevelSceneFixture {
protected:
    void TearDown() override {
        // The reader is held statically and would outlive this test, so it is cleared before the
        // base class tears down.
        LevelHelpFile::setReader(nullptr);
        LevelSceneFixture::TearDown();
    }
    PropLayer* makeHud() {
        PropLayer* hud = PropLayer::create();
        scene->addChild(hud);
        return hud;
    }
    // Every level reads this help file.
    void useHelpFile(const LevelHelpFile::Dictionary& dictionary) {
        LevelHelpFile::setReader([dictionary](const std::string&) { return std::optional(dictionary); });
    }
    static std::string text(eng::Text* t) { return t ? t->getString() : "(none)"; }
    static void setServerClock(int year, int month, int day, int hour, int minute, int second) {
        NetTimeData::m_year = year, NetTimeData::m_month = month, NetTimeData::m_day = day;
        NetTimeData::m_hour = hour, NetTimeData::m_minute = minute, NetTimeData::m_second = second;
        // m_time counts seconds on top of the date fields. At 0 the clock reads exactly the given
        // date; adding to it later moves the clock forward.
        NetTimeData::m_time = 0;
    }
};

TEST_F(PropLayerHudTest, LateLevelsGetATenthFewerShots) {
    struct Case {
        int level, fileShots, shots;
    };
    // From levelId 50 on, a tenth with its fraction dropped comes off: 21 loses 2 and gives 19, 45
    // loses 4 and gives 41. A file value of 20 stays 20, so the cut applies only above that.
    for (const Case& c : {Case{49, 30, 30}, Case{50, 30, 27}, Case{50, 21, 19}, Case{50, 20, 20}, Case{300, 45, 41}}) {
        useHelpFile({{"remainCount", std::to_string(c.fileShots)}, {"star", "10,20,30"}});
        setIntSetting("levelId", c.level);
        PropLayer* hud = makeHud();
        EXPECT_EQ(hud->shotsAtStart, c.shots) << c.level << " " << c.fileShots;
        EXPECT_EQ(hud->shotsLabel->getString(), std::to_string(c.shots));
        hud->removeFromParent();
    }
}

TEST_F(PropLayerHudTest, TheLevelFileGivesStarsAndLanternChargesInItsOwnOrder) {
    // The star scores are split at commas and spaces alike, and the fourth number changes none of
    // the three. bombFill is written red, blue, green, yellow, so the 0 in second place belongs to
    // blue.
    useHelpFile({{"remainCount", "25"}, {"star", "100, 200 300,999"}, {"bombFill", "1,0,0.5,0.25"}});
    PropLayer* hud = makeHud();
    EXPECT_EQ(hud->star1Score, 100);
    EXPECT_EQ(hud->star2Score, 200);
    EXPECT_EQ(hud->star3Score, 300);
    EXPECT_FLOAT_EQ(hud->bombFill[PropLayer::kRed], 1);
    EXPECT_FLOAT_EQ(hud->bombFill[PropLayer::kBlue], 0);
    EXPECT_FLOAT_EQ(hud->bombFill[PropLayer::kGreen], 0.5f);
    EXPECT_FLOAT_EQ(hud->bombFill[PropLayer::kYellow], 0.25f);
    float w = static_cast<float>(hud->starBarWidth);
    // A tick stands at its score's share of the third score: 100 of 300 is a third of the bar, 200
    // is two thirds, 300 is the full width.
    EXPECT_NEAR(hud->starTicks[0]->getPositionX(), w / 3, 0.01);
    EXPECT_NEAR(hud->starTicks[1]->getPositionX(), 2 * w / 3, 0.01);
    EXPECT_NEAR(hud->starTicks[2]->getPositionX(), w, 0.01);
}

TEST_F(PropLayerHudTest, PricesFollowTheInstalledVersion) {
    struct Case {
        int versions;
        const char *addCount, *colour, *red, *yellow;
    };
    for (const Case& c : {Case{2, "+10", "60", "39", "39"}, Case{4, "+5", "60", "50", "50"}, Case{5, "+5", "90", "80", "60"},
                          Case{11, "+5", "90", "100", "60"}}) {
        freshStore();
        setIntSetting("versions", c.versions);
        PropLayer* hud = makeHud();
        EXPECT_EQ(text(hud->addBubbleCount), c.addCount) << c.versions;
        EXPECT_EQ(text(hud->boosters[PropLayer::kColourBubble].priceText), c.colour) << c.versions;
        EXPECT_EQ(text(hud->lanterns[PropLayer::kRed].priceText), c.red) << c.versions;
        // Blue shares the red column. Yellow has its own because the two part in the version 5
        // row, 80 against 60.
        EXPECT_EQ(text(hud->lanterns[PropLayer::kBlue].priceText), c.red) << c.versions;
        EXPECT_EQ(text(hud->lanterns[PropLayer::kYellow].priceText), c.yellow) << c.versions;
        hud->removeFromParent();
    }
}

TEST_F(PropLayerHudTest, TheHudFindsEveryWidgetItLooksForWithoutALogLine) {
    eng::test::LogCapture log;
    makeHud();
    EXPECT_FALSE(log.contains("no child named"));
}

TEST_F(PropLayerHudTest, TheIntroVariantTakesTurnsLevelByLevel) {
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        PropLayer* hud = makeHud();
        // Each round builds a new HUD, so the turn is remembered outside it. The values run 1, 2,
        // 3 and round again, and the first HUD here gets 2.
        seen.push_back(hud->readySkeletonIndex);
        hud->removeFromParent();
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
}

TEST_F(PropLayerHudTest, TheDailyChallengeHasNoTutorialAndTheFirstTimer) {
    setBoolSetting("bDailychallenge", true);
    setIntSetting("levelId", 4);
    PropLayer* hud = makeHud();
    EXPECT_EQ(hud->countdownSeconds, 120);
    EXPECT_EQ(text(hud->levelTimeText), "02:00");
    EXPECT_EQ(text(hud->targetTotalText), "0");
    EXPECT_FALSE(hud->pendingLanternTutorial[PropLayer::kRed]);
    EXPECT_TRUE(hud->allLanternsActive);
}

TEST_F(PropLayerHudTest, LevelFiveMarksItsRedLanternTutorialOnTheFirstVisitOnly) {
    setIntSetting("levelId", 4);
    EXPECT_TRUE(makeHud()->pendingLanternTutorial[PropLayer::kRed]);
    // Building the first HUD already used up the visit, without a press or a charge. Green on
    // levelId 7 differs: building a HUD leaves its key as it was, so the mark returns.
    EXPECT_FALSE(makeHud()->pendingLanternTutorial[PropLayer::kRed]);
    setIntSetting("levelId", 7);
    EXPECT_TRUE(makeHud()->pendingLanternTutorial[PropLayer::kGreen]);
    EXPECT_TRUE(makeHud()->pendingLanternTutorial[PropLayer::kGreen]) << "as long as its key stays true";
}

TEST_F(PropLayerHudTest, TheRedDotShowsOneMoreThanItIsGiven) {
    PropLayer* hud = makeHud();
    hud->updateRedDotNum(3);
    EXPECT_TRUE(hud->redDot->isVisible());
    EXPECT_EQ(hud->redDotNumber->getString(), "4");
    hud->updateRedDotNum(0);
    EXPECT_FALSE(hud->redDot->isVisible());
}

TEST_F(PropLayerHudTest, TheLevelTimerCountsDownOnTheTickAndStopsAtZero) {
    PropLayer* hud = makeHud();
    ASSERT_EQ(hud->countdownSeconds, 120);
    hud->countdownRunning = true;
    // The first tick shows the full time and only then counts, so the text lags by one: tick 2
    // shows 01:59, and tick 121 shows 00:00 and stops the timer.
    hud->runTimes(1);
    EXPECT_EQ(text(hud->levelTimeText), "02:00");
    hud->runTimes(1);
    EXPECT_EQ(text(hud->levelTimeText), "01:59");
    for (int i = 0; i < 119; ++i) hud->runTimes(1);
    EXPECT_EQ(text(hud->levelTimeText), "00:00");
    EXPECT_FALSE(hud->countdownRunning);
    hud->countdownSeconds = 3725;
    // The elapsed count still stands at the end of the first run; set back to 0, it lets the next
    // tick show the whole new length. 3725 s is 1 h 2 min 5 s.
    hud->countdownElapsed = 0;
    hud->countdownRunning = true;
    hud->runTimes(1);
    EXPECT_EQ(text(hud->levelTimeText), "02:05") << "hours are dropped";
}

TEST_F(PropLayerHudTest, TheLanternHintPlaysOnACandidateEveryFewTicks) {
    PropLayer* hud = makeHud();
    // Only red has a charge share, which leaves it as the one candidate and makes the hint's
    // choice predictable.
    hud->bombFill = {1, 0, 0, 0};
    hud->allLanternsActive = false;
    for (int i = 0; i < 4; ++i) hud->runTimes(1);
    EXPECT_EQ(hud->tickCount, 0) << "priced lanterns reset the count";
    EXPECT_TRUE(hud->lanterns[PropLayer::kRed].timeline->isPlaying());
    for (int lantern : {PropLayer::kGreen, PropLayer::kYellow, PropLayer::kBlue}) {
        EXPECT_FALSE(hud->lanterns[static_cast<size_t>(lantern)].timeline->isPlaying()) << lantern;
    }
    // The coin badge is what marks a lantern as priced. With all four hidden, no hint resets
    // tickCount, and it runs from 0 to 5.
    for (PropLayer::Lantern& lantern : hud->lanterns) lantern.coinBadge->setVisible(false);
    for (int i = 0; i < 5; ++i) hud->runTimes(1);
    EXPECT_EQ(hud->tickCount, 5) << "without a price showing the count goes on";
}

TEST_F(PropLayerHudTest, TheStarterPackCounterCountsOnlyOnceStarted) {
    PropLayer* hud = makeHud();
    hud->runTimes(1);
    EXPECT_EQ(UserData::getInstance()->getStarterPackTime(), 0);
    UserData::getInstance()->setStarterPackTime(5);
    hud->runTimes(1);
    EXPECT_EQ(UserData::getInstance()->getStarterPackTime(), 6);
}

TEST_F(PropLayerHudTest, TheFreeSpinCountdownRunsOnTheServerClockAndSurvivesNewYear) {
    PropLayer* hud = makeHud();
    setServerClock(2026, 6, 10, 12, 0, 0);
    hud->freeSpinCountdownOn = true;
    hud->freeSpinBadge->setVisible(true);
    // The free spin lasts 48 hours, 172800 s. A stamp 172799 s old leaves one second on the label,
    // and the next second ends it.
    hud->freeSpinStamp = NetTimeData::getNetSecondsOfYear() - 172799;
    hud->runTimes(1);
    EXPECT_EQ(text(hud->freeSpinTime), "00:00:01");
    EXPECT_TRUE(hud->freeSpinCountdownOn);
    NetTimeData::m_time += 1;
    hud->runTimes(1);
    EXPECT_FALSE(hud->freeSpinCountdownOn);
    EXPECT_FALSE(hud->freeSpinBadge->isVisible());
    EXPECT_TRUE(getBoolSetting("bLoseFreeSpin", 0));

    // Used at 23:00 on New Year's Eve, looked at ten seconds into the new year.
    setBoolSetting("bLoseFreeSpin", false);
    setServerClock(2026, 12, 31, 23, 0, 0);
    // The stamp is a second of the year, a count that starts again on 1 January, so the clock soon
    // reads far less than the stamp. The true gap is 3610 s, and 172800 - 3610 = 169190 s, which
    // is 46:59:50.
    hud->freeSpinStamp = NetTimeData::getNetSecondsOfYear();
    setServerClock(2027, 1, 1, 0, 0, 10);
    hud->freeSpinCountdownOn = true;
    hud->freeSpinBadge->setVisible(true);
    hud->runTimes(1);
    EXPECT_EQ(text(hud->freeSpinTime), "46:59:50");
    EXPECT_TRUE(hud->freeSpinCountdownOn);

    // A stamp ahead of the clock (the clock was set back) counts as long ago.
    hud->freeSpinStamp = NetTimeData::getNetSecondsOfYear() + 60;
    hud->runTimes(1);
    EXPECT_FALSE(hud->freeSpinCountdownOn);
    // The setting was put back to false before the New Year part, so true here is not left over
    // from the first expiry.
    EXPECT_TRUE(getBoolSetting("bLoseFreeSpin", 0));
}

TEST_F(PropLayerHudTest, TheFreePeriodCountsDownOnAllFiveBadgesAcrossMidnight) {
    PropLayer* hud = makeHud();
    eng::Clock::setLocal(2026, 5, 17, 23, 30, 0);
    int start = getTimeStampSeconds();
    eng::Clock::setLocal(2026, 5, 18, 0, 30, 0);  // one real hour later, over midnight
    hud->freePeriodRunning = true;
    hud->freePeriodStart = start;
    // One hour has gone by, so 7261 - 3600 = 3661 s remain, which reads 01:01:01. With the length
    // cut to 3600 below, nothing remains and the period ends.
    hud->freePeriodLength = 3600 + 3661;
    hud->runTimes(1);
    for (int booster : {PropLayer::kSuperSight, PropLayer::kSuperSwap, PropLayer::kBadBoon, PropLayer::kDeath,
                        PropLayer::kDarkPowers}) {
        EXPECT_EQ(text(hud->boosters[static_cast<size_t>(booster)].freeTime), "01:01:01") << booster;
    }
    hud->freePeriodLength = 3600;
    hud->runTimes(1);
    EXPECT_FALSE(hud->freePeriodRunning);
}

TEST_F(PropLayerHudTest, TheShotsCounterPulsesByCountAndWarnsAtFiveOrFewer) {
    PropLayer* hud = makeHud();
    struct Case {
        int count;
        bool quiet;
        bool warning;
        float settled;
    };
    // Counts of 10 and 12 settle back to scale 1, single digits stay at 1.2. The quiet 3 is under
    // the warning limit and still keeps the ordinary label.
    for (const Case& c : {Case{12, false, false, 1.0f}, Case{10, false, false, 1.0f}, Case{9, false, false, 1.2f},
                          Case{6, false, false, 1.2f}, Case{3, true, false, 1.2f}}) {
        hud->updateRemainingBubbleCount(c.count, c.quiet);
        runner.advance(1);
        EXPECT_TRUE(hud->shotsLabel->isVisible()) << c.count;
        EXPECT_FALSE(hud->shotsWarnLabel->isVisible()) << c.count;
        EXPECT_FLOAT_EQ(hud->shotsLabel->getScale(), c.settled) << c.count;
        EXPECT_EQ(hud->shotsLabel->getString(), std::to_string(c.count));
    }
    hud->updateRemainingBubbleCount(5, false);
    EXPECT_TRUE(hud->shotsWarnLabel->isVisible());
    EXPECT_FALSE(hud->shotsLabel->isVisible());
    runner.advance(10);
    EXPECT_GT(hud->shotsWarnLabel->getNumberOfRunningActions(), 0u) << "the warning pulses for ever";
}

TEST_F(PropLayerHudTest, TheTargetIconWobblesOnceForQuickChanges) {
    PropLayer* hud = makeHud();
    hud->updateTargetPandaCount(1);
    runner.advance(0.2f);
    // A change writes its number at once but leaves a running wobble alone, so 0.7 s after the
    // first change the icon is upright again.
    hud->updateTargetPandaCount(2);
    runner.advance(0.2f);
    hud->updateTargetPandaCount(3);
    EXPECT_EQ(text(hud->targetCountText), "3");
    runner.advance(0.3f);
    EXPECT_FALSE(hud->targetWobbling) << "the first wobble was not restarted";
    EXPECT_NEAR(hud->targetIcon->getRotation(), 0, 0.01);
}

TEST_F(PropLayerHudTest, ARescueFlightTakesItsDistanceTime) {
    PropLayer* hud = makeHud();
    auto flights = [hud] {
        int n = 0;
        for (eng::Node* child : hud->getChildren()) {
            n += child->getLocalZOrder() == 100 && dynamic_cast<eng::Sprite*>(child) != nullptr;
        }
        return n;
    };
    hud->runTargetPandaAni(eng::Vec2(530, 589.89f), eng::Vec2(530, 1189.89f), 0.5f);
    EXPECT_EQ(flights(), 1);
    // The points are 600 apart, which takes 0.9 s, so landing falls at 1.6 s. The checks at 1.55 s
    // and 1.7 s stand on either side of it.
    runner.advance(1.55f);
    EXPECT_EQ(flights(), 1) << "0.5 s wait, 0.2 s shown, 0.9 s of flight";
    runner.advance(0.15f);
    EXPECT_EQ(flights(), 0) << "landed and removed";
}

TEST_F(PropLayerHudTest, BannersAndTheirRepeats) {
    PropLayer* hud = makeHud();
    hud->showAlmostTherePanel();
    eng::Node* first = hud->almostTherePanel;
    ASSERT_NE(first, nullptr);
    // While the panel pointer is set, a second call keeps the same node. The pointer goes back to
    // null when the panel ends, and the next call then shows one again.
    hud->showAlmostTherePanel();
    EXPECT_EQ(hud->almostTherePanel, first);
    runner.advance(1.7f);
    EXPECT_EQ(hud->almostTherePanel, nullptr);
    hud->showAlmostTherePanel();
    EXPECT_NE(hud->almostTherePanel, nullptr);

    hud->slideInShotsPanel();
    runner.advance(0.3f);
    hud->slideInShotsPanel();
    // No time passes between the call and this check, so it sees the start position itself; 0.6 s
    // later the panel rests at 265.
    EXPECT_FLOAT_EQ(hud->shotsPanel->getPositionY(), -265) << "a second slide starts again from below";
    runner.advance(0.6f);
    EXPECT_FLOAT_EQ(hud->shotsPanel->getPositionY(), 265);

    hud->showPandaSaved();
    runner.advance(0.5f);
    hud->showPandaSaved();
    EXPECT_EQ(hud->pandaSavedLabel->getPosition(), eng::Vec2(360, 600));
    EXPECT_TRUE(hud->pandaSavedShowing);
}

}  // namespace
}  // namespace level_test

/*
 * Drives the four lanterns of a PropLayer from charge to shot and checks bars, prices, host
 * messages and listener calls. A charge starts in ToolLanternLoadingBar, which sets lanternTarget
 * after a delay. The bar then climbs towards it only through updateLanternBars, so the tests
 * alternate runner.advance for the delays with stepBars for the bar. A full lantern turns ready
 * and a press offers it at price 0, while the use methods fire it and let the bar fall. The
 * listener records what the HUD asks of the board, and statistics are read from the recorded host
 * calls.
 */
#include <gtest/gtest.h>

#include <optional>

#include "LevelSceneFixture.h"
#include "RecordingPropLayerListener.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "game/board/LevelHelpFile.h"
#include "game/common/HostMessages.h"

namespace level_test {
namespace {

// These are the board's bubble codes, not lantern indexes. The lanterns are numbered red 0, green
// 1, yellow 2, blue 3, so index 1 is green while colour 1 is blue, and a mixed-up argument charges
// another lantern.
constexpr BubbleType kRedColour = 2, kGreenColour = 4, kYellowColour = 3, kBlueColour = 1;

class PropLayerLanternsTest : public LevelSceneFixture {
protected:
    void TearDown() override {
        LevelHelpFile::setReader(nullptr);
        LevelSceneFixture::TearDown();
    }
    // A HUD for the stored level whose file gives these lantern charges (red, blue, green, yellow).
    PropLayer* makeHud(const std::string& bombFill = "0.25,0.25,0.25,0.25") {
        LevelHelpFile::Dictionary dictionary{{"remainCount", "25"}, {"star", "10,20,30"}, {"bombFill", bombFill}};
        LevelHelpFile::setReader([dictionary](const std::string&) { return std::optional(dictionary); });
        PropLayer* hud = PropLayer::create();
        scene->addChild(hud);
        hud->setListener(&listener);
        return hud;
    }
    static void stepBars(PropLayer* hud, int steps) {
        // A step moves a rising bar up one percent and a falling one down two, so the number of
        // steps a test needs follows from the distance.
        for (int i = 0; i < steps; ++i) hud->updateLanternBars(0.01f);
    }
    static float percent(PropLayer* hud, int lantern) {
        return hud->lanterns[static_cast<size_t>(lantern)].chargeBar->getPercent();
    }
    // Charges a lantern to full through the bar, as pops do.
    void fill(PropLayer* hud, int lantern, BubbleType colour) {
        // A share of 1 adds 100 percent in a single charge. It stays set afterwards, so a test
        // that needs an ordinary share must write it again.
        hud->bombFill[static_cast<size_t>(lantern)] = 1;
        hud->ToolLanternLoadingBar(colour, false);
        runner.advance(0.05f);
        stepBars(hud, 101);
        ASSERT_TRUE(hud->lanterns[static_cast<size_t>(lantern)].lanternReady);
    }
    static void press(PropLayer* hud, int lantern) {
        // Both phases of a touch go straight to the handler, so the button's own hit test takes no
        // part.
        for (auto type : {eng::Widget::TouchEventType::BEGAN, eng::Widget::TouchEventType::ENDED}) {
            switch (lantern) {
                case PropLayer::kRed: hud->onBtnRedLanternTouch(nullptr, type); break;
                case PropLayer::kGreen: hud->onBtnGreenLanternTouch(nullptr, type); break;
                case PropLayer::kYellow: hud->onBtnYellowLanternTouch(nullptr, type); break;
                default: hud->onBtnBlueLanternTouch(nullptr, type); break;
            }
        }
    }
    static int particlesOn(eng::Node* node) {
        int n = 0;
        for (eng::Node* child : node->getChildren()) n += dynamic_cast<eng::ParticleSystem*>(child) ? 1 : 0;
        return n;
    }
    std::vector<std::string> statistics() const {
        std::vector<std::string> out;
        for (const eng::HostArgs& args : callsOf("sendStatistics")) out.push_back(std::get<std::string>(args.at(0)));
        return out;
    }

    RecordingPropLayerListener listener;
};

TEST_F(PropLayerLanternsTest, ThreePopsOfOneColourRaiseTheBarOnceAfterTheSlowestParticle) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    // 0.1 s, 0.3 s and 0.5 s away from the red button at (64, 280).
    for (eng::Vec2 from : {eng::Vec2(164, 280), eng::Vec2(364, 280), eng::Vec2(564, 280)}) {
        hud->moveParticleToLanternBar(kRedColour, from);
    }
    // Called after the particles, since it waits for the slowest one under way: 500 units at 0.1 s
    // per 100 give 0.5 s. The three pops make one charge, so the target becomes 25 and not 75.
    hud->ToolLanternLoadingBar(kRedColour, false);
    runner.advance(0.45f);
    EXPECT_FLOAT_EQ(hud->lanterns[PropLayer::kRed].lanternTarget, 0) << "moved before the slowest particle arrived";
    runner.advance(0.1f);
    EXPECT_FLOAT_EQ(hud->lanterns[PropLayer::kRed].lanternTarget, 25);
    stepBars(hud, 10);
    EXPECT_FLOAT_EQ(percent(hud, PropLayer::kRed), 10) << "one percent per loop step";
    stepBars(hud, 30);
    EXPECT_FLOAT_EQ(percent(hud, PropLayer::kRed), 25);
    EXPECT_FALSE(hud->lanterns[PropLayer::kRed].lanternReady);
}

TEST_F(PropLayerLanternsTest, ChargeStepsAndWhereTheBarEnds) {
    struct Case {
        const char* name;
        float start, fill;
        bool partial;
        float ends;
        bool full;
    };
    // The target is the bar's percent plus the share times 100, and a drop counts three quarters:
    // 20 * 0.75 = 15. 98.5 + 1 stops at 99.5 and is not full, 99.5 + 0.5 is, and 90 + 50 is cut at
    // 100.
    const Case cases[] = {
        {"a pop", 0, 0.2f, false, 20, false},
        {"a drop is three quarters", 0, 0.2f, true, 15, false},
        {"98.5 to 99.5 is not full", 98.5f, 0.01f, false, 99.5f, false},
        {"a target of 100 is full", 99.5f, 0.005f, false, 100, true},
        {"past 100 is full", 90, 0.5f, false, 100, true},
    };
    setIntSetting("levelId", 30);
    for (const Case& c : cases) {
        PropLayer* hud = makeHud();
        hud->lanterns[PropLayer::kGreen].chargeBar->setPercent(c.start);
        hud->bombFill[PropLayer::kGreen] = c.fill;
        hud->ToolLanternLoadingBar(kGreenColour, c.partial);
        runner.advance(0.05f);
        stepBars(hud, 120);
        EXPECT_NEAR(percent(hud, PropLayer::kGreen), c.ends, 0.001) << c.name;
        EXPECT_EQ(hud->lanterns[PropLayer::kGreen].lanternReady, c.full) << c.name;
        EXPECT_EQ(hud->lanterns[PropLayer::kGreen].fullMark->isVisible(), c.full) << c.name;
        EXPECT_EQ(hud->lanternGlow->isVisible(), c.full) << c.name;
        hud->removeFromParent();
    }
}

TEST_F(PropLayerLanternsTest, AFullLanternTakesNoMoreChargeOrParticles) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    fill(hud, PropLayer::kYellow, kYellowColour);
    int before = particlesOn(hud);
    hud->moveParticleToLanternBar(kYellowColour, eng::Vec2(300, 600));
    hud->ToolLanternLoadingBar(kYellowColour, false);
    runner.advance(0.5f);
    EXPECT_EQ(particlesOn(hud), before);
    // Another charge at the share of 1 left by fill would have asked for 200; the target stays
    // where the first one put it.
    EXPECT_FLOAT_EQ(hud->lanterns[PropLayer::kYellow].lanternTarget, 100);
    EXPECT_FALSE(hud->lanterns[PropLayer::kYellow].lanternRising);
}

TEST_F(PropLayerLanternsTest, PressingAFullLanternSendsCodeThreeAndOffersItForNothing) {
    const ShowBuyToolType kinds[4] = {ShowBuyToolType::RedLantern, ShowBuyToolType::GreenLantern,
                                      ShowBuyToolType::YellowLantern, ShowBuyToolType::BlueLantern};
    const BubbleType colours[4] = {kRedColour, kGreenColour, kYellowColour, kBlueColour};
    setIntSetting("levelId", 30);
    UserData::getInstance()->setMaxLevelId(30);  // before level 3 code 3 shows our own offer instead
    for (int lantern = 0; lantern < 4; ++lantern) {
        // Each round has its own HUD but shares host and listener, so both records are emptied.
        // Otherwise the second lantern would also find the first one's message and request.
        host->clear();
        listener.buyRequests.clear();
        PropLayer* hud = makeHud();
        fill(hud, lantern, colours[lantern]);
        press(hud, lantern);
        EXPECT_EQ(messages(), std::vector<int>{3}) << lantern;
        ASSERT_EQ(listener.buyRequests.size(), 1u) << lantern;
        EXPECT_EQ(listener.buyRequests[0].first, kinds[lantern]);
        EXPECT_EQ(listener.buyRequests[0].second, 0);
        hud->removeFromParent();
    }
}

TEST_F(PropLayerLanternsTest, FiringAFullLanternPlaysTheCannonEffectTwiceAndLoadsItAfterOnePointFourSeconds) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    fill(hud, PropLayer::kBlue, kBlueColour);
    listener.calls.clear();
    // Firing switches touch off and clears ready at once, yet the lantern loads only at 1.4 s, and
    // touch comes back shortly after that.
    hud->useBlueLantern();
    EXPECT_TRUE(hud->lanternInUse);
    EXPECT_FALSE(hud->lanterns[PropLayer::kBlue].lanternReady);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"touchOff"});
    runner.advance(1.35f);
    EXPECT_EQ(listener.count("cannonEffect 109"), 2);
    EXPECT_EQ(listener.count("blue"), 0);
    runner.advance(0.1f);
    EXPECT_EQ(listener.count("blue"), 1);
    EXPECT_TRUE(hud->lanterns[PropLayer::kBlue].coinBadge->isVisible());
    EXPECT_FALSE(hud->lanterns[PropLayer::kBlue].fullMark->isVisible());
    EXPECT_EQ(listener.count("touchOn"), 0);
    runner.advance(0.1f);
    EXPECT_EQ(listener.count("touchOn"), 1);
    // The bar did not move during the waits, since only steps move it: 50 steps of two percent
    // take it from 100 to 0.
    stepBars(hud, 50);
    EXPECT_FLOAT_EQ(percent(hud, PropLayer::kBlue), 0) << "the bar falls two percent a step";
    EXPECT_EQ(listener.count("blue"), 1);
}

TEST_F(PropLayerLanternsTest, ABoughtLanternKeepsItsChargeAndSendsItsThreeEvents) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    hud->lanterns[PropLayer::kGreen].chargeBar->setPercent(40);
    // At 40 percent the lantern is not ready, so this counts as a purchase and two buying events
    // come before the used event. The 30 steps below would take a falling bar to 0, so they prove
    // that the charge is kept.
    hud->useGreenLantern();
    EXPECT_EQ(statistics(), (std::vector<std::string>{"booster_lantern_green_buy", "buy_booster_16",
                                                      "booster_lantern_green_used"}));
    EXPECT_TRUE(getBoolSetting("bUseTool", 0));
    EXPECT_TRUE(hud->lanternGlow->isVisible());
    runner.advance(1.5f);
    stepBars(hud, 30);
    EXPECT_FLOAT_EQ(percent(hud, PropLayer::kGreen), 40);
    EXPECT_EQ(listener.count("green"), 1);
}

TEST_F(PropLayerLanternsTest, ALanternOnItsWayToTheCannonIsNotSoldOrFiredAgain) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    hud->useRedLantern();
    runner.advance(0.5f);
    press(hud, PropLayer::kRed);
    EXPECT_TRUE(listener.buyRequests.empty()) << "bought again before it loads";
    hud->useRedLantern();
    runner.advance(1.0f);
    EXPECT_EQ(listener.count("red"), 1);
    EXPECT_EQ(statistics().size(), 3u);
    // Now the listener reports 106 as loaded, which refuses both the press and the direct use. The
    // 1.5 s wait is longer than the 1.4 s a shot needs, so a second load would show.
    listener.loadedLanterns = {106};
    press(hud, PropLayer::kRed);
    hud->useRedLantern();
    EXPECT_TRUE(listener.buyRequests.empty()) << "bought while loaded";
    runner.advance(1.5f);
    EXPECT_EQ(listener.count("red"), 1);
}

TEST_F(PropLayerLanternsTest, PricesOfALanternThatIsNotFull) {
    struct Case {
        int versions, level;
        bool daily;
        int red, green, yellow, blue;
    };
    // Red costs 0 at levelId 2 and 8 while the first red lantern is unused, but in the daily
    // challenge it costs 100 at the same levelId 2.
    const Case cases[] = {
        {12, 30, false, 100, 100, 60, 100}, {2, 30, false, 39, 39, 39, 39}, {4, 30, false, 50, 50, 50, 50},
        {7, 30, false, 80, 80, 60, 80},     {12, 2, false, 0, 100, 60, 100}, {12, 8, false, 0, 100, 60, 100},
        {12, 4, false, 100, 100, 60, 100},  {12, 2, true, 100, 100, 60, 100},
    };
    for (const Case& c : cases) {
        // A red press can use up the free first lantern, so the store is renewed before the next
        // row.
        freshStore();
        setIntSetting("versions", c.versions);
        setIntSetting("levelId", c.level);
        setBoolSetting("bDailychallenge", c.daily);
        setBoolSetting("bShowTipsGuide_4", true);
        PropLayer* hud = makeHud("0,0,0,0");  // nothing charges, the first red lantern stays empty
        listener.buyRequests.clear();
        for (int lantern = 0; lantern < 4; ++lantern) press(hud, lantern);
        ASSERT_EQ(listener.buyRequests.size(), 4u);
        const int prices[4] = {c.red, c.green, c.yellow, c.blue};
        for (int lantern = 0; lantern < 4; ++lantern) {
            EXPECT_EQ(listener.buyRequests[static_cast<size_t>(lantern)].second, prices[lantern])
                << c.versions << " level " << c.level << " lantern " << lantern;
        }
        hud->removeFromParent();
    }
}

TEST_F(PropLayerLanternsTest, TheFirstRedLanternIsFreeOnce) {
    setIntSetting("versions", 12);
    setIntSetting("levelId", 3);
    PropLayer* hud = makeHud("0,0,0,0");
    press(hud, PropLayer::kRed);
    press(hud, PropLayer::kRed);
    ASSERT_EQ(listener.buyRequests.size(), 2u);
    EXPECT_EQ(listener.buyRequests[0].second, 0);
    EXPECT_EQ(listener.buyRequests[1].second, 100);
    EXPECT_FALSE(getBoolSetting("bFirstUseRed", 1));
}

TEST_F(PropLayerLanternsTest, AnEarlyLevelGivesTheFirstRedLanternFull) {
    setIntSetting("levelId", 2);
    PropLayer* hud = makeHud();
    // No pop charges red here: the HUD itself starts it towards full, and the steps only let the
    // bar climb. With a share of 0, as in the price tests, red stays empty.
    stepBars(hud, 102);
    EXPECT_TRUE(hud->lanterns[PropLayer::kRed].lanternReady);
    EXPECT_FLOAT_EQ(percent(hud, PropLayer::kRed), 100);
}

TEST_F(PropLayerLanternsTest, TheTutorialChargeOfLevelFiveFillsTheRedLanternAtItsFirstStep) {
    setIntSetting("levelId", 4);
    PropLayer* hud = makeHud("0.1,0,0,0");
    // A share of 0.1 would ordinarily give a target of 10. The pending tutorial raises it to a
    // full lantern, so one charge is enough.
    hud->ToolLanternLoadingBar(kRedColour, false);
    runner.advance(0.05f);
    stepBars(hud, 102);
    EXPECT_TRUE(hud->lanterns[PropLayer::kRed].lanternReady);
    press(hud, PropLayer::kRed);
    ASSERT_EQ(listener.buyRequests.size(), 1u);
    EXPECT_EQ(listener.buyRequests[0], std::make_pair(ShowBuyToolType::RedLantern, 0));
    EXPECT_TRUE(messages().empty()) << "the tutorial press sends no host message";
}

TEST_F(PropLayerLanternsTest, OnLevelSeventeenRedAndGreenTutorialsComeOnlyFromDroppedBubbles) {
    setIntSetting("levelId", 16);
    PropLayer* hud = makeHud("0.1,0,0.1,0");
    hud->ToolLanternLoadingBar(kRedColour, false);
    runner.advance(0.05f);
    EXPECT_NEAR(hud->lanterns[PropLayer::kRed].lanternTarget, 10, 0.001) << "a pop is an ordinary step";
    EXPECT_TRUE(hud->pendingLanternTutorial[PropLayer::kRed]);
    // A drop at this share would ordinarily give 10 * 0.75 = 7.5, but the tutorial takes it to
    // 100. Red was charged by a pop above, so its mark is still pending.
    hud->ToolLanternLoadingBar(kGreenColour, true);
    runner.advance(0.05f);
    EXPECT_FLOAT_EQ(hud->lanterns[PropLayer::kGreen].lanternTarget, 100);
    EXPECT_TRUE(hud->lanterns[PropLayer::kGreen].lanternTutorialCharged);
}

TEST_F(PropLayerLanternsTest, ATutorialPressOfGreenFiresItAtOnce) {
    setIntSetting("levelId", 7);
    PropLayer* hud = makeHud("0,0,0.1,0");
    hud->ToolLanternLoadingBar(kGreenColour, false);
    runner.advance(0.05f);
    stepBars(hud, 102);
    // Unlike red, whose tutorial press still makes a request at price 0, green goes straight to
    // the listener as applied. Nothing is bought, so only the used event is sent.
    press(hud, PropLayer::kGreen);
    ASSERT_EQ(listener.applied.size(), 1u);
    EXPECT_EQ(listener.applied[0], std::make_pair(ShowBuyToolType::GreenLantern, 3));
    EXPECT_TRUE(listener.buyRequests.empty());
    EXPECT_EQ(statistics(), std::vector<std::string>{"booster_lantern_green_used"});
}

TEST_F(PropLayerLanternsTest, DarkPowersEmptyEveryLanternAndShowAParticleOnlyWhereTheLevelCharges) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud("0.5,0,0.5,0.5");  // blue does not charge here
    fill(hud, PropLayer::kRed, kRedColour);
    // fill left the share at 1, so the level's own value is put back. Red, green and yellow have a
    // share and give the three particles counted below, yellow although its bar was empty.
    hud->bombFill[PropLayer::kRed] = 0.5f;
    hud->lanterns[PropLayer::kGreen].chargeBar->setPercent(30);
    int before = particlesOn(hud);
    hud->clearLanternCharges();
    for (int lantern = 0; lantern < 4; ++lantern) {
        const PropLayer::Lantern& l = hud->lanterns[static_cast<size_t>(lantern)];
        // The bars read 0 with no step taken, unlike after a shot, where they fall gradually.
        EXPECT_FLOAT_EQ(l.chargeBar->getPercent(), 0) << lantern;
        EXPECT_FALSE(l.lanternReady) << lantern;
        EXPECT_FALSE(l.lanternFullShown) << lantern;
    }
    EXPECT_TRUE(hud->lanterns[PropLayer::kRed].coinBadge->isVisible());
    EXPECT_FALSE(hud->lanterns[PropLayer::kRed].fullMark->isVisible());
    EXPECT_EQ(particlesOn(hud) - before, 3);
    runner.advance(0.4f);
    EXPECT_FALSE(hud->lanternGlow->isVisible());
}

TEST_F(PropLayerLanternsTest, AChargeArrivingDuringTheFallRisesFromWhereTheBarIs) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    fill(hud, PropLayer::kRed, kRedColour);
    hud->useRedLantern();
    stepBars(hud, 10);
    EXPECT_FLOAT_EQ(percent(hud, PropLayer::kRed), 80);
    // Ten steps down from 100 left 80. The new charge adds 10 to what the bar shows now, giving
    // 90, and turns the fall into a rise; counted from an emptied bar it would end at 10.
    hud->bombFill[PropLayer::kRed] = 0.1f;
    hud->ToolLanternLoadingBar(kRedColour, false);
    runner.advance(0.05f);
    stepBars(hud, 30);
    EXPECT_NEAR(percent(hud, PropLayer::kRed), 90, 0.001);
    EXPECT_FALSE(hud->lanterns[PropLayer::kRed].lanternFalling);
}

TEST_F(PropLayerLanternsTest, AToolBubbleFillsItsLanternWhenItArrivesAndTypeSeventyFillsNone) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    hud->flyToolToLanternBar(3, eng::Vec2(661, 580), 0);  // 0.3 s from the yellow button
    // This one starts right above the red button, so a lantern chosen by position instead of type
    // would show up as red rising.
    hud->flyToolToLanternBar(70, eng::Vec2(64, 580), 0);
    runner.advance(0.65f);
    EXPECT_FALSE(hud->lanterns[PropLayer::kYellow].lanternRising) << "arrived before its flight ended";
    runner.advance(0.1f);
    // Arrival sets a target just past 100 although the level's share is 0.25, so a single tool
    // bubble takes the bar to the top.
    EXPECT_FLOAT_EQ(hud->lanterns[PropLayer::kYellow].lanternTarget, 101);
    EXPECT_TRUE(hud->lanterns[PropLayer::kYellow].lanternRising);
    for (int lantern : {PropLayer::kRed, PropLayer::kGreen, PropLayer::kBlue}) {
        EXPECT_FALSE(hud->lanterns[static_cast<size_t>(lantern)].lanternRising) << lantern;
    }
    stepBars(hud, 102);
    EXPECT_TRUE(hud->lanterns[PropLayer::kYellow].lanternReady);
}

TEST_F(PropLayerLanternsTest, ALanternPressDoesNothingWhileTheBarGuardHolds) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    listener.boardEnabled = false;
    // Three causes are tried one at a time, each put back before the next: a disabled board,
    // deleteFiveArmed and a null listener. Each press is therefore refused by its own cause.
    press(hud, PropLayer::kGreen);
    listener.boardEnabled = true;
    hud->deleteFiveArmed = true;
    press(hud, PropLayer::kGreen);
    hud->deleteFiveArmed = false;
    hud->setListener(nullptr);
    press(hud, PropLayer::kGreen);
    hud->setListener(&listener);
    EXPECT_TRUE(listener.buyRequests.empty());
    // The flag alone does not stop a lantern press, so the refusal of a red press during its own
    // shot rests on more than this flag.
    hud->lanternInUse = true;  // the lantern check belongs to the other boosters
    press(hud, PropLayer::kGreen);
    EXPECT_EQ(listener.buyRequests.size(), 1u);
}

}  // namespace
}  // namespace level_test

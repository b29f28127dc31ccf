/*
 * Checks the prize wheel on two levels: the sector and draw arithmetic in wheel, and a
 * TurntableLayer put in a scene and moved on with runner.advance. The fixture fixes the draw
 * through bonus_draw and sets the wheel to 0 degrees, so each spin's stopping sector is known in
 * advance. Outcomes are read from the layer's getters, from UserData and the settings, and from a
 * host that records the layer's callbacks. The durations passed to runner.advance decide which
 * stage of a spin the expectations see.
 */
#include "game/shop/TurntableLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "game/common/GameEngineTest.h"
#include "game/common/Localization.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/shop/BonusDraw.h"
#include "game/shop/TurntableHost.h"
#include "game/shop/WheelSectors.h"

namespace {

// Sector 1 straddles 0 degrees, so 359 and 21 both belong to it. Angles outside one turn wrap: 405
// is 45, in sector 2, and -45 is 315, in sector 8. Pairs such as 21/22 pin both sides of an edge;
// the edges at 291 and 336 come one degree sooner than steps of 45 from 22 would put them.
TEST(WheelSectors, EachStopAngleFallsInItsSector) {
    struct Case {
        int degrees;
        int sector;
    };
    for (const Case& c : {Case{0, 1}, Case{21, 1}, Case{22, 2}, Case{66, 2}, Case{67, 3}, Case{111, 3}, Case{112, 4},
                          Case{157, 5}, Case{201, 5}, Case{202, 6}, Case{247, 7}, Case{290, 7}, Case{291, 8},
                          Case{335, 8}, Case{336, 1}, Case{359, 1}, Case{360, 1}, Case{405, 2}, Case{-1, 1},
                          Case{-45, 8}}) {
        EXPECT_EQ(wheel::sectorAt(c.degrees), c.sector) << c.degrees;
    }
}

TEST(WheelSectors, OddSectorsGiveABoosterAndEvenOnesNothing) {
    for (int s = 1; s <= wheel::kSectors; ++s) {
        EXPECT_EQ(wheel::sector(s).prize == WheelPrize::None, s % 2 == 0) << s;
    }
}

// Each 2^28 of the draw is one eighth, counted from 1: 1932735283 / 2^28 is about 7.2, so the
// result is 8. Nine eighths are 405 degrees, which wraps to the 45 of one eighth.
TEST(WheelSectors, TheTopDrawsTurnANinthEighthThatStopsLikeTheFirst) {
    EXPECT_EQ(wheel::eighthsFromDraw(0), 1);
    EXPECT_EQ(wheel::eighthsFromDraw(1 << 28), 2);
    EXPECT_EQ(wheel::eighthsFromDraw(1932735283), 8);
    EXPECT_EQ(wheel::eighthsFromDraw(2147483647), 9);  // single precision rounds it up to 2^31
    EXPECT_EQ(wheel::sectorAt(45 * 9), wheel::sectorAt(45 * 1));
}

class RecordingWheelHost : public TurntableHost {
public:
    void showStoreCoinsLayer() override { ++storeOpenings; }
    void updateCoinsLabels() override { ++coinRefreshes; }
    void resetFreeSpinTime() override { ++freeSpinResets; }
    void updateToolCounts() override { ++toolRefreshes; }
    void onTurntableClosed(bool continuePlay) override { closings.push_back(continuePlay); }

    int storeOpenings = 0, coinRefreshes = 0, freeSpinResets = 0, toolRefreshes = 0;
    std::vector<bool> closings;
};

class TurntableLayerTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        // Saved before the path is added, because FileUtils is shared by all tests in the process.
        savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath("res");
        for (const char* sheet : {"praise/oran_examination.plist", "praise/oran_flow.plist"}) {
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        initLanguageStrings();
    }
    void TearDown() override {
        // The draw source lives outside the layer, so a fixed draw would otherwise carry over into
        // the next test.
        bonus_draw::setSource(nullptr);
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths);
        GameEngineTest::TearDown();
    }
    TurntableLayer* open() {
        TurntableLayer* layer = TurntableLayer::create(&host);
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        runner.advance(1.1);  // the buttons wait a second
        return layer;
    }
    // A spin with the wheel at rest at 0 degrees and the draw fixed.
    void spinFromZero(TurntableLayer* layer, int draw) {
        // The draw is captured by value because the source is still installed after this method
        // returns.
        bonus_draw::setSource([draw] { return draw; });
        // A wheel still turning would move on from the 0 set below, and the stopping angle would
        // no longer be 45 degrees times the eighths drawn.
        layer->getWheel()->stopAllActions();
        layer->getWheel()->setRotation(0);
        layer->onBtnSpin(nullptr, eng::Widget::TouchEventType::ENDED);
    }
    int coins() const { return UserData::getInstance()->getGoldCount(); }

    RecordingWheelHost host;
    std::vector<std::string> savedPaths;
};

TEST_F(TurntableLayerTest, ASpinCostsSeventyCoinsUnlessAFreeSpinIsPending) {
    struct Case {
        int coins;
        bool freeSpin;
        int coinsAfter;
        int storeOpenings;
        bool freeSpinAfter;
    };
    for (const Case& c : {Case{70, false, 0, 0, false}, Case{100, true, 100, 0, false}, Case{69, false, 69, 1, false},
                          Case{69, true, 69, 1, true}}) {
        // Assigning a fresh host clears the counters but keeps the address that open() passes to
        // the layer.
        host = RecordingWheelHost();
        UserData::getInstance()->setGoldCount(c.coins);
        // A pending free spin waives the price, not the need to hold 70 coins: with 69 the store
        // opens and the free spin stays pending.
        setBoolSetting("bLoseFreeSpin", c.freeSpin);
        TurntableLayer* layer = open();
        spinFromZero(layer, 0);
        EXPECT_EQ(coins(), c.coinsAfter) << c.coins << " " << c.freeSpin;
        EXPECT_EQ(host.storeOpenings, c.storeOpenings);
        EXPECT_EQ(getBoolSetting("bLoseFreeSpin", 0), c.freeSpinAfter);
        EXPECT_EQ(host.freeSpinResets, c.freeSpin && c.coins >= 70 ? 1 : 0);
        EXPECT_EQ(host.coinRefreshes, c.coins >= 70 ? 1 : 0);
        layer->removeFromParent();
    }
}

TEST_F(TurntableLayerTest, EightEighthsFromZeroStopOnTheColourBubbleAndTheWheelStaysOpen) {
    UserData::getInstance()->setGoldCount(200);
    const int colourBubbles = UserData::getInstance()->getColorBubble();
    TurntableLayer* layer = open();
    spinFromZero(layer, 1932735283);
    // The sector is already settled when the spin starts; the turn that follows only shows it.
    EXPECT_EQ(layer->getSector(), 1);
    EXPECT_FALSE(layer->getSpinButton()->isEnabled());
    EXPECT_FALSE(layer->getCloseButton()->isEnabled());
    // (360 + 540) / 240 is 3.75, so this advances 9.35 seconds, to the wheel at rest with the
    // booster already credited.
    runner.advance((45 * 8 + 540) / 240.0 + 5 + 0.6);  // the turn, the slowing down, the rest
    EXPECT_EQ(std::lround(layer->getWheel()->getRotation()) % 360, 0);
    EXPECT_EQ(UserData::getInstance()->getColorBubble(), colourBubbles + 1);
    runner.advance(5.6);  // the prize is shown, then goes
    EXPECT_TRUE(host.closings.empty());
    EXPECT_EQ(host.toolRefreshes, 1);
    EXPECT_TRUE(layer->getSpinButton()->isEnabled());
    EXPECT_TRUE(layer->getCloseButton()->isEnabled());
    EXPECT_TRUE(layer->getPriceGroup()->isVisible());
    EXPECT_FALSE(layer->getPrizePanel()->isVisible());
}

TEST_F(TurntableLayerTest, OneEighthFromZeroStopsOnABlankAndClosesToPlayOn) {
    UserData::getInstance()->setGoldCount(200);
    TurntableLayer* layer = open();
    spinFromZero(layer, 0);
    EXPECT_EQ(layer->getSector(), 2);
    runner.advance((45 + 540) / 240.0 + 5 + 0.6 + 5.6);
    ASSERT_EQ(host.closings.size(), 0u);  // the closing frames first
    runner.advance(0.4);
    EXPECT_EQ(host.closings, std::vector<bool>{true});
    EXPECT_EQ(host.toolRefreshes, 0);
}

TEST_F(TurntableLayerTest, CloseEndsTheWheelWithoutPlayingOnAndActsOnce) {
    TurntableLayer* layer = open();
    layer->onBtnClose(nullptr, eng::Widget::TouchEventType::ENDED);
    // Both presses come before any time passes, so the second meets a layer that is already
    // closing and must not add another entry to closings.
    layer->onBtnClose(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(0.4);
    EXPECT_EQ(host.closings, std::vector<bool>{false});
}

TEST_F(TurntableLayerTest, TheStoreButtonOpensTheStore) {
    TurntableLayer* layer = open();
    layer->onBtnStore(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(host.storeOpenings, 1);
}

}  // namespace

/*
 * Presses the board boosters' buttons and compares what the bar asks of its listener, and what
 * happens to stock, coins and armed state, with the expected result. The fixture answers level
 * record requests with one fixed dictionary and stores a level number before a test builds its
 * bar. The first two tests work on a bar alone, with a recording listener in the level's place.
 * The later ones build a whole level scene, so that a press or a pre-level choice must travel from
 * the bar through the scene to the board. Those about pre-level effects measure time from the
 * moment the sight comes on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TestPictures.h"

#include "LevelSceneFixture.h"
#include "engine/render/SdlRenderer.h"
#include "RecordingPropLayerListener.h"
#include "engine/ui/Button.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/LevelHelpFile.h"
#include "game/common/UserData.h"
#include "game/level/BoosterKinds.h"

namespace level_test {
namespace {

using Handler = void (PropLayer::*)(eng::Ref*, eng::Widget::TouchEventType);

class PropLayerBoardBoostersTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        LevelHelpFile::Dictionary dictionary{{"remainCount", "25"}, {"star", "10,20,30"}, {"bombFill", "0,0,0,0"}};
        // The lambda holds its own copy of the dictionary because it is called after SetUp has
        // returned. It ignores the name it is given, so whichever record is asked for gets the
        // same content.
        LevelHelpFile::setReader([dictionary](const std::string&) { return std::optional(dictionary); });
        setIntSetting("levelId", 30);
    }
    void TearDown() override {
        // The reader belongs to the class and not to this fixture, so it would stay in place for
        // the next test if it were not taken out here.
        LevelHelpFile::setReader(nullptr);
        LevelSceneFixture::TearDown();
    }
    PropLayer* makeHud() {
        PropLayer* hud = PropLayer::create();
        scene->addChild(hud);
        // The listener is attached after create and addChild, so the recorded calls start with
        // what a test does to the bar.
        hud->setListener(&listener);
        return hud;
    }
    // Sends both halves of a press with a null sender, so it suits only handlers that don't look
    // at which button was touched.
    void tap(PropLayer* hud, Handler handler) {
        (hud->*handler)(nullptr, eng::Widget::TouchEventType::BEGAN);
        (hud->*handler)(nullptr, eng::Widget::TouchEventType::ENDED);
    }
    // Builds the text the listener records for a purchase, the kind's number and then the price.
    // Delete five at 70 coins gives "afterBuy", its enum number and "70".
    static std::string afterBuy(ShowBuyToolType kind, int price) {
        return "afterBuy " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(price);
    }
    RecordingPropLayerListener listener;
};

// One press of a board booster's button from a given state: what the bar asks of the level,
// and what it does to coins and stock.
TEST_F(PropLayerBoardBoostersTest, PressesArmBuyCancelAndRefuse) {
    using P = PropLayer;
    struct Case {
        const char* name;
        int booster;
        int stock, coins;
        std::function<void(PropLayer&)> before;  // the state the press meets
        Handler press;
        std::vector<std::string> calls;
        int stockAfter, coinsAfter;
        // Compared only for the boosters that wait for a shot; see the condition in the loop
        // below.
        bool armedAfter;
    };
    // Sets the flag straight on the bar instead of pressing the button, so the listener has
    // nothing recorded when the press under test arrives.
    auto arm = [](int booster) { return [booster](PropLayer& hud) { hud.toolArmed[static_cast<size_t>(booster)] = true; }; };
    auto nothing = [](PropLayer&) {};
    // A purchase adds one to the stock, and arming takes nothing from it: a bought colour bubble
    // goes from 0 to 1 and stays at 1. Dark powers are used on the press itself, so their stock
    // goes from 0 to 1 and back to 0. A bad boon bought after its use is only stocked, which
    // leaves 1 and no call after the purchase.
    const std::vector<Case> cases = {
        {"colour from stock", P::kColourBubble, 2, 0, nothing, &P::onBtnColorBubbleTouch, {"colour"}, 2, 0, true},
        {"colour cancelled", P::kColourBubble, 2, 0, arm(P::kColourBubble), &P::onBtnColorBubbleTouch, {"resetColour"}, 2, 0,
         false},
        {"colour bought", P::kColourBubble, 0, 500, nothing, &P::onBtnColorBubbleTouch,
         {afterBuy(ShowBuyToolType::ColorBubble, colourBubblePrice(1)), "colour"}, 1, 500, true},
        {"colour short of coins", P::kColourBubble, 0, 10, nothing, &P::onBtnColorBubbleTouch, {"store"}, 0, 10, false},
        {"delete five bought", P::kDeleteFive, 0, 500, nothing, &P::onBtnDeleteFiveTouch,
         {afterBuy(ShowBuyToolType::DeleteFive, 70), "deleteFive"}, 1, 500, true},
        {"delete five cancelled", P::kDeleteFive, 1, 0, arm(P::kDeleteFive), &P::onBtnDeleteFiveTouch,
         {"state 1 off", "cancelMode"}, 1, 0, false},
        {"sparkling while delete five is armed", P::kSparklingBlast, 1, 0, arm(P::kDeleteFive),
         &P::onBtnSparklingBlastTouch, {}, 1, 0, false},
        {"fireball with the parrot armed", P::kFireball, 1, 0, arm(P::kParrot), &P::onBtnFireballTouch, {}, 1, 0, false},
        {"fireball from stock", P::kFireball, 1, 0, nothing, &P::onBtnFireballTouch, {"fireball"}, 1, 0, true},
        {"sparkling short of coins", P::kSparklingBlast, 0, 89, nothing, &P::onBtnSparklingBlastTouch, {"store"}, 0, 89,
         false},
        {"death from stock", P::kDeath, 1, 0, nothing, &P::onBtnDeathTouch, {"death"}, 0, 0, false},
        {"death in a free period still uses one", P::kDeath, 2, 0, [](PropLayer& hud) { hud.freePeriodRunning = true; },
         &P::onBtnDeathTouch, {"death"}, 1, 0, false},
        {"death again in a free period", P::kDeath, 2, 0,
         [](PropLayer& hud) {
             // Both flags matter here. With the used flag alone the press opens the buy layer, as
             // the next row shows; with the free period running as well it does nothing and the
             // stock stays at 2.
             hud.freePeriodRunning = true;
             hud.toolUsed[P::kDeath] = true;
         },
         &P::onBtnDeathTouch, {}, 2, 0, false},
        {"death again", P::kDeath, 1, 0, [](PropLayer& hud) { hud.toolUsed[P::kDeath] = true; }, &P::onBtnDeathTouch,
         {"buyLayer"}, 1, 0, false},
        {"dark powers bought and used", P::kDarkPowers, 0, 300, nothing, &P::onBtnDarkPowersTouch,
         {afterBuy(ShowBuyToolType::DarkPowers, 200), "darkPowers"}, 0, 300, false},
        {"bad boon bought after its use", P::kBadBoon, 0, 300, [](PropLayer& hud) { hud.toolUsed[P::kBadBoon] = true; },
         &P::onBtnBadBoonTouch, {afterBuy(ShowBuyToolType::BadBoon, 200)}, 1, 300, false},
        {"bad boon short of coins", P::kBadBoon, 0, 100, nothing, &P::onBtnBadBoonTouch, {"store"}, 0, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStore();
        // The booster's constant is also its index in this table, which lets one loop set and read
        // the stock of every kind in the rows.
        const BoosterKind& kind = kBoosterKinds[c.booster];
        kind.setStock(c.stock);
        UserData::getInstance()->setGoldCount(c.coins);
        // One listener serves all rows, so what the last row recorded must go before the exact
        // comparison of calls.
        listener.calls.clear();
        listener.buyRequests.clear();
        PropLayer* hud = makeHud();
        c.before(*hud);
        tap(hud, c.press);
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_EQ(kind.stock(), c.stockAfter);
        EXPECT_EQ(UserData::getInstance()->getGoldCount(), c.coinsAfter) << "the level scene takes the price";
        // Bad boon, death and dark powers are left out, so the last value in their rows is not
        // checked.
        if (c.booster != P::kBadBoon && c.booster != P::kDeath && c.booster != P::kDarkPowers) {
            EXPECT_EQ(hud->toolArmed[static_cast<size_t>(c.booster)], c.armedAfter);
        }
        // Calling back() on an empty vector is undefined, so rows that made no buy request skip
        // this.
        if (!listener.buyRequests.empty()) {
            EXPECT_EQ(listener.buyRequests.back().second, 0) << "a used one offers at 0";
        }
        hud->removeFromParent();
    }
}

// The same shot report is sent twice. With nothing armed it leaves the stock at 2; after a press
// has armed the colour bubble it takes one, 2 to 1, and disarms it. The press between them takes
// no stock.
TEST_F(PropLayerBoardBoostersTest, AnArmedBoosterIsUsedUpOnlyByItsShot) {
    UserData::getInstance()->setColorBubble(2);
    PropLayer* hud = makeHud();
    hud->onBoardBoosterFired(BoardBooster::ColourBubble);
    EXPECT_EQ(UserData::getInstance()->getColorBubble(), 2) << "a colour bubble a play-on loaded costs no stock";
    tap(hud, &PropLayer::onBtnColorBubbleTouch);
    ASSERT_TRUE(hud->toolArmed[PropLayer::kColourBubble]);
    hud->onBoardBoosterFired(BoardBooster::ColourBubble);
    EXPECT_EQ(UserData::getInstance()->getColorBubble(), 1);
    EXPECT_FALSE(hud->toolArmed[PropLayer::kColourBubble]);
    EXPECT_FALSE(hud->isBoosterModeArmed());
}

// The bar's presses reach the board through the level scene.
TEST_F(PropLayerBoardBoostersTest, TheLevelScenesBoardTakesTheArmedBoosters) {
    // This level has its own bar and board, joined by the scene, so the fixture's listener plays
    // no part in this test.
    GameScene* level = levelInPlay();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->levelRunning);
    BubbleLayer* board = level->bubbleLayer;
    PropLayer* hud = level->propLayer;
    UserData::getInstance()->setLinearFiveBubbleCount(1);
    hud->onBtnDeleteFiveTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    // The bar and the board each keep a flag for delete five. Both must turn on with the press, or
    // the bar would show a booster that the board does not fire.
    EXPECT_TRUE(board->deleteFiveArmed);
    EXPECT_TRUE(hud->deleteFiveArmed);
    hud->onBtnDeleteFiveTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(board->deleteFiveArmed) << "a second press cancels on the board too";
    EXPECT_TRUE(board->readyBubble->isVisible());
    // Neither arming nor cancelling uses one up, so the stock is still 1.
    EXPECT_EQ(UserData::getInstance()->getLinearFiveBubbleCount(), 1);

    UserData::getInstance()->setDeathCount(1);
    hud->onBtnDeathTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(board->deathUsed);
}

// Sight, extra bubbles and lightning chosen before the level: each effect waits for the one
// before it, on the engine's clock.
TEST_F(PropLayerBoardBoostersTest, ThePreLevelEffectsFollowOneAnother) {
    UserData::getInstance()->setSuperSightCount(1);
    UserData::getInstance()->setPlayAddBubbleCount(1);
    UserData::getInstance()->setLightningCount(1);
    // The stocks and the three keys must be stored before the level is made, because the choices
    // are applied at the end of its intro.
    for (const char* key : {"bUseSight", "bUsePlayAddBubble", "bUseLightning"}) setBoolSetting(key, true);
    GameScene* level = makeLevel();
    ASSERT_NE(level, nullptr);
    PropLayer* hud = level->propLayer;
    BubbleLayer* board = level->bubbleLayer;
    // The end of the level intro applies the choices: from then on the clock counts.
    for (float t = 0; t < 30 && !board->superSightOn; t += 0.02f) runner.advance(0.02f);
    // The loop above gives up after about 30 s, so a sight that never comes on fails here instead
    // of hanging the test. As it moves in steps of 0.02 s, the starting moment is known to within
    // one step.
    ASSERT_TRUE(board->superSightOn);
    // The cast gives null for a missing child and for one of another type, so the next check
    // covers both.
    auto* blocker = dynamic_cast<eng::Button*>(hud->getChildByName("PropLayer/sightBlocker"));
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->isTouchEnabled() && blocker->isSwallowTouches()) << "no touch reaches the board meanwhile";
    EXPECT_TRUE(level->screenMask->isVisible());

    // Counted from the sight coming on, the checks fall at 2.28, 2.48, 6.18, 6.38, 8.18 and 8.38
    // s. Each pair stands on either side of one change: the sight's end at 2.4 s, the strike at
    // 6.3 s and the end of it all at 8.3 s. A changed duration moves every later pair too.
    runner.advance(2.28f);
    EXPECT_NE(hud->getChildByName("PropLayer/sightBlocker"), nullptr);
    EXPECT_FALSE(level->aimLightOn);
    runner.advance(0.2f);  // 2.5 s
    EXPECT_EQ(hud->getChildByName("PropLayer/sightBlocker"), nullptr) << "the sight ends near 2.4 s";
    EXPECT_TRUE(level->aimLightOn);
    EXPECT_TRUE(level->screenMask->isVisible()) << "the mask stays for the effects that follow";

    runner.advance(3.7f);  // 6.2 s
    // The layout may not have been built yet at this point, so null counts as not struck.
    const bool struckEarly = board->lightningLayout && board->lightningLayout->isVisible();
    EXPECT_FALSE(struckEarly);
    runner.advance(0.2f);  // 6.4 s
    ASSERT_NE(board->lightningLayout, nullptr);
    EXPECT_TRUE(board->lightningLayout->isVisible()) << "the lightning strikes at 6.3 s";

    runner.advance(1.8f);  // 8.2 s
    EXPECT_TRUE(hud->effectRunning);
    runner.advance(0.2f);  // 8.4 s
    EXPECT_FALSE(hud->effectRunning);
    EXPECT_FALSE(level->screenMask->isVisible()) << "effect over and mask hidden at 8.3 s";
}

// The pre-level effects mid-way, for people to look at: the sight's icon on its way to the
// cannon, then the lightning striking the board.
TEST_F(PropLayerBoardBoostersTest, ThePreLevelEffectsDrawOffscreen) {
    auto output = eng::SdlRenderer::createOffscreen(720, 1280);
    ASSERT_NE(output, nullptr);
    // The plain pointer is taken before the move, because output is empty once the director has
    // the renderer.
    eng::SdlRenderer* renderer = output.get();
    eng::Director::getInstance()->setRenderer(std::move(output));
    UserData::getInstance()->setSuperSightCount(1);
    UserData::getInstance()->setLightningCount(1);
    for (const char* key : {"bUseSight", "bUseLightning"}) setBoolSetting(key, true);
    GameScene* level = makeLevel();
    ASSERT_NE(level, nullptr);
    for (float t = 0; t < 30 && !level->bubbleLayer->superSightOn; t += 0.02f) runner.advance(0.02f);
    // With no extra bubbles chosen, the lightning follows the sight directly. The first picture is
    // taken 1.2 s in, while the sight still runs, and the second at 1.2 + 3.0 = 4.2 s, just after
    // the strike.
    runner.advance(1.2f);
    // Only the saving is checked; the picture's content is compared with nothing.
    ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), "prelevel_sight.png")));
    runner.advance(3.0f);  // the lightning starts after the sight, at 2 s, and strikes at 4 s
    ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), "prelevel_lightning.png")));
    ASSERT_NE(level->bubbleLayer->lightningLayout, nullptr);
    EXPECT_TRUE(level->bubbleLayer->lightningLayout->isVisible());
}

}  // namespace
}  // namespace level_test

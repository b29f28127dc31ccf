/*
 * Renders dialogs onto an offscreen canvas, saves each picture as a PNG and reads single pixels
 * back from that canvas. A test first writes the user data and settings, adds a fake host to the
 * scene, attaches and shows the dialog there, then advances the runner's clock so that the opening
 * has time to play. save() has to come before expectPainted(), because it steps the frame whose
 * pixels the checks then read. Dialogs reached through getInstance() are shared, so the fixture
 * destroys them before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"

#include "engine/core/LayerColor.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/dialogs/DialogTest.h"

namespace dialogtest {
namespace {

// Each dialog drawn offscreen over a plain sky, written next to the build for people to look
// at; the checks only make sure that the panel and its buttons were painted where they belong.
class DialogPicturesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        auto output = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_NE(output, nullptr);
        // The raw pointer is taken before the move, since output is empty afterwards. The director
        // owns the renderer from the next line on; this member only borrows it.
        renderer = output.get();
        eng::Director::getInstance()->setRenderer(std::move(output));
        // Goes into the scene before a test adds its host, so at equal z order the sky is drawn
        // beneath the dialogs.
        scene->addChild(eng::LayerColor::create(kSky));
    }
    void TearDown() override {
        // The dialogs go first, while the frame and texture caches still exist. The base TearDown
        // calls destroyDialogs() once more, so destroying an instance that is already gone has to
        // work.
        destroyDialogs();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        DialogTest::TearDown();
    }
    void save(const std::string& name) {
        // Draws whatever changed since the last frame. The assertion below returns from this
        // helper only, so after a failed save the test still goes on to its pixel checks.
        runner.stepFrame();
        ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), name)));
    }
    // A widget's middle is painted over the sky.
    void expectPainted(eng::Node* node, const std::string& what) {
        // A null widget fails with its label and leaves the helper before the pointer is used.
        ASSERT_NE(node, nullptr) << what;
        eng::Vec2 middle = node->convertToWorldSpace(
            eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        eng::Color4B pixel = renderer->readCanvasPixel(middle);
        // Fails only when all three channels equal the sky's: 96, 160, 221 already counts as
        // painted. Alpha is not compared.
        EXPECT_FALSE(pixel.r == kSky.r && pixel.g == kSky.g && pixel.b == kSky.b) << what;
    }

    static constexpr eng::Color4B kSky{96, 160, 220, 255};
    eng::SdlRenderer* renderer = nullptr;
};

TEST_F(DialogPicturesTest, LevelStartDialog) {
    UserData::getInstance()->setLevelId(15);
    UserData::getInstance()->setLevelStarCount(2, 15);
    setBoolSetting("bOpenLightning", true);
    FakeMap* map = addHost<FakeMap>();
    GamePlayLayer* dialog = eng::makeRef<GamePlayLayer>();
    map->addChild(dialog, 3);
    dialog->InitActAction();
    dialog->show(false, false);
    runner.advance(1.2);
    save("dialog_level_start.png");
    expectPainted(dialog->getPlayButton(), "play");
    expectPainted(dialog->getCloseButton(), "close");
    expectPainted(dialog->getBoosterButton(PreLevelBooster::Swap), "swap");
}

TEST_F(DialogPicturesTest, LivesDialogAndItsSuccessPanel) {
    UserData::getInstance()->setLivesNum(0);
    UserData::getInstance()->setGoldCount(1000);
    setIntSetting("jackpotLives", 1);
    FakeMap* map = addHost<FakeMap>();
    // FakeMap attaches the shared lives dialog to itself, arms it and shows it, so the test has no
    // attaching of its own to do.
    map->showBuyLivesLayer();
    runner.advance(1);
    save("dialog_lives.png");
    BuyLivesLayer* lives = BuyLivesLayer::getInstance();
    expectPainted(lives->getBuyButton(BuyLivesType::RefillLives), "refill");
    expectPainted(lives->getJackpotButton(), "jackpot life");
    // The success panel opens only if LivesPurchase::buy() answers Bought, which is why the test
    // stores 1000 gold first. With NotEnoughCoins, FakeMap would just count a store opening and
    // the old panel would stay.
    map->btnBuyLive(BuyLivesType::RefillLives);
    runner.advance(1);
    save("dialog_lives_success.png");
    expectPainted(lives->getOkButton(), "ok");
}

TEST_F(DialogPicturesTest, LevelWonScreen) {
    UserData::getInstance()->setScore(2450);
    FakeLevel* level = addHost<FakeLevel>();
    GamePassLayer* pass = GamePassLayer::getInstance();
    pass->InitActAction();
    level->addChild(pass, 2);
    // Won index 30, three stars, 45 seeds and 4 feathers. With three stars the Next button appears
    // after 2.3 seconds, so the 4 seconds below are enough to find it painted.
    pass->show(30, 3, 45, false, 4);
    runner.advance(4);
    save("dialog_level_won.png");
    expectPainted(pass->getNextButton(), "next");
    expectPainted(pass->getStarGroup(2), "middle star");
}

TEST_F(DialogPicturesTest, LevelLostScreen) {
    UserData::getInstance()->setLivesNum(3);
    FakeLevel* level = addHost<FakeLevel>();
    GameLoseLayer* lose = GameLoseLayer::getInstance();
    lose->InitActAction();
    level->addChild(lose, 2);
    lose->show(0);
    runner.advance(1);
    save("dialog_level_lost.png");
    expectPainted(lose->getRetryButton(), "retry");
    expectPainted(lose->getFullHeart(1), "first heart");
}

// The booster purchase popup (packs and the lantern form), its confirmation, and the row of
// the level-start dialog during a free period.
TEST_F(DialogPicturesTest, BoosterPurchasePopupsAndTheRowInAFreePeriod) {
    // Neither global is restored here; the base TearDown sets both back to 0.
    gameType = gameSceneType = 2;
    UserData::getInstance()->setGoldCount(1234);
    FakeMap* host = addHost<FakeMap>();
    BoostersBuyLayer* popup = BoostersBuyLayer::getInstance();
    host->addChild(popup, 2);
    popup->InitActAction();
    popup->show(ShowBuyToolType::DarkPowers, 0);
    runner.advance(1);
    save("dialog_boosters_buy.png");
    // Tags 1 to 3 are the buy buttons of the packs; the lantern form further down has its buy
    // button under tag 0.
    for (int tag : {1, 2, 3}) expectPainted(popup->getBuyButton(tag), "pack " + std::to_string(tag));
    expectPainted(popup->getCoinsButton(), "coins");

    // The same popup instance is armed again before its second show, this time for the lantern
    // form.
    popup->InitActAction();
    popup->show(ShowBuyToolType::YellowLantern, 60);
    runner.advance(1);
    save("dialog_boosters_buy_lantern.png");
    expectPainted(popup->getBuyButton(0), "lantern buy");

    BoostersBuyOkLayer* ok = BoostersBuyOkLayer::getInstance();
    host->addChild(ok, 3);
    ok->InitActAction();
    ok->show(ShowBuyToolType::YellowLantern, 0);
    ok->show(ShowBuyToolType::BadBoon, 1);
    runner.advance(1);
    save("dialog_boosters_buy_ok.png");
    expectPainted(ok->getOkButton(), "ok");
    // Both popups leave the host so that they don't cover the level-start dialog in the last
    // picture.
    popup->removeFromParent();
    ok->removeFromParent();

    gameType = gameSceneType = 1;
    UserData::getInstance()->setLevelId(20);  // a level that offers the super swap
    setBoolSetting("bOpenLightning", true);
    UserData::getInstance()->setUsedToolFreeTimeType(3);
    // The period starts at the current second, so it is still running when the dialog is built and
    // its free badge can show.
    UserData::getInstance()->setUsedToolFreeOldTime(getTimeStampSeconds());
    GamePlayLayer* dialog = eng::makeRef<GamePlayLayer>();
    host->addChild(dialog, 3);
    dialog->InitActAction();
    dialog->show(false, false);
    runner.advance(1.2);
    save("dialog_level_start_free_period.png");
    EXPECT_TRUE(dialog->getFreeBadge(PreLevelBooster::Swap)->isVisible());
    UserData::getInstance()->setUsedToolFreeTimeType(0);
}

// Level 11 won with the piggy bank open: the unlock popup over the won screen, then the bank
// filling as the star gold lands.
TEST_F(DialogPicturesTest, LevelElevenUnlockPopupAndTheBankFilling) {
    videoReady();
    setBoolSetting("biggyBankOpen", true);
    setIntSetting("collectGoldPos", 0);
    UserData::getInstance()->setBiggyBankGoldNum(120);
    FakeLevel* level = addHost<FakeLevel>();
    GamePassLayer* pass = GamePassLayer::getInstance();
    pass->InitActAction();
    pass->setHostScene(level);
    level->addChild(pass, 2);
    pass->show(10, 3, 40, false, 3);
    runner.advance(1.9);
    save("dialog_won_unlock.png");
    expectPainted(pass->getUnlockOkButton(), "unlock ok");
    expectPainted(pass->getUnlockVideoButton(), "unlock video");
    // With the popup gone, the won screen is visible for the two bank pictures, taken 0.3 and 1.8
    // seconds from here.
    pass->removeBoostersUnlockedLayer();
    runner.advance(0.3);  // the second coin on its way
    save("dialog_won_bank_filling.png");
    runner.advance(1.5);
    save("dialog_won_bank_full.png");
    // The bank was stored with 120 and ends at 190, so this win puts in 70.
    EXPECT_EQ(pass->getBankCoins(), 190);
}

}  // namespace
}  // namespace dialogtest

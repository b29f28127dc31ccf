#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"

#include "engine/core/LayerColor.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/common/Settings.h"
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
        renderer = output.get();
        eng::Director::getInstance()->setRenderer(std::move(output));
        scene->addChild(eng::LayerColor::create(kSky));
    }
    void TearDown() override {
        destroyDialogs();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        DialogTest::TearDown();
    }
    void save(const std::string& name) {
        runner.stepFrame();
        ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), name)));
    }
    // A widget's middle is painted over the sky.
    void expectPainted(eng::Node* node, const std::string& what) {
        ASSERT_NE(node, nullptr) << what;
        eng::Vec2 middle = node->convertToWorldSpace(
            eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        eng::Color4B pixel = renderer->readCanvasPixel(middle);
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
    map->showBuyLivesLayer();
    runner.advance(1);
    save("dialog_lives.png");
    BuyLivesLayer* lives = BuyLivesLayer::getInstance();
    expectPainted(lives->getBuyButton(BuyLivesType::RefillLives), "refill");
    expectPainted(lives->getJackpotButton(), "jackpot life");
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

}  // namespace
}  // namespace dialogtest

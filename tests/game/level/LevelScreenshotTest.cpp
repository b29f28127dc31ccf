/*
 * Draws two level scenes into an offscreen 720 by 1280 renderer and saves each as a PNG. Each test
 * installs the renderer before making the level, brings play to a chosen state, checks a few HUD
 * values and then saves the picture. The images are not compared with anything: only the HUD
 * checks and a successful save decide the result.
 */
#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"

#include "LevelSceneFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/TextAtlas.h"
#include "game/board/BubbleLayer.h"
#include "game/common/UserData.h"

namespace level_test {
namespace {

class LevelScreenshotTest : public LevelSceneFixture {};

// A picture of level 1 in play for people to look at: board, HUD, cannon, shots and score.
TEST_F(LevelScreenshotTest, LevelOneInPlayDrawsOffscreen) {
    auto output = eng::SdlRenderer::createOffscreen(720, 1280);
    ASSERT_NE(output, nullptr);
    eng::SdlRenderer* renderer = output.get();
    // The director takes over the renderer here and output is left empty, so the raw pointer taken
    // before the move is what savePng uses later.
    eng::Director::getInstance()->setRenderer(std::move(output));
    GameScene* level = makeLevel();
    ASSERT_NE(level, nullptr);
    startPlay(level);
    ASSERT_TRUE(level->levelRunning);
    level->onScoreChanged(4200, false);
    level->onShowScorePanel(60, 0, eng::Vec2(420, 900), false, false, 3, false);
    runner.advance(2);
    // The label must show the total plus the new panel's points, padded to five digits: 4200 + 60
    // = 4260, shown as 04260.
    EXPECT_EQ(level->propLayer->scoreLabel->getString(), "04260");
    EXPECT_TRUE(level->propLayer->starIcons[0]->isVisible());
    EXPECT_TRUE(level->propLayer->shotsPanel->isVisible());
    // This panel and the touch come after the checks so that both are still active 0.4 seconds
    // later. The finger is lifted only once the picture is saved.
    level->onShowScorePanel(120, 0, eng::Vec2(300, 900), false, false, 4, false);
    runner.touchDown(eng::Vec2(250, 700));
    runner.touchMove(eng::Vec2(240, 720));
    runner.advance(0.4f);
    ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), "level1_in_play.png")));
    runner.touchUp(eng::Vec2(240, 720));
}

// The booster bar as a player meets it later on: five boosters in their slots and two full
// lanterns glowing beside the cannon.
TEST_F(LevelScreenshotTest, TheBoosterBarWithFiveBoostersAndTwoFullLanternsDrawsOffscreen) {
    auto output = eng::SdlRenderer::createOffscreen(720, 1280);
    ASSERT_NE(output, nullptr);
    eng::SdlRenderer* renderer = output.get();
    eng::Director::getInstance()->setRenderer(std::move(output));
    setIntSetting("levelId", 30);
    UserData::getInstance()->setMaxLevelId(40);
    UserData::getInstance()->setParrotCount(2);
    UserData::getInstance()->setFireballBubbleCount(3);
    // The settings, counts and level id are stored before makeLevel, because the scene is built
    // for the stored level.
    for (const char* key : {"bOpenDeleteFiveBubble", "bOpenSparklingBlast", "bOpenFireball", "bBtnParrotShow"}) {
        setBoolSetting(key, true);
    }
    GameScene* level = makeLevel();
    ASSERT_NE(level, nullptr);
    startPlay(level);
    ASSERT_TRUE(level->levelRunning);
    PropLayer* hud = level->propLayer;
    int shown = 0;
    for (bool on : hud->toolShown) shown += on ? 1 : 0;
    EXPECT_GE(shown, 4);
    // Both fills are set to full before ToolLanternLoadingBar runs. The lanterns are checked as
    // ready 2.5 seconds later.
    for (int lantern : {PropLayer::kRed, PropLayer::kBlue}) {
        hud->bombFill[static_cast<size_t>(lantern)] = 1;
    }
    hud->ToolLanternLoadingBar(2, false);
    hud->ToolLanternLoadingBar(1, false);
    runner.advance(2.5f);
    EXPECT_TRUE(hud->lanterns[PropLayer::kRed].lanternReady);
    EXPECT_TRUE(hud->lanterns[PropLayer::kBlue].lanternReady);
    EXPECT_TRUE(hud->lanternGlow->isVisible());
    ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), "booster_bar.png")));
}

}  // namespace
}  // namespace level_test

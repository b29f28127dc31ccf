#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/TextAtlas.h"
#include "game/board/BubbleLayer.h"

namespace level_test {
namespace {

class LevelScreenshotTest : public LevelSceneFixture {};

// A picture of level 1 in play for people to look at: board, HUD, cannon, shots and score.
TEST_F(LevelScreenshotTest, LevelOneInPlayDrawsOffscreen) {
    auto output = eng::SdlRenderer::createOffscreen(720, 1280);
    ASSERT_NE(output, nullptr);
    eng::SdlRenderer* renderer = output.get();
    eng::Director::getInstance()->setRenderer(std::move(output));
    GameScene* level = makeLevel();
    ASSERT_NE(level, nullptr);
    startPlay(level);
    ASSERT_TRUE(level->levelRunning);
    level->onScoreChanged(1250, false);
    runner.advance(2);
    EXPECT_EQ(level->propLayer->scoreLabel->getString(), "01250");
    EXPECT_TRUE(level->propLayer->shotsPanel->isVisible());
    ASSERT_TRUE(renderer->savePng(QUILLON_BINARY_DIR "/level1_in_play.png"));
}

}  // namespace
}  // namespace level_test

#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "engine/ui/LoadingBar.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"

namespace level_test {
namespace {

class GameSceneLanternFiringTest : public LevelSceneFixture {};

TEST_F(GameSceneLanternFiringTest, AFullLanternFiredInTheLevelIsLoadedIntoTheCannonOnce) {
    setIntSetting("levelId", 30);
    GameScene* level = makeLevel();
    ASSERT_NE(level, nullptr);
    startPlay(level);
    ASSERT_TRUE(level->levelRunning);
    PropLayer* hud = level->propLayer;
    BubbleLayer* board = level->bubbleLayer;
    hud->bombFill[PropLayer::kYellow] = 1;
    hud->ToolLanternLoadingBar(3, false);
    runner.advance(2.0f);  // the level loop moves the bar
    ASSERT_TRUE(hud->lanterns[PropLayer::kYellow].lanternReady);
    level->applyBoughtBooster(ShowBuyToolType::YellowLantern, 3);
    runner.advance(1.0f);
    EXPECT_FALSE(board->yellowLanternLoaded) << "loaded before the lantern reached the cannon";
    runner.advance(0.6f);
    EXPECT_TRUE(board->yellowLanternLoaded);
    EXPECT_EQ(board->readyBubble->getType(), 108);
    EXPECT_TRUE(hud->lanternInUse);
    level->applyBoughtBooster(ShowBuyToolType::YellowLantern, 3);  // a second one is refused
    runner.advance(1.6f);
    EXPECT_EQ(board->getLanternCount(), 1);
}

}  // namespace
}  // namespace level_test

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

// A lantern fired right after a shot has landed: the board takes no touch before the lantern is
// in the cannon (1.4 s after the press) nor before that shot's effect has run, and then takes
// the lantern shot.
struct RunningShot {
    const char* what;
    void (*load)(GameScene*);  // what the shot carries
    double earliest, latest;   // seconds from the press until the board takes a shot again
};

TEST_F(GameSceneLanternFiringTest, ALanternFiredDuringAShotLeavesTheTouchUntilBothAreDone) {
    const RunningShot cases[] = {
        {"a plain shot, over before the lantern arrives", [](GameScene*) {}, 1.4, 1.5 + 0.05},
        {"the parrot's four lanterns, whose effect runs 4.1 s", [](GameScene* s) { s->onParrotButton(); }, 4.1, 6},
    };
    for (const RunningShot& k : cases) {
        setIntSetting("levelId", 30);
        GameScene* level = levelInPlay();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->levelRunning) << k.what;
        BubbleLayer* board = level->bubbleLayer;
        ASSERT_TRUE(waitForShot(board)) << k.what;
        k.load(level);
        Bubble* shot = board->readyBubble;
        shootStraightUp();
        ASSERT_TRUE(board->shotFlying) << k.what;
        ASSERT_TRUE(waitForLanding(board, shot)) << k.what << ": the shot never landed";
        level->applyBoughtBooster(ShowBuyToolType::GreenLantern, 3);
        double t = 0;
        for (; t < 10 && !board->isReadyForShot(); t += 1.0 / 60) runner.stepFrame();
        EXPECT_GE(t, k.earliest - 0.05) << k.what;
        EXPECT_LE(t, k.latest) << k.what;
        EXPECT_TRUE(board->greenLanternLoaded) << k.what << ": the next shot is the lantern's";
        level->removeFromParentAndCleanup(true);
        runner.stepFrame();
    }
}

}  // namespace
}  // namespace level_test

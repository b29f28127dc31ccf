/*
 * Calls the level's lantern button methods in running play and checks what reaches the board: the
 * type of the ready bubble, the number of lanterns and the flag for a used lantern button. Every
 * row gets its own level, since the flag and the loaded lanterns would otherwise carry over to the
 * next row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LevelSceneFixture.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"

namespace level_test {
namespace {

class GameSceneLanternRelayTest : public LevelSceneFixture {};

struct LanternRelay {
    const char* button;
    std::function<void(GameScene*)> press;
    BubbleType kind;
    int lanterns;
    bool buttonUsed;
};

TEST_F(GameSceneLanternRelayTest, EachLanternButtonLoadsItsLanternOnTheBoard) {
    // Bomb loads the same type as red, 106, but leaves the button flag off. Parrot also leaves it
    // off and ends with type 109 and four lanterns instead of one.
    const LanternRelay relays[] = {
        {"red", [](GameScene* s) { s->onRedLanternButton(); }, 106, 1, true},
        {"green", [](GameScene* s) { s->onGreenLanternButton(); }, 107, 1, true},
        {"yellow", [](GameScene* s) { s->onYellowLanternButton(); }, 108, 1, true},
        {"blue", [](GameScene* s) { s->onBlueLanternButton(); }, 109, 1, true},
        {"bomb", [](GameScene* s) { s->onBombButton(); }, 106, 1, false},
        {"parrot", [](GameScene* s) { s->onParrotButton(); }, 109, 4, false},
    };
    for (const LanternRelay& relay : relays) {
        GameScene* level = makeLevel();
        ASSERT_NE(level, nullptr);
        startPlay(level);
        ASSERT_TRUE(level->levelRunning) << relay.button;
        BubbleLayer* board = level->bubbleLayer;
        ASSERT_NE(board, nullptr);
        // No time is advanced after the press, so the lantern has to be loaded within the call.
        relay.press(level);
        EXPECT_EQ(board->readyBubble->getType(), relay.kind) << relay.button;
        EXPECT_EQ(board->getLanternCount(), relay.lanterns) << relay.button;
        EXPECT_EQ(board->lanternButtonUsed, relay.buttonUsed) << relay.button;
        level->removeFromParentAndCleanup(true);
        runner.stepFrame();
    }
}

}  // namespace
}  // namespace level_test

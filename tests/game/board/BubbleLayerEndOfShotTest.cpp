#include <gtest/gtest.h>

#include <algorithm>

#include "PlayFixture.h"

using playtest::PlayFixture;

namespace {
// A full top row with the target in it and room below.
LevelFixture openLevel() {
    return LevelFixture().parity(true).targets(1).rows({"1 2 3 4 1 2+52 3 4 1 2 3 4", ". . . . . . . . . . . ."});
}
}  // namespace

class BubbleLayerEndOfShotTest : public PlayFixture {};

// The bar takes a booster as soon as a shot has landed, while the shot's end is still running:
// that end must not disarm it, or the bar would hold an armed booster the board has dropped.
TEST_F(BubbleLayerEndOfShotTest, AnAimedBoosterArmedWhileAShotEndsStaysArmedForTheNextShot) {
    struct Case {
        const char* name;
        void (*arm)(BubbleLayer&);
        bool& (*armed)(BubbleLayer&);
        GridCell& (*target)(BubbleLayer&);
        BoardBooster booster;
    };
    const Case cases[] = {
        {"delete five", [](BubbleLayer& b) { b.onBtnDeleteFive(); },
         [](BubbleLayer& b) -> bool& { return b.deleteFiveArmed; },
         [](BubbleLayer& b) -> GridCell& { return b.deleteFiveTarget; }, BoardBooster::DeleteFive},
        {"sparkling blast", [](BubbleLayer& b) { b.onBtnSparklingBlast(); },
         [](BubbleLayer& b) -> bool& { return b.sparklingBlastArmed; },
         [](BubbleLayer& b) -> GridCell& { return b.sparklingBlastTarget; }, BoardBooster::SparklingBlast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(openLevel(), 0, 10);
        shootInto({1, 8}, 3);
        ASSERT_LT(board->shotsFinished, board->shotsFired) << "the shot's end is still running";
        c.arm(*board);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(c.armed(*board));
        EXPECT_FALSE(board->readyBubble->isVisible()) << "the cannon bubble stays hidden under the armed booster";

        // The booster's own shot is the one whose end disarms it.
        ASSERT_TRUE(waitUntilReady());
        c.target(*board) = GridCell{0, 5};
        const auto firedBefore = std::count(levelScene->fired.begin(), levelScene->fired.end(), c.booster);
        board->onTouch(pointAt(0));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(c.armed(*board));
        EXPECT_EQ(std::count(levelScene->fired.begin(), levelScene->fired.end(), c.booster), firedBefore + 1);
    }
}

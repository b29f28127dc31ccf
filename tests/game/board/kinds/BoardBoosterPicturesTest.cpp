/*
 * Starts each board booster on the same small board, runs its show to a chosen moment and saves a
 * picture for people to look at. The checks beside the pictures are loose ones, on visible nodes,
 * flags and pixel brightness, so they confirm that a show is running but not how it looks. Every
 * test builds its own board first, and holdAim has to follow the booster's button, because the aim
 * is drawn for whatever is armed.
 */
#include <gtest/gtest.h>

#include "BoardPicturesFixture.h"

namespace {
// Each full row repeats 1 to 4 and starts one colour later than the row above, so no two
// neighbours in a row match. The fifth row is empty and gives the aim a free cell.
const std::vector<std::string> kBoard = {
    "1 2 3 4 1 2 3 4 1 2 3 4+52", "2 3 4 1 2 3 4 1 2 3 4 1", "3 4 1 2 3 4 1 2 3 4 1 2",
    "4 1 2 3 4 1 2 3 4 1 2 3",    ". . . . . . . . . . . .",
};
}  // namespace

// The board boosters drawn offscreen as the player sees them.
class BoardBoosterPicturesTest : public BoardPicturesFixture {
protected:
    // A frame is stepped before saving so that the picture includes everything changed since the
    // last one.
    void show(const std::string& name) {
        runner.stepFrame();
        save(name);
    }
    // The aim toward a free cell of row 4, as a finger held on the board draws it.
    void holdAim() {
        eng::Vec2 point;
        // A fatal check ends only this helper. If no aim reaches (4, 7), the calling test goes on
        // without one.
        ASSERT_TRUE(aimInto({4, 7}, point));
        aimAt(point);
    }

    eng::SdlRenderer* renderer = nullptr;
};

TEST_F(BoardBoosterPicturesTest, TheArmedColourBubbleGlowsInTheCannon) {
    buildRows(kBoard);
    board->onBtnColorBubble();
    runner.advance(0.4f);
    holdAim();
    show("booster_colour_armed.png");
    EXPECT_GT(brightness(ShotConstants::kCannon), 90) << "the rainbow bubble sits in the cannon";
}

TEST_F(BoardBoosterPicturesTest, AimingDeleteFiveAndTheSparklingBlastMarksTheirCells) {
    for (bool sparkling : {false, true}) {
        buildRows(kBoard);
        if (sparkling) board->onBtnSparklingBlast();
        else board->onBtnDeleteFive();
        runner.advance(0.3f);
        holdAim();
        show(sparkling ? "booster_sparkling_aim.png" : "booster_delete_five_aim.png");
        int rings = 0;
        if (sparkling) {
            // Each visible ring adds 1, since a true bool counts as 1 in the sum.
            for (eng::Sprite* ring : board->sparklingRings) rings += ring->isVisible();
        } else {
            for (eng::Sprite* ring : board->deleteFiveRings) rings += ring->isVisible();
        }
        EXPECT_GE(rings, sparkling ? 5 : 4);
        EXPECT_FALSE(board->readyBubble->isVisible()) << "no bubble leaves the cannon";
        board->removeFromParent();  // the next picture shows its own board alone
    }
}

TEST_F(BoardBoosterPicturesTest, AFireballInFlightBurnsThroughTheBoard) {
    buildRows(kBoard);
    board->onFireballBubble();
    board->onTouch(pointAt(8));
    runner.advance(0.45f);
    show("booster_fireball_flight.png");
    // At 0.45 s the fireball may still be in the air or may just have finished, so either state is
    // accepted.
    EXPECT_TRUE(board->shotFlying || board->fireballDone);
    runner.advance(0.3f);
    show("booster_fireball_after.png");
}

TEST_F(BoardBoosterPicturesTest, TheLightningAndAddShotsShowsPlayOverTheBoard) {
    buildRows(kBoard);
    board->strikeRandomBubbles();
    runner.advance(0.6f);
    show("booster_lightning.png");
    ASSERT_NE(board->lightningLayout, nullptr);
    EXPECT_TRUE(board->lightningLayout->isVisible());
    // The lightning has to be over before the next booster is pressed.
    ASSERT_TRUE(waitUntilReady(6));
    board->onBtnEnergyBubble(1);
    runner.advance(1.1f);
    show("booster_add_shots.png");
    runner.advance(1.2f);
    show("booster_add_shots_colour.png");
    // By now 2.3 s have passed since the button, and the bubble in the cannon has become the
    // colour bubble.
    EXPECT_EQ(board->readyBubble->getType(), BubbleKinds::kColourBubble);
}

/*
 * Draws a board crowded with special kinds, sets off a red blast in its middle and saves pictures
 * before, during and after it. The blast is called directly on a landed lantern, and the last
 * checks compare the grid, the drawn cells and the flags left by the chain of reactions.
 */
#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"

#include <cstdlib>
#include <filesystem>

#include "BoardPicturesFixture.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {
// Every special kind of the board within two cells of (3, 5), where a red lantern lands.
const std::vector<std::string> kEveryKind = {
    "1 2 3 4 1 2 3 4 1 2 3 4",
    "2 3 13 14 65 66 67 3 2 1 4 1",
    "3 1+133 2+124 3+63 64 1 68 69 4 1 2 3",
    "4 2+15 1+16 6 7 . 8 9 3 2 1 4",
    "1 36/2 17/3 20/1 17/4 39/2 4+131 4+132 2 3 1 2",
    "2 3 14 14 1 2 3 4 1 2 3 4",
};
}  // namespace

using KindBoardPicturesTest = BoardPicturesFixture;

TEST_F(KindBoardPicturesTest, EveryKindDrawsBeforeARedBlastAndItsRingIsClearedAfter) {
    buildRows(kEveryKind);
    // The text rows hold no glass, so the plain bubble at (5, 4) is turned into it before the
    // first picture.
    board->changeToGlassBubble(nullptr, CellActionData::make(5, 4));
    runner.advance(2);
    save("specials_before.png");
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 8; ++column) {
            // Board lanterns and the cloud show their sparse idle frames instead of a body.
            Bubble* b = at(row, column);
            // Empty cells are skipped too, such as (3, 5), which waits for the lantern.
            if (b && !BubbleKinds::isBoardLantern(b->getType()) && b->getType() != BubbleKinds::kCloud) {
                EXPECT_TRUE(painted(row, column)) << row << "," << column;
            }
        }
    }
    // Taken before the blast, so that its opened state can be read whatever its cell holds later.
    Bubble* bag = at(2, 6);
    land(3, 5, 106);
    board->bubbleBlast(3, 5, false, 0.2f, "SuperBubble_Fire", 7, 0.05f, true);
    runner.advance(0.3);
    save("specials_blast_0.3.png");
    runner.advance(0.5);
    save("specials_blast_0.8.png");
    runner.advance(4);
    save("specials_after.png");
    // Checked in the grid and in the drawing, since a bubble can leave its cell while its sprite
    // still shows.
    EXPECT_EQ(at(2, 5), nullptr) << "a plain bubble of the ring";
    EXPECT_FALSE(painted(2, 5));
    EXPECT_EQ(at(3, 4), nullptr) << "the board lanterns of the ring fired";
    EXPECT_EQ(at(3, 6), nullptr);
    EXPECT_TRUE(bag->getGiftBag()) << "the bag of the ring opened";
    EXPECT_TRUE(board->deathBubbleHit) << "a death bubble went off";
}

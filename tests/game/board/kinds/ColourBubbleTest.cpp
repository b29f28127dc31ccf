/*
 * Puts the colour bubble booster through a real board built from text rows: arming and disarming
 * it, which cells a landed one empties, and how the delays grow with distance. Most landing tests
 * skip the cannon: landColourBubble drops the bubble into a cell and calls bubbleColor, the cells
 * are read back at once, and runner.advance then plays the bursts. One test goes the whole way
 * from the button through the shot to the settled board. The remaining tests look at the matching
 * of neighbours and at the aim line, which depends on the sight booster and on the kind in the
 * cannon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "KindsFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

namespace {

// The colour bubble: arming it, and what it takes where it lands.
class ColourBubbleTest : public KindsFixture {
protected:
    // Arms the booster and lands the colour bubble in the cell, then resolves it.
    void landColourBubble(int row, int column) {
        land(row, column, BubbleKinds::kColourBubble);
        // The flag is true for an unshifted row and false for a shifted one. It has to follow the
        // row, because the two kinds of row touch different columns above and below.
        board->bubbleColor(row, column, !board->isShiftedRow(row));
    }
    bool visible(int row, int column) const { return at(row, column) && at(row, column)->isVisible(); }
};

TEST_F(ColourBubbleTest, ArmingIsRefusedAfterALanternButtonAndLeavingGivesTheKindBack) {
    buildRows({"1 2 3 4 1 2 3 4 1 2 3 4+52"});
    board->setReadyBubbleType(3);
    // The flag is set by hand, so the refusal is tested without pressing a lantern. A refused
    // press must leave both the mode and the kind 3 in the cannon as they were.
    board->lanternButtonUsed = true;
    board->onBtnColorBubble();
    EXPECT_FALSE(board->colourModeOn) << "a lantern pressed since the last shot keeps the cannon";
    EXPECT_EQ(board->readyBubble->getType(), 3);

    board->lanternButtonUsed = false;
    board->onBtnColorBubble();
    EXPECT_TRUE(board->colourModeOn);
    EXPECT_EQ(board->readyBubble->getType(), BubbleKinds::kColourBubble);
    EXPECT_EQ(board->savedReadyType, 3);
    EXPECT_FALSE(board->colourBubbleEveryShot) << "only one level loads it for every shot";
    // The reset copies the saved kind back, so the cannon goes 3, colour bubble, 3. The listener
    // is not cleared in this test, so the single colourCode call also shows that arming does not
    // send one.
    board->resetColorState();
    EXPECT_FALSE(board->colourModeOn);
    EXPECT_EQ(board->readyBubble->getType(), 3);
    EXPECT_EQ(listener.count("colourCode"), 1) << "the bar is told the mode ended";
}

TEST_F(ColourBubbleTest, OnTheEveryShotLevelTheModeSurvivesItsReset) {
    // The second argument is the level, and 11 is the one that loads the colour bubble for every
    // shot. There resetColorState must not switch the mode off.
    buildRows({"1 2 3 4 1 2 3 4 1 2 3 4+52"}, 11);
    board->onBtnColorBubble();
    EXPECT_TRUE(board->colourBubbleEveryShot);
    board->resetColorState();
    EXPECT_TRUE(board->colourModeOn);
}

// Row 1 (shifted) of a parity-true board: the cell (1, 4) touches (0, 4), (0, 5), (1, 3) and
// (1, 5), each of its own colour.
const std::vector<std::string> kFourGroups = {"1 1 1 1 1 2 2 2 2 3 3 3+52", "3 3 3 3 . 4 4 . . . . .",
                                              ". . . . . . . . . . . ."};

TEST_F(ColourBubbleTest, EveryColourAroundTheLandingGoesWithItsGroup) {
    buildRows(kFourGroups);
    // (0, 4) leads to the 1s in columns 0 to 4, (0, 5) to the 2s in 5 to 8, (1, 3) to the 3s in 0
    // to 3 of row 1, and (1, 5) to the two 4s. The 3s in columns 9 to 11 of row 0 share a colour
    // with a taken group but are not joined to it, so they stay.
    landColourBubble(1, 4);
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(at(0, c), nullptr) << "the reds and blues of row 0: " << c;
    for (int c : {0, 1, 2, 3, 5, 6}) EXPECT_EQ(at(1, c), nullptr) << "the yellows and greens of row 1: " << c;
    EXPECT_EQ(at(1, 4), nullptr) << "the colour bubble goes too";
    for (int c = 9; c <= 11; ++c) EXPECT_NE(at(0, c), nullptr) << "a group it does not touch stays: " << c;
    // The farthest bubbles taken, (0, 0) and (0, 8), are sqrt(1 + 16) cells away.
    EXPECT_NEAR(postShotWait, 0.05f * std::sqrt(17.0f), 1e-4);
}

// A taken bubble bursts (12 frames of 0.02 s) after its own delay and then hides.
TEST_F(ColourBubbleTest, EachBubbleGoesAtATwentiethOfASecondPerCell) {
    buildRows(kFourGroups);
    // Both pointers are fetched before the landing, because the cells are emptied at once while
    // the bubbles themselves stay on screen until their burst ends.
    Bubble* near = at(0, 4);  // one cell away
    Bubble* far = at(0, 0);   // sqrt(17) cells away
    const float burst = 12 * 0.02f;
    landColourBubble(1, 4);
    // The near bubble is due to hide at 0.05 + 0.24 = 0.29 s. This stops at 0.26 s, and the next
    // step goes to 0.32 s, just past it.
    runner.advance(0.05f + burst - 0.03f);
    EXPECT_TRUE(near->isVisible());
    runner.advance(0.06f);
    EXPECT_FALSE(near->isVisible());
    EXPECT_TRUE(far->isVisible());
    // The clock now stands near 0.50 s, while the far bubble is due at about 0.206 + 0.24 = 0.446
    // s. At the check before, 0.32 s, it was still waiting or bursting.
    runner.advance(0.05f * std::sqrt(17.0f) - 0.05f + 0.02f);
    EXPECT_FALSE(far->isVisible());
}

TEST_F(ColourBubbleTest, BesideADeathBubbleTheDeathGroupGoesTheLevelIsLostAndSmokeStays) {
    buildRows({"1 1 14 14 14 2 2 2 3 3 3 3+52", ". . . . . . . . . . . .", ". . . . . . . . . . . ."});
    // (1, 2) lies in a shifted row and touches (0, 2) and (0, 3). The third death bubble, (0, 4),
    // is out of its reach and goes only because it belongs to their group.
    landColourBubble(1, 2);
    EXPECT_TRUE(board->deathBubbleHit);
    for (int c : {2, 3, 4}) EXPECT_EQ(at(0, c), nullptr) << "the whole death group bursts: " << c;
    EXPECT_EQ(at(1, 2), nullptr) << "the colour bubble goes too";
    EXPECT_FALSE(board->smokeParticles.empty()) << "smoke marks where death went off";
}

// Column 0 of an unshifted row has no cells to its left, column 11 of a shifted row none to
// its right: the neighbours it takes are the ones inside the grid.
TEST_F(ColourBubbleTest, TheGridEdgesBoundTheNeighbours) {
    struct Case {
        GridCell landing, taken, kept;
    };
    // In the first case the upper pair of (2, 0) would be columns -1 and 0, so only (1, 0) is
    // taken. In the second the pair of (3, 11) would be columns 11 and 12, so only (2, 11) is. The
    // kept cell is the next one inward and shows that the missing neighbour is not replaced by
    // another.
    for (const Case& c : {Case{{2, 0}, {1, 0}, {1, 1}}, Case{{3, 11}, {2, 11}, {2, 10}}}) {
        SCOPED_TRACE(c.landing.column);
        // The board is built anew for each case because a landing empties cells. Taken and kept
        // cells have different colours, so the kept one cannot go as part of the taken group.
        buildRows({"4 4 4 4 4 4 4 4 4 4 4 4+52", "1 2 3 1 2 3 1 2 3 1 2 3", ". . . . . . . . . . 2 1"});
        landColourBubble(c.landing.row, c.landing.column);
        EXPECT_EQ(at(c.taken.row, c.taken.column), nullptr);
        EXPECT_NE(at(c.kept.row, c.kept.column), nullptr);
    }
}

TEST_F(ColourBubbleTest, TheLastRowHasNoLowerNeighbours) {
    buildRows({"1 2 3 4 1 2 3 4 1 2 3 4+52"});
    // Setting the row count by hand brings the bottom of the grid into play without writing out
    // all the rows above it. The landing at row 149 must then not look for neighbours in row 150.
    board->rowCount = BubbleLayer::kRows - 1;
    land(148, 5, 2);
    landColourBubble(149, 5);  // its upper pair holds the red of (148, 5)
    EXPECT_EQ(at(148, 5), nullptr);
    EXPECT_EQ(at(149, 5), nullptr);
}

TEST_F(ColourBubbleTest, ColoursChargeTheirLanternOnlyWhileItsBarCollects) {
    for (float fill : {0.0f, 0.25f}) {
        SCOPED_TRACE(fill);
        buildRows({"1 1 2 2 3 3 4 4 1 2 3 4+52", ". . . . . . . . . . . ."});
        // Clearing the calls drops whatever the build reported and what the previous pass left, so
        // the counts belong to this landing alone.
        listener.calls.clear();
        board->bombFill.fill(0);
        board->bombFill[0] = fill;  // the red lantern's bar
        landColourBubble(1, 2);     // beside the reds of (0, 2), (0, 3)
        // With the bar at 0.25 each of the two reds sends its own toLanternBar, and the bar itself
        // is reported once for both. With the bar at 0 neither call is made, although the same
        // reds are taken.
        EXPECT_EQ(listener.count("toLanternBar"), fill > 0 ? 2 : 0);
        EXPECT_EQ(listener.count("lanternBar"), fill > 0 ? 1 : 0);
    }
}

TEST_F(ColourBubbleTest, AGiftBagBesideATakenBubbleOpensStaysAndAddsTime) {
    buildRows({"1 1 66 . . . . . . . . 4+52", "2 2 . . . . . . . . . .", ". . . . . . . . . . . ."});
    // The bag is two rows above the landing, so it is reached only through a taken bubble: (1, 1)
    // is in a shifted row and touches (0, 1) and (0, 2).
    landColourBubble(2, 1);  // beside the blues (1, 0), (1, 1), which touch the bag at (0, 2)
    ASSERT_NE(at(0, 2), nullptr) << "the bag stays in its cell";
    EXPECT_TRUE(board->giftBagHit);
    EXPECT_TRUE(board->endOfShotScheduled) << "the bag's wait starts the end of the shot";
    // The blues are less than two cells away and would ask for under 0.1 s, so a wait above 2.3 s
    // comes from the bag.
    EXPECT_GT(postShotWait, 2.3f);
}

// The whole road: the bar arms it, the shot leaves the cannon and uses one up.
TEST_F(ColourBubbleTest, AShotUsesOneUpAndTheCannonGetsItsColourBack) {
    buildRows({"1 1 2 2 3 3 4 4 1 2 3 4+52", ". . . . . . . . . . . ."});
    // The kind is set before arming, since arming is what puts it aside. It is this 4 that has to
    // be back in the cannon at the end.
    board->setReadyBubbleType(4);
    board->onBtnColorBubble();
    eng::Vec2 point;
    ASSERT_TRUE(aimInto({1, 2}, point));
    fireAndLand(point);
    EXPECT_EQ(std::count(levelScene->fired.begin(), levelScene->fired.end(), BoardBooster::ColourBubble), 1);
    EXPECT_EQ(std::count(levelScene->inUseCleared.begin(), levelScene->inUseCleared.end(), BoardBooster::ColourBubble), 1);
    // The cannon is checked after settling because the end of the shot has to run before the mode
    // is off and the saved colour returns.
    ASSERT_TRUE(settle());
    EXPECT_FALSE(board->colourModeOn);
    EXPECT_EQ(board->readyBubble->getType(), 4) << "a fresh cannon bubble of the colour set aside";
    EXPECT_TRUE(board->readyBubble->isVisible());
    EXPECT_EQ(at(0, 2), nullptr);
    EXPECT_EQ(at(0, 3), nullptr);
}

TEST_F(ColourBubbleTest, ThePlayOnsColourBubbleComesWithItsGlow) {
    useBuiltResources();
    buildRows({"1 2 3 4 1 2 3 4 1 2 3 4+52"});
    board->onBtnEnergyBubble(1);
    runner.advance(2.1f);
    ASSERT_EQ(board->readyBubble->getType(), BubbleKinds::kColourBubble);
    ASSERT_NE(board->colourBubbleParticles[0], nullptr);
    EXPECT_TRUE(board->colourBubbleParticles[0]->isVisible());
    EXPECT_TRUE(board->colourBubbleParticles[1]->isVisible());
}

TEST_F(ColourBubbleTest, AMatchingNeighbourIsNeitherLeafCoveredNorAChainJoint) {
    buildRows({"2 2 3 . . . . . . . . 4+52", ". . . . . . . . . . . ."});
    EXPECT_TRUE(board->hasMatchingNeighbour(1, 0, false, 2)) << "(1, 0) touches (0, 0) and (0, 1)";
    // A 4 does exist on this board, at (0, 11), but not beside (1, 0). Only the touching cells may
    // count.
    EXPECT_FALSE(board->hasMatchingNeighbour(1, 0, false, 4));
    // Both neighbours get the cover, since one uncovered 2 would be enough for a match. Their type
    // stays 2, so it is the subtype that turns the match off.
    for (BubbleType cover : {BubbleKinds::kLeafCover, BubbleType{17}}) {
        at(0, 0)->setSubType(cover);
        at(0, 1)->setSubType(cover);
        EXPECT_FALSE(board->hasMatchingNeighbour(1, 0, false, 2)) << cover;
    }
}

// The aim line: short before the sight booster, long with it, short again in the next attempt.
TEST_F(ColourBubbleTest, TheSightBoosterLengthensTheAimLineForThisAttemptOnly) {
    buildRows({"1 2 3 4 1 2 3 4 1 2 3 4+52"});
    auto dotsShown = [this] {
        int n = 0;
        // A missing dot counts as not shown, and a visible one adds 1 to the count.
        for (eng::Sprite* dot : board->aimDots) n += dot && dot->isVisible();
        return n;
    };
    const eng::Vec2 wallward = pointAt(-60);
    aimAt(wallward);
    const int shortLine = dotsShown();
    board->onBtnSuperSight();
    // The line is redrawn and aimed again at the same point, so the two counts differ by the
    // booster alone.
    board->updateLine(board->readyBubble->getType(), false);
    aimAt(wallward);
    const int longLine = dotsShown();
    EXPECT_GT(longLine, shortLine + 3) << "with sight the line goes on past the first wall";
    board->onBtnReplay();
    ASSERT_TRUE(waitUntilReady());
    EXPECT_FALSE(board->superSightOn);
    aimAt(wallward);
    EXPECT_EQ(dotsShown(), shortLine);
}

TEST_F(ColourBubbleTest, WithSightASpecialCannonKindDrawsThePlainLightDot) {
    auto addFrame = [](const std::string& name) {
        // One white pixel of four bytes is enough, because the test compares frame pointers and
        // never looks at the picture.
        eng::Texture2D* texture = eng::Texture2D::createWithPixels(1, 1, std::vector<uint8_t>(4, 255));
        eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, 1, 1));
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    };
    addFrame("bubble_point_light_2.png");
    buildRows({"1 2 3 4 1 2 3 4 1 2 3 4+52"});
    board->onBtnSuperSight();
    board->onBtnColorBubble();
    board->colourModeOn = false;  // the plain dot, not the gray one of the colour mode
    board->updateLine(BubbleKinds::kColourBubble, false);
    // The null check comes first because two missing frames would also compare equal.
    ASSERT_NE(board->aimDots[0]->getSpriteFrame(), nullptr);
    EXPECT_EQ(board->aimDots[0]->getSpriteFrame(),
              eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("bubble_point_light_2.png"));
    // The frame cache is shared by the whole process, so the frame is taken out again to keep it
    // from later tests.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("bubble_point_light_2.png");
}

}  // namespace

/*
 * Drives glass, diamonds, death bubbles and dark powers through the board's own methods and checks
 * grid, score, smoke and result afterwards. The tests build a small board from text, then land a
 * shot straight in a cell, fire a real one or call a reaction directly. Cells empty within the
 * call, while points and the hiding of burst death bubbles follow as runner advances time, so
 * bubble pointers are taken before the reaction and read after it.
 */
#include <gtest/gtest.h>

#include "KindsFixture.h"
#include "engine/render/ParticleSystem.h"

class GlassAndDeathTest : public KindsFixture {
protected:
    // Pops the group of the landed colour from the landing cell, as a plain shot does.
    void popFrom(int row, int column) {
        // The cell must hold a bubble, since its flag and type steer the search. The counter
        // outlives this method, so it is zeroed before each search.
        Bubble* shot = at(row, column);
        sameColourCount = 0;
        board->findSameColorBubbles(row, column, shot->getFlag(), shot->getType());
        board->deleteMatchedBubbles(row, column, shot->getFlag());
    }
};

TEST_F(GlassAndDeathTest, ABoosterTurnsABubbleToGlassAndALandingBesideItBreaksIt) {
    useBuiltResources();
    buildRows({". . . . . 125 2 . . . . .", ". . . . . . . . . . . 4"});
    for (int column : {5, 6}) board->changeToGlassBubble(nullptr, CellActionData::make(0, column));
    Bubble* countdown = at(0, 5);
    EXPECT_EQ(countdown->getType(), BubbleKinds::kGlass);
    EXPECT_TRUE(countdown->isVisible());
    eng::Node* number = countdown->getChildByTag(125);
    ASSERT_NE(number, nullptr);
    EXPECT_FALSE(number->isVisible()) << "no number on glass";
    land(1, 5, 3);
    EXPECT_TRUE(board->isNextToGlassBubble(1, 5, false));
    // Kept before the break, because the cell gives null afterwards while the bubble's own
    // visibility is still to be checked.
    Bubble* glass = at(0, 6);
    int before = listener.score;
    board->breakNeighbourGlass(1, 5, false);
    EXPECT_EQ(at(0, 5), nullptr);
    EXPECT_EQ(at(0, 6), nullptr) << "both glass neighbours break";
    EXPECT_FALSE(glass->isVisible()) << "at once";
    EXPECT_FALSE(board->isNextToGlassBubble(1, 5, false));
    runner.advance(3);
    // Two glass bubbles at 50 points each make the 100.
    EXPECT_EQ(listener.score - before, 100) << "each scores as a firm bubble";
}

TEST_F(GlassAndDeathTest, DiamondsBesideAPoppedGroupTakeItsColourOnceNearestFirst) {
    // A blue pair in row 0 and the blue shot at (1, 1) pop; the diamond at (1, 2) touches two
    // popped cells, the one at (0, 0) one.
    buildRows({"13 1 1 3 2 3 2 3 2 3 2 3", ". . 13 . . . . . . . . 4"});
    land(1, 1, 1);
    int before = listener.score;
    popFrom(1, 1);
    Bubble* near = at(1, 2);
    Bubble* far = at(0, 0);
    ASSERT_TRUE(near && far);
    EXPECT_TRUE(near->getIsDiamond());
    EXPECT_TRUE(far->getIsDiamond());
    // At 0.06 s only the near diamond is due; the next step brings the total to 0.11 s, past the
    // far one's 0.07 s.
    runner.advance(0.06);  // the near one 0.05 s from the landing, the far one 0.07 s
    EXPECT_EQ(near->getType(), 1);
    EXPECT_EQ(far->getType(), BubbleKinds::kDiamond);
    runner.advance(0.05);
    EXPECT_EQ(far->getType(), 1);
    runner.advance(3);
    // The blue pair and the shot give 3 * 20 = 60 and the two diamonds 2 * 50 = 100, so 160 in
    // all; a diamond scored twice would show as 50 more.
    EXPECT_EQ(listener.score - before, 3 * 20 + 2 * 50) << "each diamond scores once";
}

TEST_F(GlassAndDeathTest, TheColourBubbleRemovesDiamondsInsteadOfColouringThem) {
    buildRows({"13 1 . . . . . . . . . .", ". . . . . . . . . . . 4"});
    land(1, 1, BubbleKinds::kColourBubble);
    board->changeNeighbourDiamonds(1, 1, 0, 1, 1);
    // Read without advancing time: the removal happens within the call, unlike the colouring,
    // which comes after a delay.
    EXPECT_EQ(at(0, 0), nullptr);
}

TEST_F(GlassAndDeathTest, AFiveLongDeathChainBurstsOutwardFromTheTouchedEnd) {
    buildRows({"14 14 14 14 14 . . . . . . 4", ". . . . . . . . . . . ."});
    std::vector<Bubble*> chain;
    // The pointers are collected while the cells still hold them; chain[4] is the end that the
    // shot at (0, 5) touches.
    for (int column = 0; column < 5; ++column) chain.push_back(at(0, column));
    land(0, 5, 2);
    react(0, 5);
    EXPECT_TRUE(board->deathBubbleHit);
    // Runs to column 5, so the shot's own cell must be empty as well as the five of the chain.
    for (int column = 0; column < 6; ++column) EXPECT_EQ(at(0, column), nullptr) << column;
    ASSERT_EQ(board->smokeParticles.size(), 1u);
    EXPECT_EQ(board->smokeParticles[0]->getPosition(), board->getPointByRowCol(0, 4));
    // A removal hides after its delay and a 0.24 s burst; the delay grows 0.08 s a cell.
    double elapsed = 0;
    for (int k = 0; k < 5; ++k) {
        // Counts from the touched end: column 4 hides at 0.24 s, column 3 at 0.32 s and column 0
        // at 0.56 s. Each is looked at 0.025 s before and after its moment. That window of 0.05 s
        // is shorter than the 0.08 s between cells, so the next advance stays positive, at 0.03 s.
        double hide = 0.24 + 0.08 * k;
        runner.advance(hide - 0.025 - elapsed);
        EXPECT_TRUE(chain[static_cast<size_t>(4 - k)]->isVisible()) << "cell " << 4 - k << " not yet";
        runner.advance(0.05);
        EXPECT_FALSE(chain[static_cast<size_t>(4 - k)]->isVisible()) << "cell " << 4 - k << " gone";
        elapsed = hide + 0.025;
    }
}

TEST_F(GlassAndDeathTest, ShootingBesideADeathBubbleLosesTheLevelWithShotsLeft) {
    buildRows({"14 14 14 14 14 . . . . . 1 3", ". . . . . . . . . . . ."}, 2, 10);
    shootInto({0, 5}, 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Lost);
    // Bubbles are still on the board, so the loss comes from the death bubble and not from a
    // cleared or exhausted game.
    EXPECT_GT(board->remainingBubbleCount, 0);
    board->checkGameResult();
    board->updateCheckPass(10);
    runner.advance(1.5);
    // Comparing the whole list also proves that the game over is reported just once.
    EXPECT_EQ(listener.gameOvers, std::vector<GameOverType>{GameOverWithShotsLeft});
}

TEST_F(GlassAndDeathTest, ADeathRingIsMarkedOnceAndTheFloodEnds) {
    buildRows({". . . . . . . . . . . 4", ". . . . 14 14 . . . . . .", ". . . . 14 2 14 . . . . .",
               ". . . . 14 14 . . . . . ."});
    // The six death bubbles are exactly the neighbours of (2, 5) and form a closed loop, so a
    // flood that did not stop at marked cells would circle without end. From (1, 4) the far cell
    // (3, 5) is three steps away in either direction.
    board->markDeathGroup(1, 4, false);
    for (GridCell cell : std::vector<GridCell>{{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}})
        EXPECT_TRUE(at(cell.row, cell.column)->getIsDeath()) << cell.row << "," << cell.column;
    EXPECT_FALSE(at(2, 5)->getIsDeath()) << "the plain bubble inside is no death bubble";
    board->burstMarkedDeathBubbles(1, 4, false);
    EXPECT_NE(at(2, 5), nullptr);
    EXPECT_EQ(at(3, 5), nullptr);
}

TEST_F(GlassAndDeathTest, EverySmokeOfTwelveDeathGroupsEndsAtOneStop) {
    useBuiltResources();
    buildRows({"14 . 14 . 14 . 14 . 14 . 14 .", ". . . . . . . . . . . 4", "14 . 14 . 14 . 14 . 14 . 14 ."});
    // Six even columns in two rows make twelve bubbles, none touching another, so each starts a
    // smoke of its own.
    for (int row : {0, 2})
        for (int column = 0; column < 12; column += 2) reactLater(row, column);
    ASSERT_EQ(board->smokeParticles.size(), 12u);
    // These references keep the smokes alive after the board empties its own list, so that their
    // parent can still be read.
    std::vector<eng::RefPtr<eng::ParticleSystem>> smokes = board->smokeParticles;
    runner.advance(2);
    for (const auto& smoke : smokes) EXPECT_NE(smoke->getParent(), nullptr) << "smoke lasts until play goes on";
    board->remainingBubbleCount = 5;
    board->resumeAfterContinue();
    EXPECT_TRUE(board->smokeParticles.empty());
    EXPECT_FALSE(board->deathBubbleHit);
    runner.advance(2);
    for (const auto& smoke : smokes) EXPECT_EQ(smoke->getParent(), nullptr) << "every one has ended";
}

TEST_F(GlassAndDeathTest, TwoDarkPowersInOneShotEmptyTheLanternChargesOnce) {
    buildRows({". . . . . 65 65 . . . . .", ". . . . . . . . . . . 4", ". . 65 . . . . . . . . ."});
    // The cell (1, 5) touches both (0, 5) and (0, 6), so one reaction sets off two dark powers;
    // the third, at (2, 2), is out of reach and serves as the next shot's.
    land(1, 5, 1);
    react(1, 5);
    EXPECT_TRUE(board->darkPowersTriggered);
    EXPECT_EQ(at(0, 5), nullptr);
    EXPECT_EQ(at(0, 6), nullptr);
    EXPECT_EQ(at(1, 5), nullptr) << "the shot goes with them";
    EXPECT_EQ(levelScene->lanternChargeClears, 1);
    // The next shot may clear them again.
    board->darkPowersChargesCleared = false;
    reactLater(2, 2);
    EXPECT_EQ(levelScene->lanternChargeClears, 2);
}

TEST_F(GlassAndDeathTest, AReplayInTheSameSceneEndsTheLastAttemptsSmoke) {
    useBuiltResources();
    buildRows({"14 . . . . . . . . . . 4", ". . . . . . . . . . . ."});
    reactLater(0, 0);
    ASSERT_EQ(board->smokeParticles.size(), 1u);
    // Held here because the replay clears the board's list, and the node must still be readable
    // two seconds later.
    eng::RefPtr<eng::ParticleSystem> smoke = board->smokeParticles[0];
    board->onBtnReplay();
    EXPECT_TRUE(board->smokeParticles.empty());
    runner.advance(2);
    EXPECT_EQ(smoke->getParent(), nullptr) << "no smoke over the fresh board";
}

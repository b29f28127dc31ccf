/*
 * Builds small boards from row strings, sets off one attachment behaviour by calling the board
 * directly, and then moves the runner's clock to see what is visible, recorded or still in the
 * grid. Two kinds of effect are kept apart throughout: grid cells, subtypes and flags are checked
 * right after the call, while nodes that hide or pop later are checked at times just before and
 * just after the expected moment. Several tests write board members such as diceMode,
 * placeholderType or fireballArmed themselves, so those writes must come before the call that
 * reads them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "KindsFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"

class AttachmentsTest : public KindsFixture {
protected:
    // Names the animation on track 0 of the cell's dice skeleton, or gives an empty string when
    // the bubble has no such child or nothing is playing. The cell must hold a bubble, because the
    // result of at() is used directly.
    std::string diceFace(int row, int column) {
        auto* dice = dynamic_cast<eng::SkeletonAnimation*>(at(row, column)->getChildByTag(BubbleKinds::kDice));
        if (!dice || !dice->getCurrent(0) || !dice->getCurrent(0)->getAnimation()) return "";
        return dice->getCurrent(0)->getAnimation()->getName();
    }

    // The landing's dice inputs as the landing resolution draws them, then its reactions and
    // the roll.
    void landAndRoll(int row, int column, BubbleType colour, int mode) {
        // The mode is fixed by hand and diceHit is cleared after the landing but before the
        // reactions, so a true diceHit afterwards comes from this shot.
        land(row, column, colour);
        board->diceMode = mode;
        board->diceHit = false;
        react(row, column);
        board->rollDiceBubbles();
    }
};

TEST_F(AttachmentsTest, ADiceOfTheShotsColourKeepsItAndRollsWithTheShot) {
    useBuiltResources();
    buildRows({". . . . 2 2+133 . . . . . .", ". . . . . . . . . . . 4"});
    EXPECT_EQ(diceFace(0, 5), "red") << "the dice shows its colour from the start";
    Bubble* dice = at(0, 5);
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(dice->getChildByTag(BubbleKinds::kDice));
    ASSERT_NE(skeleton, nullptr);
    runner.advance(1);
    // The entry is remembered by address once the skeleton has had a second to settle. A new
    // animation on track 0 would show as a different entry in the later comparison.
    eng::TrackEntry* settled = skeleton->getCurrent(0);
    landAndRoll(1, 5, 2, 0);
    EXPECT_TRUE(board->diceHit);
    EXPECT_EQ(dice->getType(), 2);
    EXPECT_EQ(skeleton->getCurrent(0), settled) << "no roll plays";
    ASSERT_EQ(board->diceCellCount, 2);
    // Dice cells are stored with the row in x and the column in y, so this is row 0, column 5.
    EXPECT_EQ(board->diceCells[1], eng::Vec2(0, 5));
    runner.advance(0.75);
    EXPECT_NE(at(1, 5), nullptr) << "nothing pops before 0.8 s";
    runner.advance(0.1);
    EXPECT_EQ(at(1, 5), nullptr) << "the shot, the dice and the red beside them pop together";
    EXPECT_EQ(at(0, 5), nullptr);
    EXPECT_EQ(at(0, 4), nullptr);
}

TEST_F(AttachmentsTest, ADiceTakesTheShotsColourOrAnotherBoardColour) {
    useBuiltResources();
    struct Case {
        int mode;
        BubbleType shot;
        std::set<BubbleType> allowed;
    };
    // Besides the dice's own 2 the board holds 1, 3 and 4. With a shot of 3, mode 1 must therefore
    // give 3, while mode 0 may give any of those three.
    const std::vector<Case> cases = {
        {1, 3, {3}},
        {0, 3, {1, 3, 4}},  // any board colour but the dice's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each seed gives a repeatable draw. Only membership in the allowed set is checked, not
        // that every allowed colour turns up.
        for (unsigned seed = 1; seed <= 6; ++seed) {
            buildRows({". . . 1 . 2+133 . . . . 3 4", ". . . . . . . . . . . 4"});
            std::srand(seed);
            landAndRoll(1, 5, c.shot, c.mode);
            BubbleType now = at(0, 5)->getType();
            EXPECT_TRUE(c.allowed.count(now)) << now;
            // Indexed by bubble type, so type 3 expects "yellow". The strings must equal the
            // skeleton's animation names letter for letter, "bule" included.
            const char* faces[] = {"", "bule", "red", "yellow", "green"};
            EXPECT_EQ(diceFace(0, 5), faces[now]);
            board->removeFromParent();
            runner.stepFrame();
        }
    }
    // Seed 1 is the state a program starts with when it never calls srand, so later tests don't
    // inherit the last seed of the loop.
    std::srand(1);
}

TEST_F(AttachmentsTest, ADiceWithNoOtherColourOnTheBoardKeepsItsOwn) {
    // The spike rock takes the shot first, so the dice's colour is the only one left.
    buildRows({". . . . . 12 2+133 . . . . .", ". . . . . . . . . . . 2"});
    landAndRoll(1, 5, 3, 0);
    EXPECT_EQ(at(0, 6)->getType(), 2);
    EXPECT_EQ(board->diceCellCount, 2) << "still recorded for the roll";
    // One second is past the 0.8 s at which a matching group pops, so a dice still in its cell was
    // recorded but not popped.
    runner.advance(1);
    EXPECT_NE(at(0, 6), nullptr);
}

TEST_F(AttachmentsTest, ADiceTakesOnlyAColourStillOnTheBoard) {
    buildRows({". . . . . 2+133 . . . . . .", ". . . . . . . . . . . 2"});
    // Colours of an earlier count linger past the entries collected now.
    board->startColours = {2, 3, 4, 70, 71, 1};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::srand(seed);
        // The previous round turned the dice to 4, so it goes back to 2 before each landing.
        // Emptying the shot's cell at the end of the round makes room for the next shot in the
        // same way.
        board->board[0][5]->setType(2);
        landAndRoll(1, 5, 4, 0);
        EXPECT_EQ(at(0, 5)->getType(), 4) << "the shot's colour is the only other one";
        board->board[1][5] = nullptr;
    }
    std::srand(1);
}

TEST_F(AttachmentsTest, RockCoversAroundColumnZeroOfAShiftedRowAllBreakAtOnce) {
    // Row 1 is shifted, so cell (1, 0) touches columns 0 and 1 of the rows above and below and has
    // nothing to its left. All three covers, at (0, 0), (0, 1) and (2, 1), are therefore its
    // neighbours.
    buildRows({"1+124 2+124 . . . . . . . . . 4", ". 3", "1 2+124"});
    std::vector<Bubble*> covered{at(0, 0), at(0, 1), at(2, 1)};
    land(1, 0, 4);
    // Starts above the expected 0.5, which shows that breaking covers can shorten the wait and not
    // only lengthen it.
    postShotWait = 1.5f;
    board->removeNeighbourRocks(1, 0, false);
    EXPECT_TRUE(board->rockCoverHit);
    EXPECT_FLOAT_EQ(postShotWait, 0.5f);
    for (Bubble* b : covered) EXPECT_EQ(b->getSubType(), 0);
    EXPECT_EQ(at(2, 0)->getSubType(), 0) << "was never covered";
    // The subtype drops to 0 within the call. The cover node is looked at two frames later, when
    // it must still be a child of the bubble but hidden.
    runner.stepFrame();
    runner.stepFrame();
    for (Bubble* b : covered) {
        eng::Node* rock = b->getChildByTag(BubbleKinds::kRockCover);
        ASSERT_NE(rock, nullptr);
        EXPECT_FALSE(rock->isVisible()) << "delay 0: the rock goes at once";
    }
}

TEST_F(AttachmentsTest, ABadBoonPoppedWithDelayHandsItsSignOnAndHidesOnTime) {
    useBuiltResources();
    buildRows({". . . . . 1+15 . . . . . .", ". . . . . . . . . . . 4"});
    Bubble* bubble = at(0, 5);
    size_t before = board->getChildrenCount();
    int label = board->scoreLabelIndex;
    // The cell empties and the small sign hides within this call, whatever the delay. The bubble
    // node itself lives on outside the grid until 1.0 s.
    board->popAttachedBubble(0, 5, 0.3f, false);
    EXPECT_FALSE(board->addShotsSign);
    EXPECT_EQ(at(0, 5), nullptr);
    EXPECT_FALSE(bubble->getChildByTag(BubbleKinds::kBadBoon)->isVisible());
    ASSERT_GT(board->getChildrenCount(), before);
    // The child count taken before the pop is the index of the first node the pop added. The
    // reference keeps that node alive after the board lets go of it, so its parent can still be
    // asked for at the end.
    eng::RefPtr<eng::Node> big(board->getChildren()[before]);
    // The pool index was read before the pop, so it names the label that this pop used.
    eng::Node* score = board->scoreLabelPool[static_cast<size_t>(label)];
    ASSERT_NE(score, nullptr);
    runner.advance(0.05);
    EXPECT_TRUE(big->isVisible()) << "the big sign shows from the start";
    runner.advance(0.8);  // 0.85 s
    EXPECT_FALSE(score->isVisible());
    EXPECT_TRUE(bubble->isVisible());
    runner.advance(0.1);  // 0.95 s
    EXPECT_TRUE(score->isVisible()) << "handed on at 0.9 s";
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(big->isVisible());
    runner.advance(0.1);  // 1.05 s
    EXPECT_FALSE(bubble->isVisible()) << "hidden at 1.0 s";
    EXPECT_TRUE(big->getParent() == nullptr || !big->isVisible()) << "the big sign is gone at 1.0 s";
}

TEST_F(AttachmentsTest, AnAddShotsSignLeavesTheBubbleToItsCaller) {
    buildRows({". . . . . 1+16 . . . . . .", ". . . . . . . . . . . 4"});
    Bubble* bubble = at(0, 5);
    // Unlike the bad boon, which empties its cell itself, this only hides the sign and raises the
    // two flags. Taking the bubble out of the grid is left to whoever called.
    board->popAttachedBubble(0, 5, 0, true);
    EXPECT_TRUE(board->addShotsSign);
    EXPECT_TRUE(board->addShotsPending);
    EXPECT_EQ(at(0, 5), bubble);
    EXPECT_FALSE(bubble->getChildByTag(BubbleKinds::kAddShots)->isVisible());
}

TEST_F(AttachmentsTest, AToolBubbleSendsItsSparkAndLeavesItsCell) {
    buildRows({". . . . . 3+63 1+63 . . . . .", ". . . . . . . . . . . 4"});
    Bubble* tool = at(0, 5);
    // The cell is free as soon as the call returns, but the bubble hides only after the 0.2 s
    // delay: it is visible at 0.15 s and gone at 0.25 s.
    board->addToolType(0, 5, 0.2f);
    EXPECT_EQ(listener.count("toolState"), 1);
    EXPECT_EQ(at(0, 5), nullptr);
    runner.advance(0.15);
    EXPECT_TRUE(tool->isVisible());
    runner.advance(0.1);
    EXPECT_FALSE(tool->isVisible());
    board->fireballArmed = true;
    board->addToolType(0, 6, 0);
    EXPECT_NE(at(0, 6), nullptr) << "the fireball leaves the cell occupied";
    board->fireballArmed = false;
}

TEST_F(AttachmentsTest, AttachmentEndTimesByKind) {
    buildRows({"1+15 1+16 64 3+63 2 . . . . . . .", ". . . . . . . . . . . 4", "20/1 20/2 20/3 . . . . . . . . ."});
    // Pins three bubbles in place, so the times expected below don't depend on where the layout
    // put them.
    at(0, 0)->setPosition(250, 213);
    at(0, 1)->setPosition(250, 313);
    at(0, 3)->setPosition(650, 310);
    struct Case {
        GridCell cell;
        float start, end;
    };
    // A cell with nothing to wait for gives 0 and not its start time: a plain bubble, an empty
    // cell and an unmarked chain all return 0 for a start of 0.3.
    const std::vector<Case> cases = {
        {{0, 0}, 0.5f, 0.5f + 1.5f},
        {{0, 1}, 0.5f, 0.5f + 1.1f + 0.1f},
        {{0, 2}, 0.3f, 1.0f},
        {{0, 3}, 0.3f, 0.7f},
        {{0, 4}, 0.3f, 0},
        {{1, 0}, 0.3f, 0},
        {{2, 1}, 0.3f, 0} /* a chain with no piece marked */,
    };
    for (const Case& c : cases)
        EXPECT_NEAR(board->getAttachmentEndTime(c.cell.row, c.cell.column, c.start), c.end, 1e-4)
            << c.cell.row << "," << c.cell.column;
    board->findChainLine(2, 0, true, 20);
    // The last marked piece met in the scan is (2, 2): 0.6 + 0.2 per cell from the asked cell,
    // whatever the start.
    EXPECT_NEAR(board->getAttachmentEndTime(2, 0, 5), 0.6f + 0.2f * 2, 1e-4);
}

// Takes restorePlaceholder through the cases it must refuse before the one in which it acts. The
// steps share one board and depend on their order, since each leaves the cell ready for the next.
TEST_F(AttachmentsTest, APlaceholderComesBackOnlyInTheCellTheShotTookFromIt) {
    buildRows({"1 2 3 4 1 2 3 4 1 2 3 4", ". . . . . . . . . . . ."});
    Bubble* lantern = land(1, 5, 106);
    board->placeholderType = 3;
    board->placeholderReplaced = false;
    board->restorePlaceholder(1, 5);
    EXPECT_EQ(at(1, 5), lantern) << "the shot took no placeholder";

    // Raised once and not again, so the successful restore further down also shows that the
    // refusals in between leave the flag standing.
    board->placeholderReplaced = true;
    board->restorePlaceholder(0, 5);
    EXPECT_EQ(at(0, 5)->getSubType(), 0) << "a board lantern's cell elsewhere is not one";
    board->board[1][5] = nullptr;
    board->restorePlaceholder(1, 5);
    EXPECT_EQ(at(1, 5), nullptr) << "an emptied cell stays empty";

    board->board[1][5] = lantern;
    board->restorePlaceholder(1, 5);
    Bubble* ghost = at(1, 5);
    ASSERT_NE(ghost, nullptr);
    EXPECT_NE(ghost, lantern);
    EXPECT_FALSE(lantern->isVisible());
    EXPECT_EQ(ghost->getType(), 3);
    EXPECT_EQ(ghost->getSubType(), BubbleKinds::kFaintPlaceholder);
    EXPECT_EQ(ghost->getOpacity(), 140);
    // The flag goes with the shift of the row, so the ghost needs the same value as the lantern
    // whose cell it takes.
    EXPECT_EQ(ghost->getFlag(), lantern->getFlag());
    eng::Node* overlay = ghost->getChildByTag(BubbleLayer::kOverlayTag);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getPosition(), eng::Vec2(36, 38));
    board->restorePlaceholder(1, 5);
    EXPECT_EQ(at(1, 5), ghost) << "a ghost is left as it is";
}

TEST_F(AttachmentsTest, APoppedPlaceholderFlashesAndTheFlashGoes) {
    buildRows({". . . . . 2+132 . . . . . .", ". . . . . . . . . . . 4"});
    size_t before = board->getChildrenCount();
    board->popPlaceholderBubble(0, 5);
    ASSERT_GT(board->getChildrenCount(), before);
    runner.advance(0.5);
    // The bound leaves room for one added node that outlives the flash, but not for the flash as
    // well.
    EXPECT_LE(board->getChildrenCount(), before + 1) << "the flash has removed itself";
}

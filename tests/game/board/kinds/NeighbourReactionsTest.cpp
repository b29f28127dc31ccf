/*
 * Checks which neighbours of a landed bubble are visited, in what order, and what each kind does
 * when the shot lands beside it. The landing tests build a small board from level text, mostly put
 * a shot at (1, 5), run react there and read the flags, counts and cells left behind. The later
 * tests call reactLater on a special bubble's own cell, where other results are expected. Tables
 * of cases share one test body, and each case takes its board off the scene before the next one is
 * built.
 */
#include <gtest/gtest.h>

#include <set>

#include "KindsFixture.h"

namespace {
struct OrderCase {
    GridCell cell;
    // Picks the side of the diagonal neighbours in the rows above and below: true means column -
    // 1, false means column + 1. From (0, 5) that gives (1, 4) with true and (1, 6) with false.
    bool flag;
    std::vector<GridCell> visited;
};

// The per-shot flags of the landing's reactions that are up.
std::set<std::string> flagsUp(const BubbleLayer& b) {
    // A set lets one comparison check both ways: an expected flag that stayed down fails, and so
    // does an unexpected one that went up. A case with {} therefore demands that none of the eight
    // is up.
    std::set<std::string> up;
    if (b.spikeRockHit) up.insert("spikeRock");
    if (b.spikesHit) up.insert("spikes");
    if (b.deathBubbleHit) up.insert("death");
    if (b.darkPowersTriggered) up.insert("darkPowers");
    if (b.smokeHit) up.insert("smoke");
    if (b.cloudHit) up.insert("cloud");
    if (b.rockCoverHit) up.insert("rockCover");
    if (b.diceHit) up.insert("dice");
    return up;
}

struct RuleCase {
    const char* neighbour;  // a cell of the level text, put above the landing
    int lanterns;           // board lanterns set off
    std::set<std::string> flags;
    bool shotGone, neighbourGone;  // not judged for a lantern, whose own effect clears cells
};
}  // namespace

// The order is the same column above, the diagonal above, the same column below, the diagonal
// below, left, then right. Cells off the grid are left out without a gap: (3, 11) with false would
// need column 12 twice for its diagonals and once for its right side, so three cells remain. Row
// 149 has nothing below it.
TEST(ReactionOrder, NeighboursAreVisitedAboveThenBelowThenBeside) {
    const std::vector<OrderCase> cases = {
        {{0, 5}, true, {{1, 5}, {1, 4}, {0, 4}, {0, 6}}},
        {{0, 5}, false, {{1, 5}, {1, 6}, {0, 4}, {0, 6}}},
        {{3, 11}, false, {{2, 11}, {4, 11}, {3, 10}}},
        {{3, 11}, true, {{2, 11}, {2, 10}, {4, 11}, {4, 10}, {3, 10}}},
        {{3, 0}, false, {{2, 0}, {2, 1}, {4, 0}, {4, 1}, {3, 1}}},
        {{2, 0}, true, {{1, 0}, {3, 0}, {2, 1}}},
        {{149, 6}, true, {{148, 6}, {148, 5}, {149, 5}, {149, 7}}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.cell.row << ", " << c.cell.column << ") flag " << c.flag);
        // Six is the most a cell can have: two above, two below and two beside. Only the first n
        // entries are filled, so the comparison stops there.
        GridCell out[6];
        int n = BoardGeometry::reactionNeighbours(c.cell.row, c.cell.column, c.flag, out);
        EXPECT_EQ(std::vector<GridCell>(out, out + n), c.visited);
    }
}

class NeighbourReactionsTest : public KindsFixture {};

// One neighbour at a time, so each effect can be put down to one kind. The shot has colour 1 and
// finds no group of its colour, which leaves the neighbour's rule as the reason for whatever
// disappears.
TEST_F(NeighbourReactionsTest, EachKindBesideTheLandingReactsByItsRule) {
    // The landing is (1, 5) on a shifted row; the neighbour sits above it at (0, 5).
    const std::vector<RuleCase> cases = {
        {"6", 1, {}, false, false},
        {"7", 1, {}, false, false},
        {"8", 1, {}, false, false},
        {"9", 1, {}, false, false},
        {"12", 0, {"spikeRock"}, true, false},
        {"85", 0, {"spikes"}, true, false},
        {"86", 0, {}, false, false},
        {"14", 0, {"death"}, true, true},
        {"65", 0, {"darkPowers"}, true, true},
        {"77", 0, {"smoke"}, false, false},
        {"64", 0, {"cloud"}, false, true},
        {"2+124", 0, {"rockCover"}, false, false},
        {"11", 0, {}, false, false},
        {"13", 0, {}, false, false},
        {"13+133", 0, {}, false, false},
        {"11+124", 0, {"rockCover"}, false, false},
        {"2+133", 0, {"dice"}, false, false},
        {"116", 0, {}, true, true},  // the leaf bubble goes with its covers, and the shot with it
        {"3", 0, {}, false, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.neighbour);
        // The 4 in the far corner is no neighbour of (1, 5), so it takes no part in the reaction.
        buildRows({std::string(". . . . . ") + c.neighbour + " . . . . . .", ". . . . . . . . . . . 4"});
        Bubble* neighbour = at(0, 5);
        // A failed ASSERT leaves the whole test, so the cases after it do not run; the EXPECT
        // checks below let the table go on.
        ASSERT_NE(neighbour, nullptr);
        Bubble* shot = land(1, 5, 1);
        react(1, 5);
        // A lantern's own effect may count further lanterns; the rule sets off one.
        EXPECT_EQ(board->lanternEffectCount >= 1, c.lanterns > 0);
        EXPECT_EQ(board->lanternEffectShot, c.lanterns > 0);
        EXPECT_EQ(flagsUp(*board), c.flags);
        // A lantern clears cells by its own effect, so an empty cell would say nothing about the
        // neighbour rule.
        if (c.lanterns == 0) {
            EXPECT_EQ(at(1, 5) == nullptr, c.shotGone);
            EXPECT_EQ(at(0, 5) == nullptr, c.neighbourGone);
        }
        // The bubble under a broken cover stays in its cell and only loses its subtype, which is
        // why the pointer taken before the reaction is asked here.
        if (c.flags.count("rockCover")) {
            EXPECT_EQ(neighbour->getSubType(), 0) << "the cover is broken";
            EXPECT_FLOAT_EQ(postShotWait, 0.5f);
        }
        if (c.flags.count("dice")) {
            EXPECT_EQ(board->diceCellCount, 2);
        }
        // The cell is already empty at this point, but the bubble itself is only required to be
        // out of sight half a second later.
        if (c.shotGone) {
            runner.advance(0.5);
            EXPECT_FALSE(shot->isVisible()) << "the shot is taken off the board";
        }
        board->removeFromParent();
        runner.stepFrame();
    }
}

// The visiting order decides who gets the shot. From (1, 5) the spike rock at (0, 5) comes before
// the spikes at (0, 6); it takes the shot, and the spikes then find none and leave their flag
// down. With no shot in the cell neither flag goes up, while the death bubble at (1, 6) bursts in
// both cases.
TEST_F(NeighbourReactionsTest, SpikesTakeOnlyAShotStillThereAndDeathBurstsEitherWay) {
    struct Case {
        const char* name;
        bool shotThere;  // false: the shot went with its group
        bool spikeRock, spikes;
    };
    const std::vector<Case> cases = {
        {"a shot that did not pop", true, true, false},
        {"a shot that popped", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Spike rock and spikes above the landing, a death bubble to its right.
        buildRows({". . . . . 12 85 . . . . .", ". . . . . . 14 . . . . 4"});
        // Without a shot the cell stays empty, but the reaction still runs from its coordinates.
        if (c.shotThere) land(1, 5, 1);
        react(1, 5);
        EXPECT_EQ(board->spikeRockHit, c.spikeRock);
        EXPECT_EQ(board->spikesHit, c.spikes) << "the spike rock took the shot first";
        EXPECT_TRUE(board->deathBubbleHit);
        EXPECT_EQ(at(1, 6), nullptr);
        EXPECT_EQ(at(1, 5), nullptr);
        EXPECT_NE(at(0, 5), nullptr);
        board->removeFromParent();
        runner.stepFrame();
    }
}

// All six neighbours are filled at once, so a reaction that ended the walk early would leave a
// later flag down. The spike rock, visited second, removes the shot, yet the four neighbours after
// it still react.
TEST_F(NeighbourReactionsTest, ARingOfKindsReactsInTheVisitingOrder) {
    // Around (1, 5): a diamond with a dice above, a spike rock above right, a death bubble
    // below, a cloud below right, a rock cover left and a dice right.
    buildRows({". . . . . 13+133 12 . . . . .", ". . . . 3+124 . 2+133 . . . . 4", ". . . . . 14 64 . . . . ."});
    land(1, 5, 1);
    board->diceMode = 1;
    react(1, 5);
    // A lone dice gives 2 as well in the one-neighbour test, so the diamond's dice has added
    // nothing to the count.
    EXPECT_EQ(board->diceCellCount, 2) << "a diamond's dice is no dice to roll";
    EXPECT_TRUE(board->spikeRockHit) << "the spike rock comes before the death bubble and takes the shot";
    EXPECT_TRUE(board->deathBubbleHit);
    EXPECT_TRUE(board->cloudHit);
    EXPECT_TRUE(board->rockCoverHit);
    EXPECT_TRUE(board->diceHit);
    EXPECT_EQ(at(1, 6)->getType(), 1) << "the dice took the shot's colour";
    EXPECT_FLOAT_EQ(postShotWait, 0.5f);
    EXPECT_FALSE(board->releaseLandedBubble);
}

TEST_F(NeighbourReactionsTest, TwoBoardLanternsBothFire) {
    // A green column above and a blue row beside: neither effect reaches the other lantern.
    buildRows({". . . . . 8 . . . . . .", ". . . . 7 . . . . . . 4"});
    land(1, 5, 1);
    react(1, 5);
    EXPECT_EQ(board->lanternEffectCount, 2);
    EXPECT_TRUE(board->lanternEffectShot);
}

// Two rules meet in one cell here: the lantern fires and its cover stays, while the covers on the
// plain bubbles at (0, 6) and (1, 4) break.
TEST_F(NeighbourReactionsTest, ALanternUnderARockCoverFiresAndKeepsItsCover) {
    // A green column from row 0 reaches none of the other covers.
    buildRows({". . . . . 8+124 2+124 . . . . .", ". . . . 3+124 . . . . . . 4"});
    // The bubbles are fetched before the reaction, since the lantern's effect can empty cells and
    // a later look-up could find nothing.
    Bubble* lantern = at(0, 5);
    Bubble* above = at(0, 6);
    Bubble* left = at(1, 4);
    land(1, 5, 1);
    react(1, 5);
    EXPECT_GE(board->lanternEffectCount, 1);
    EXPECT_EQ(lantern->getSubType(), 124) << "the lantern's cover is not broken here";
    EXPECT_EQ(above->getSubType(), 0);
    EXPECT_EQ(left->getSubType(), 0);
    EXPECT_TRUE(board->releaseLandedBubble) << "every neighbour carries a cover";
}

// The wait is assigned, not raised to a minimum: 2.4 set by an earlier effect comes down to 0.5.
TEST_F(NeighbourReactionsTest, ACloudOrARockCoverSetsTheShotsWaitToHalfASecond) {
    for (const char* kind : {"64", "1+124"}) {
        SCOPED_TRACE(kind);
        buildRows({std::string(". . . . . ") + kind + " . . . . . .", ". . . . . . . . . . . 4"});
        land(1, 5, 2);
        board->diceCellCount = 1;
        postShotWait = 2.4f;  // an earlier effect of the shot ends later
        // Called directly with flag false, which puts the upper diagonal of the shifted row 1 at
        // column + 1.
        board->triggerNeighbourSpecials(1, 5, false);
        EXPECT_FLOAT_EQ(postShotWait, 0.5f);
        board->removeFromParent();
        runner.stepFrame();
    }
}

// Release needs at least one neighbour and a cover on each of them. No neighbours gives false, two
// covered ones give true, and a single bare bubble at (0, 6) beside a covered one turns it back to
// false.
TEST_F(NeighbourReactionsTest, TheLandedBubbleIsLetGoOnlyAmongRockCovers) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool release;
    };
    const std::vector<Case> cases = {
        {"no neighbour at all", {". . . . . . . . . . . .", ". . . . . . . . . . . 4"}, false},
        {"only rock covers", {". . . . . 1+124 2+124 . . . . .", ". . . . . . . . . . . 4"}, true},
        {"one plain neighbour", {". . . . . 1+124 2 . . . . .", ". . . . . . . . . . . 4"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildRows(c.rows);
        land(1, 5, 3);
        react(1, 5);
        EXPECT_EQ(board->releaseLandedBubble, c.release);
        board->removeFromParent();
        runner.stepFrame();
    }
}

// Cell (0, 6) has empty cells on both sides and an empty row below, so only its place in row 0 can
// hold the shot.
TEST_F(NeighbourReactionsTest, AShotStuckToAnEmptyTopRowStaysThere) {
    buildRows({"1 2 3 . . . . . . 4 2 1", ". . . . . . . . . . . ."});
    shootInto({0, 6}, 1);
    ASSERT_NE(at(0, 6), nullptr);
    ASSERT_TRUE(settle());
    EXPECT_NE(at(0, 6), nullptr) << "a bubble held by the ceiling does not fall";
}

namespace {
struct LaterCase {
    const char* cell;
    bool emptied;
    const char* also;  // what else the reaction leaves: a flag, a count or nothing
};
}  // namespace

// Each case also checks that the extra effects of the other kinds did not happen. Kinds 14 and 65
// do raise the death and dark powers flags here, so those two are compared on their own and left
// out of the joint check of landing flags.
TEST_F(NeighbourReactionsTest, AReachedSpecialBubbleReactsByItsKindAndSetsNoLandingFlag) {
    const std::vector<LaterCase> cases = {
        {"6", true, ""},
        {"7", true, ""},
        {"8", true, ""},
        {"9", true, ""},
        {"13", true, ""},
        {"85", true, ""},
        {"86", true, ""},
        {"66", false, "bag opening"},
        {"20/1", true, "chain wait"},
        {"1+15", true, ""},
        {"1+16", true, "adds shots"},
        {"14", true, "death"},
        {"65", true, "charges"},
        {"77", false, "smoke mark"},
        {"64", true, ""},
        {"1+63", true, "tool"},
        {"2", false, ""},
        {"11", false, ""},
    };
    for (const LaterCase& c : cases) {
        SCOPED_TRACE(c.cell);
        buildRows({std::string(". . . . . ") + c.cell + " . . . . . .", ". . . . . . . . . . . 4"});
        Bubble* bubble = at(0, 5);
        ASSERT_NE(bubble, nullptr);
        // Starting from zero makes the 0.85 lower bound for the chain prove that this reaction set
        // the wait.
        postShotWait = 0;
        // The listener's calls add up over the cases, so the check uses the difference from this
        // count.
        int toolCalls = listener.count("toolState");
        reactLater(0, 5);
        EXPECT_EQ(at(0, 5) == nullptr, c.emptied);
        std::string also = c.also;
        EXPECT_EQ(bubble->getGiftBag(), also == "bag opening");
        if (also == "chain wait") {
            EXPECT_GE(postShotWait, 0.85f);
        }
        EXPECT_EQ(board->addShotsPending, also == "adds shots");
        EXPECT_EQ(board->deathBubbleHit, also == "death");
        EXPECT_EQ(board->smokeParticles.size(), also == "death" ? 1u : 0u);
        EXPECT_EQ(levelScene->lanternChargeClears, also == "charges" ? 1 : 0);
        EXPECT_EQ(board->darkPowersTriggered, also == "charges");
        EXPECT_EQ(bubble->getIsSmoke(), also == "smoke mark");
        EXPECT_EQ(listener.count("toolState") - toolCalls, also == "tool" ? 1 : 0);
        EXPECT_FALSE(board->spikesHit || board->spikeRockHit || board->cloudHit || board->rockCoverHit ||
                     board->smokeHit || board->diceHit);
        EXPECT_EQ(board->lanternEffectCount, 0);
        runner.advance(1);
        if (c.emptied) {
            EXPECT_FALSE(bubble->isVisible()) << "the bubble has gone by now";
        }
        board->removeFromParent();
        // This count belongs to levelScene and not to the board, so a new board does not clear it;
        // left alone, the 1 from kind 65 would fail the next case.
        levelScene->lanternChargeClears = 0;
        runner.stepFrame();
    }
}

// The bag is marked as opened by hand, so the reaction has to notice the mark and stop. For the
// empty cell (3, 3) the point is that the call copes with a null bubble and puts nothing there.
TEST_F(NeighbourReactionsTest, AnOpenedBagOrAnEmptyCellDoesNothingWhenReached) {
    buildRows({". . . . . 67 . . . . . .", ". . . . . . . . . . . 4"});
    at(0, 5)->setGiftBag(true);
    reactLater(0, 5);
    runner.advance(1.2);
    EXPECT_TRUE(at(0, 5)->isVisible()) << "no second opening, which would hide it by now";
    reactLater(3, 3);
    EXPECT_EQ(at(3, 3), nullptr);
}

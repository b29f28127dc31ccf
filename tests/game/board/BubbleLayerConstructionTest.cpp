/*
 * Builds boards from small level tables and checks what the creation step leaves in the grid and
 * in the per-cell state beside it. A test describes its levels with LevelFixture, puts them in a
 * FixtureTable keyed by the 0-based level index, then calls makeBoard with one of those indices.
 * Cell text holds a kind, optionally a bubble-layer value after a slash and an attachment after a
 * plus; a dot is an empty cell. The checks read the board straight after creation, except in the
 * scroll test, which also runs frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BoardFixture.h"
#include "LevelFixture.h"
#include "engine/storage/LogCapture.h"

namespace {
// A level's last row; set-up makes every board at least ten rows tall.
const std::string kBottom = "11";

// Gathers the kinds of one row without their columns. A multiset keeps repeats, so a missing or
// doubled bubble still shows, and empty cells are skipped.
std::multiset<BubbleType> rowKinds(const BubbleLayer* board, int row) {
    std::multiset<BubbleType> kinds;
    for (const Bubble* b : board->board[row]) {
        if (b) kinds.insert(b->getType());
    }
    return kinds;
}
}  // namespace

class BubbleLayerConstructionTest : public BoardFixture {};

TEST_F(BubbleLayerConstructionTest, PlainCellsBecomeBubblesWithTheirRowParity) {
    // Row 0 holds six bubbles, row 1 three and row 2 one, which gives the count of 10. The row
    // count is also 10, but for another reason: three typed rows are raised to the minimum of ten,
    // and 10 * 52 gives the boardTop of 520.
    FixtureTable table({{0, LevelFixture().targets(2).rows({
                                ". 1 2 3 4 70 71",
                                "1+52 1 . 2+52",
                                ". . 3",
                            })}});
    BubbleLayer* board = makeBoard(0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(countBubbles(board), 10);
    EXPECT_EQ(board->rowCount, 10);
    EXPECT_EQ(board->boardTop, 520);
    EXPECT_EQ(rowKinds(board, 0), (std::multiset<BubbleType>{1, 2, 3, 4, 70, 71}));
    EXPECT_EQ(board->board[0][0], nullptr);
    EXPECT_EQ(board->board[1][2], nullptr);
    // Parity 0: row 0 is shifted, row 1 is not.
    EXPECT_FALSE(board->board[0][1]->getFlag());
    EXPECT_TRUE(board->board[1][0]->getFlag());
    EXPECT_EQ(board->board[1][3]->getRowCol(), eng::Vec2(1, 3));
    // Rescue targets: the attachment, a hidden holder of kind 88 and a hidden panda.
    EXPECT_EQ(board->board[1][0]->getSubType(), 52);
    EXPECT_EQ(board->board[1][3]->getSubType(), 52);
    EXPECT_EQ(board->board[1][1]->getSubType(), 0);
    // The holder and the panda live in grids of their own at the bubble's row and column. They
    // start hidden, and a bubble without attachment 52, such as (1, 1), has no holder.
    ASSERT_NE(board->rescueHolders[1][0], nullptr);
    EXPECT_EQ(board->rescueHolders[1][0]->getType(), 88);
    EXPECT_FALSE(board->rescueHolders[1][0]->isVisible());
    ASSERT_NE(board->rescuePandas[1][3], nullptr);
    EXPECT_FALSE(board->rescuePandas[1][3]->isVisible());
    EXPECT_EQ(board->rescueHolders[1][1], nullptr);
    EXPECT_EQ(board->targetTotal, 2);
    EXPECT_EQ(board->targetCount, 2);
    // Start colours in first-seen order of the type layer.
    EXPECT_EQ(board->startBoardTypeCount, 6);
    // The order matters here, unlike in the row check above. The colours 1, 2 and 3 come up again
    // in rows 1 and 2 but keep their first place and add no entry.
    EXPECT_EQ(board->startColours, (std::array<BubbleType, 6>{1, 2, 3, 4, 70, 71}));
    // Every grid bubble carries its hidden dark overlay.
    eng::Node* overlay = board->board[2][2]->getChildByTag(299);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(board->hasChains || board->hasClouds || board->hasSpikeBubbles || board->hasQuestionMarks);
}

TEST_F(BubbleLayerConstructionTest, TheLowestTypedRowSetsTheRowCount) {
    // Rows count from 0, so a lowest typed row of 24 means 25 rows. A lowest row of 3 would mean 4
    // and is raised to 10, while lowestTypedRow itself keeps the real 3.
    FixtureTable table({{0, LevelFixture().row(3, "1")}, {1, LevelFixture().row(24, "1")}});
    BubbleLayer* short_ = makeBoard(0);
    EXPECT_EQ(short_->rowCount, 10);
    EXPECT_EQ(short_->lowestTypedRow, 3);
    BubbleLayer* tall = makeBoard(1);
    EXPECT_EQ(tall->rowCount, 25);
    EXPECT_EQ(tall->boardTop, 25 * 52);
    EXPECT_EQ(tall->previousRowCount, 25);
}

TEST_F(BubbleLayerConstructionTest, ChainPiecesLieOverTheBubbleLayersColour) {
    // With a slash the first number becomes the chain and the second the bubble's colour: 45/2 is
    // a bubble of kind 2 with sub type 45. Column 5 has 28 as its bubble-layer value, which stands
    // for a random colour.
    FixtureTable table({{0, LevelFixture().rows({"45/2 46/2 47/3 17/1 21/4 45/28", "1/2+15 45/2+131 1"})}});
    BubbleLayer* board = makeBoard(0);
    struct Case {
        int column;
        BubbleType kind, chain;
        float turn;
    };
    for (Case c : {Case{0, 2, 45, 0}, Case{1, 2, 46, 61}, Case{2, 3, 47, -61}, Case{3, 1, 17, 0}, Case{4, 4, 21, 61}}) {
        Bubble* bubble = board->board[0][c.column];
        ASSERT_NE(bubble, nullptr) << c.column;
        EXPECT_EQ(bubble->getType(), c.kind) << c.column;
        EXPECT_EQ(bubble->getSubType(), c.chain) << c.column;
        // The overlay is tagged with the chain's own number, so the sub type is enough to find it
        // again. Kinds 46 and 21 turn it by 61 degrees, 47 by -61, and 45 and 17 leave it
        // straight.
        eng::Node* overlay = bubble->getChildByTag(c.chain);
        ASSERT_NE(overlay, nullptr) << c.column;
        EXPECT_EQ(overlay->getRotation(), c.turn) << c.column;
    }
    EXPECT_TRUE(board->hasChains);
    // A random bubble-layer value takes one of the start colours (the type layer has only 1).
    EXPECT_EQ(board->board[0][5]->getType(), 1);
    // With a bubble-layer value the bad-boon attachment is not made, a placeholder still is.
    EXPECT_EQ(board->board[1][0]->getSubType(), 0);
    EXPECT_EQ(board->board[1][0]->getChildByTag(15), nullptr);
    EXPECT_EQ(board->board[1][1]->getSubType(), 131);
    EXPECT_EQ(board->placeholderState[1][1], 131);
    EXPECT_TRUE(board->hasPlaceholderBubbles);
}

TEST_F(BubbleLayerConstructionTest, LinkedMarkersFollowTheirNeighboursUntilTheLevelMakesThemIndependent) {
    // Only colour 1 is a start colour; an unlinked marker takes the first entry of the fixed
    // list (4), an independent one a start colour (1).
    LevelFixture links;
    // With the default parity row 0 is shifted, so the 54 at (0, 3) touches the 54 at (1, 3) below
    // it and can pass its colour on. The row with the single 1 supplies the one start colour.
    links.rows({"28 28 . 54", "53 54 . 54", "1"});
    FixtureTable table({{0, links}, {150, links}, {250, links}});
    struct Case {
        int level;
        BubbleType first28, second28, first53, unlinked54, linked54;
    };
    // The two results, 4 and 1, tell which rule was used. At index 150 the 28 and 53 markers
    // already take the start colour while 54 still gives 4; at 250 the 54 markers have changed
    // over as well.
    for (Case c : {Case{0, 4, 4, 4, 4, 4}, Case{150, 1, 1, 1, 4, 4}, Case{250, 1, 1, 1, 1, 1}}) {
        BubbleLayer* board = makeBoard(c.level);
        EXPECT_EQ(board->board[0][0]->getType(), c.first28) << c.level;
        EXPECT_EQ(board->board[0][1]->getType(), c.second28) << c.level;
        EXPECT_EQ(board->board[1][0]->getType(), c.first53) << c.level;
        EXPECT_EQ(board->board[0][3]->getType(), c.unlinked54) << c.level;
        EXPECT_EQ(board->board[1][3]->getType(), c.linked54) << c.level;
        // Taken out before the next round, so that the boards of the three levels do not pile up
        // in one scene.
        board->removeFromParent();
    }
}

TEST_F(BubbleLayerConstructionTest, SpecialKindsSetTheirFlagsAndState) {
    // Each cell of row 0 brings a different special kind or attachment, so an assertion's column
    // points at the cell that caused it: (0, 8) is the countdown 127, (0, 6) the leaf cover 89.
    // Level 1 repeats the countdown with the lowest typed row at 20 instead of 1.
    FixtureTable table({{0, LevelFixture().parity(true).rows({
                                "85 64 79 116 1+87 2+134 3+89 4+133 127 1+16 1+63 1+124",
                                "11 12 13 14 6 1+131 2+132",
                            })},
                        {1, LevelFixture().rows({"127 1 1"}).row(20, "1")}});
    BubbleLayer* board = makeBoard(0);
    EXPECT_TRUE(board->hasSpikeBubbles);
    EXPECT_TRUE(board->hasClouds);
    EXPECT_TRUE(board->hasCannonObstacles);
    EXPECT_TRUE(board->cannonAttached);
    EXPECT_NE(board->cannonBarrels[0][2], nullptr);
    EXPECT_NE(board->board[0][2]->getChildByTag(99), nullptr);
    EXPECT_TRUE(board->hasLeafBubbles);
    EXPECT_TRUE(board->hasMaskBubbles);
    EXPECT_EQ(board->board[0][4]->getSubType(), 87);
    EXPECT_TRUE(board->hasSkyLanterns);
    EXPECT_TRUE(board->skyLanternParticlesPending);
    EXPECT_EQ(board->board[0][5]->getSubType(), 134);
    // The cover is recorded twice, as a flag in its own grid and as a child tagged 190 on the
    // bubble.
    EXPECT_TRUE(board->leafCovered[0][6]);
    EXPECT_NE(board->board[0][6]->getChildByTag(190), nullptr);
    EXPECT_EQ(board->board[0][7]->getSubType(), 133);
    EXPECT_TRUE(board->hasCountdownBubbles);
    EXPECT_EQ(board->countdownValue[0][8], 7);
    // Having a countdown value and being active are separate: both boards give the cell a value of
    // 7, but the group starts active just where the lowest typed row is near.
    EXPECT_TRUE(board->countdownGroupActive[2]) << "row 0 is fewer than 8 rows above the lowest typed row 1";
    EXPECT_EQ(board->board[0][9]->getSubType(), 16);
    EXPECT_NE(board->board[0][9]->getChildByTag(16), nullptr);
    EXPECT_EQ(board->board[0][10]->getSubType(), 63);
    EXPECT_EQ(board->board[0][11]->getSubType(), 124);
    EXPECT_EQ(rowKinds(board, 1), (std::multiset<BubbleType>{11, 12, 13, 14, 6, 1, 2}));
    EXPECT_EQ(board->placeholderState[1][6], 132);
    EXPECT_EQ(board->board[1][6]->getOpacity(), 140);
    EXPECT_FALSE(board->hasChains || board->hasQuestionMarks || board->hasSmokeBubbles);

    // A countdown 20 rows above the lowest typed row starts dark.
    BubbleLayer* tall = makeBoard(1);
    EXPECT_EQ(tall->countdownValue[0][0], 7);
    EXPECT_FALSE(tall->countdownGroupActive[2]);
}

TEST_F(BubbleLayerConstructionTest, QuestionMarksShuffleTheBoardColours) {
    // The board's plain colours are 1, 2 and 3; the kinds 73 and 77 in row 1 do not join the
    // shuffle. The two 27 cells are numbered 0 and 1 from left to right, and that id picks each
    // mark's own list.
    FixtureTable table({{0, LevelFixture().rows({"1 2 3 27 27", "73 77"})}});
    BubbleLayer* board = makeBoard(0);
    EXPECT_TRUE(board->hasQuestionMarks);
    EXPECT_TRUE(board->hasSmokeBubbles);
    for (int id = 0; id < 2; ++id) {
        Bubble* mark = board->board[0][3 + id];
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->getQuestionMark());
        EXPECT_EQ(mark->getQuestionMarkId(), id);
        // The order is random, so the first three entries are compared as a set. Three entries
        // that make up a set of three also prove that no colour is repeated.
        std::set<int> shuffle(board->questionMarkColours[id].begin(), board->questionMarkColours[id].begin() + 3);
        EXPECT_EQ(shuffle, (std::set<int>{1, 2, 3}));
        // The mark begins on the first entry of its list, so its kind and the shuffle agree from
        // the start.
        EXPECT_EQ(mark->getType(), board->questionMarkColours[id][0]);
        EXPECT_NE(mark->getChildByTag(102), nullptr);
    }
}

TEST_F(BubbleLayerConstructionTest, FairiesGoOnPlainBubblesOfTheFairyLevels) {
    setBoolSetting("bShowElves", true);
    LevelFixture tenCandidates;
    // The ten cells of kind 1 are the candidates. The bottom row is of kind 11, which is not
    // plain, so it makes the board 30 rows tall without adding a candidate.
    tenCandidates.rows({"42 1 1 1 1 1 1 1 1 1 1"}).row(29, kBottom);
    LevelFixture fourCandidates;
    fourCandidates.rows({"42 1 1 1 1"}).row(29, kBottom);
    FixtureTable table({{45, tenCandidates}, {46, fourCandidates}, {30, tenCandidates}});
    struct Case {
        int level, fairies;
    };
    // Ten candidates yield seven fairies and four yield four, so the number is capped at seven and
    // otherwise limited by the candidates. Index 30 has the same layout as 45 but is no fairy
    // level, so it yields none even with the setting on.
    for (Case c : {Case{45, 7}, Case{46, 4}, Case{30, 0}}) {
        BubbleLayer* board = makeBoard(c.level);
        int fairies = 0;
        for (const auto& row : board->board)
            for (const Bubble* b : row) fairies += b && b->getSubType() == 42;
        EXPECT_EQ(fairies, c.fairies) << c.level;
        EXPECT_EQ(board->fairiesEnabled, c.fairies > 0) << c.level;
        board->removeFromParent();
    }
}

TEST_F(BubbleLayerConstructionTest, ALevelWithoutPlainColoursStillBuilds) {
    FixtureTable table({{0, LevelFixture().rows({"23 24 30 11", "28 28"})}});
    // No cell here gives a start colour. The two fallbacks differ: the list for the queue becomes
    // the single colour 1, while cells that need a random colour become 2. The 28 markers follow
    // the second rule, although with a start colour present the same level index gives them 4.
    BubbleLayer* board = makeBoard(0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->boardTypeCount, 1) << "the queue falls back to a list of colour 1";
    EXPECT_EQ(board->startColours[0], 1);
    EXPECT_EQ(board->board[0][0]->getType(), 2) << "a random colour falls back to colour 2";
    EXPECT_EQ(board->board[1][0]->getType(), 2);
    EXPECT_NE(board->firstCannonColour, 0);
}

TEST_F(BubbleLayerConstructionTest, BubblesScrollInFromBelowToTheirCells) {
    FixtureTable table({{0, LevelFixture().rows({"1 1", "2 2"}).row(9, kBottom)}});
    BubbleLayer* board = makeBoard(0);
    Bubble* top = board->board[0][1];
    // One frame in, the bubble is still near y 300 but already at its final x, so the scroll is
    // purely vertical.
    runner.stepFrame();
    EXPECT_NEAR(top->getPositionY(), 300, 10);
    EXPECT_EQ(top->getPositionX(), board->getPointByRowCol(0, 1).x);
    // This is 0.85 s, 0.08 s for each of the ten rows and a small margin. After it the positions
    // must match exactly, in the top row and in the bottom one.
    runner.advance(10 * 0.08 + 0.05);
    EXPECT_EQ(top->getPosition(), board->getPointByRowCol(0, 1));
    EXPECT_EQ(board->board[9][0]->getPosition(), board->getPointByRowCol(9, 0));
    ASSERT_NE(board->topLight, nullptr);
    EXPECT_EQ(board->topLight->getPosition(), eng::Vec2(376, 520 + 623));
}

TEST_F(BubbleLayerConstructionTest, QuestionMarksBeyondTwoHundredAreLeftOutWithALogLine) {
    LevelFixture crowded;
    crowded.parity(true).row(0, "1");
    // Seventeen full rows of twelve make 204 marks, four over the limit. Row 0 holds a plain 1 so
    // that the marks have a colour to shuffle.
    for (int r = 1; r <= 17; ++r) crowded.row(r, "27 27 27 27 27 27 27 27 27 27 27 27");
    FixtureTable table({{0, crowded}});
    BubbleLayer* board = makeBoard(0);
    int marks = 0;
    for (const auto& row : board->board)
        for (const Bubble* b : row) marks += b && b->getQuestionMark();
    EXPECT_EQ(marks, 200);
    // The last cell of the last row is among the four left out. Its place stays empty instead of
    // getting a bubble of another kind.
    EXPECT_EQ(board->board[17][11], nullptr);
    EXPECT_TRUE(log.contains("more than 200 question marks")) << log.joined();
}

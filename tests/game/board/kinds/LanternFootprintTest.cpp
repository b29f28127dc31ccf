/*
 * Checks the cells a lantern effect covers from two sides: first the plain geometry of
 * LanternFootprint::cells against a table worked out by hand, then the bubbles that really leave a
 * built board. The board half builds a full 20-row level, lands a bubble, asks the board for its
 * predicted cells, runs the effect and advances the clock to the effect's last destroying part.
 * The cells lost between two snapshots of the grid must equal the prediction, and the prediction
 * must equal the geometric footprint cut down to occupied cells. The first snapshot and the
 * prediction have to come after the landing and before the effect, since the effect empties cells.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LanternFixture.h"

using namespace lanterntest;

namespace {

// One landing and the footprint it must give. The count covers the whole shape, while holds and
// lacks name a few cells inside and outside it, so that a shape of the right size in the wrong
// place still fails.
struct FootprintCase {
    LanternEffect effect;
    int row, column;
    bool parity;
    size_t count;
    std::vector<std::pair<int, int>> holds, lacks;
};

}  // namespace

TEST(LanternFootprint, EdgesAndParitiesCutEachShapeToTheBoard) {
    using E = LanternEffect;
    // Parity decides which way the neighbouring rows lean. Red at (0, 0) on a full row takes
    // columns 0 to 2 of row 0 and columns 0 and 1 of rows 1 and 2, so 3 + 2 + 2 = 7; on a short
    // row it also reaches (1, 2), which makes 8. Cells shared by two parts count once: red and
    // green at (149, 11) is a column two wide and seven high, 14 cells, plus (148, 9) and (149,
    // 9), so 16.
    const FootprintCase cases[] = {
        {E::Red, 5, 5, true, 19, {{4, 4}, {4, 5}, {4, 6}, {4, 3}, {3, 5}, {7, 6}}, {{4, 7}}},
        {E::Red, 5, 5, false, 19, {{4, 5}, {4, 6}, {4, 7}, {6, 7}}, {{4, 3}, {6, 3}}},
        {E::Red, 0, 0, true, 7, {{1, 0}, {1, 1}, {2, 1}, {0, 2}}, {{1, 2}}},
        {E::Red, 0, 0, false, 8, {{1, 2}}, {}},
        {E::Red, 149, 11, true, 8, {{148, 9}, {147, 10}}, {}},
        {E::Red, 149, 11, false, 7, {{148, 10}, {148, 11}}, {{148, 9}}},
        {E::Green, 0, 4, true, 1, {{0, 4}}, {}},
        {E::Green, 3, 0, false, 4, {{0, 0}, {3, 0}}, {{4, 0}}},
        {E::Green, 149, 11, true, 7, {{143, 11}}, {{142, 11}}},
        {E::Yellow, 0, 0, true, 3, {{1, 0}, {0, 1}}, {{1, 1}}},
        {E::Yellow, 0, 0, false, 4, {{1, 1}}, {}},
        {E::Yellow, 149, 11, true, 4, {{148, 10}, {148, 11}}, {}},
        {E::Yellow, 149, 11, false, 3, {{148, 11}}, {{148, 10}}},
        {E::Blue, 7, 0, true, 12, {{7, 11}}, {}},
        {E::Blue, 7, 10, false, 11, {{7, 0}, {7, 9}}, {{7, 11}}},
        {E::RedGreen, 0, 0, true, 7, {}, {}},
        {E::RedGreen, 149, 11, true, 16, {{143, 10}, {148, 9}, {149, 9}}, {{142, 11}}},
        {E::RedYellow, 0, 11, false, 7, {{1, 11}, {0, 9}}, {}},
        {E::RedBlue, 0, 0, true, 26, {{2, 0}, {2, 1}, {1, 11}}, {{2, 2}}},
        {E::RedBlue, 149, 11, false, 26, {{147, 10}, {148, 0}}, {{147, 9}}},
        {E::GreenYellow, 0, 0, true, 3, {}, {}},
        {E::GreenYellow, 149, 11, false, 8, {{143, 11}, {149, 10}}, {}},
        {E::GreenBlue, 0, 0, true, 24, {{1, 11}}, {{2, 0}}},
        {E::GreenBlue, 149, 11, true, 34, {{143, 10}, {148, 0}}, {{143, 9}}},
        {E::YellowBlue, 0, 11, true, 24, {}, {{2, 11}}},
        {E::YellowBlue, 149, 0, false, 24, {}, {{147, 0}}},
        {E::RedGreenYellow, 0, 0, true, 48, {{3, 11}}, {{4, 0}}},
        {E::RedGreenBlue, 149, 11, false, 48, {{146, 0}}, {{145, 0}}},
        {E::RedYellowBlue, 10, 5, true, 84, {{7, 0}, {13, 11}}, {{6, 5}, {14, 5}}},
        {E::GreenYellowBlue, 0, 11, false, 48, {}, {}},
        {E::AllFour, 0, 0, true, 60, {{4, 11}}, {{5, 0}}},
        {E::AllFour, 149, 11, false, 72, {{144, 0}}, {{143, 0}}},
        {E::AllFour, 10, 5, true, 120, {{5, 0}, {14, 11}}, {{4, 5}, {15, 5}}},
    };
    for (const FootprintCase& c : cases) {
        std::string label = std::string(LanternFootprint::name(c.effect)) + " at (" + std::to_string(c.row) + ", " +
                            std::to_string(c.column) + ") " + (c.parity ? "full row" : "short row");
        Cells cells = asSet(LanternFootprint::cells(c.effect, c.row, c.column, c.parity));
        EXPECT_EQ(cells.size(), c.count) << label;
        EXPECT_TRUE(cells.count({c.row, c.column})) << label << ": the landing cell";
        for (const auto& cell : c.holds) EXPECT_TRUE(cells.count(cell)) << label << " holds " << cell.first << "," << cell.second;
        for (const auto& cell : c.lacks) EXPECT_FALSE(cells.count(cell)) << label << " lacks " << cell.first << "," << cell.second;
        // The right count could still hide a cell off the grid standing in for a missing one, so
        // the bounds are checked cell by cell.
        for (const auto& cell : cells) EXPECT_TRUE(BoardGeometry::isInside(cell.first, cell.second)) << label;
    }
}

// --- each effect on a full board clears exactly its footprint --------------------------------

class LanternFootprintBoardTest : public LanternFixture {
protected:
    // When the effect's last destroying part has run.
    static double lastPartSeconds(LanternEffect effect) {
        // Seconds counted from the call of the effect. Too short a time misses cells that a late
        // part clears, and too long a time lets bubbles that leave for another reason be counted
        // as cleared.
        switch (effect) {
            case LanternEffect::RedGreen: return 0.6;
            case LanternEffect::GreenBlue: return 0.8;
            case LanternEffect::AllFour: return 1.4;
            case LanternEffect::RedGreenYellow:
            case LanternEffect::RedGreenBlue:
            case LanternEffect::RedYellowBlue:
            case LanternEffect::GreenYellowBlue: return 4.5;  // the fire sweep of a side landing
            default: return 0.05;
        }
    }

    // Calls the board method that belongs to the effect, directly and without a shot. The landing
    // must already be in the grid, and the parity is read from the built board because it depends
    // on the level as well as on the row.
    void run(LanternEffect effect, int r, int c) {
        bool p = parityAt(r);
        switch (effect) {
            case LanternEffect::Red: board->bubbleBlast(r, c, p, 0.2f, "SuperBubble_Fire", 7, 0.05f, true); break;
            case LanternEffect::Green: board->bubbleGreenLantern(r, c, p); break;
            case LanternEffect::Yellow: board->bubbleYellowLantern(r, c, p, true, false); break;
            case LanternEffect::Blue: board->bubbleBlueLantern(r, c, p); break;
            case LanternEffect::RedGreen: board->bubbleRedAndGreenLanternMerge(r, c, p); break;
            case LanternEffect::RedYellow: board->bubbleRedAndYellowLanternMerge(r, c, p); break;
            case LanternEffect::RedBlue: board->bubbleRedAndBlueLanternMerge(r, c, false); break;
            case LanternEffect::GreenYellow: board->bubbleGreenAndYellowLanternMerge(r, c, p); break;
            case LanternEffect::GreenBlue: board->bubbleGreenAndBlueLanternMerge(r, c, p); break;
            case LanternEffect::YellowBlue: board->bubbleYellowAndBlueLanternMerge(r, c, p); break;
            case LanternEffect::RedGreenYellow: board->bubbleRedAndGreenAndYellowLanternMerge(r, c, p); break;
            case LanternEffect::RedGreenBlue: board->bubbleRedAndGreenAndBlueLanternMerge(r, c, p); break;
            case LanternEffect::RedYellowBlue: board->bubbleRedAndYellowAndBlueLanternMerge(r, c, p); break;
            case LanternEffect::GreenYellowBlue: board->bubbleGreenAndYellowAndBlueLanternMerge(r, c, p); break;
            case LanternEffect::AllFour: board->bubbleRedAndGreenAndYellowAndBlueLanternTeam(r, c, p); break;
        }
    }
};

struct BoardCase {
    LanternEffect effect;
    bool levelParity;
    int row, column;
};

class LanternFootprintOnBoard : public LanternFootprintBoardTest, public ::testing::WithParamInterface<BoardCase> {};

// GoogleTest finds this overload through the namespace of BoardCase; without it a failing
// parameter would be printed as raw bytes.
void PrintTo(const BoardCase& k, std::ostream* out) {
    *out << LanternFootprint::name(k.effect) << " at (" << k.row << ", " << k.column << ")";
}

// Gives six landings for an effect, three for each level parity, so that the top row, the last
// row, both sides and the middle are met with both ways of shifting the rows.
std::vector<BoardCase> boardCases() {
    std::vector<BoardCase> out;
    // The cast needs the effects to be numbered from 0 to kEffects - 1 without gaps.
    for (int e = 0; e < LanternFootprint::kEffects; ++e) {
        auto effect = static_cast<LanternEffect>(e);
        for (const auto& [r, c] : {std::pair{0, 0}, std::pair{10, 5}, std::pair{19, 10}}) out.push_back({effect, true, r, c});
        for (const auto& [r, c] : {std::pair{0, 11}, std::pair{9, 4}, std::pair{19, 0}}) out.push_back({effect, false, r, c});
    }
    return out;
}

// Rows 0 and 19 are the top and the last row of the board; columns 0 and 11 its sides.
TEST_P(LanternFootprintOnBoard, TheEffectClearsItsFootprintAndNothingElse) {
    const BoardCase& k = GetParam();
    ASSERT_NE(build(fullLevel(20, k.levelParity)), nullptr);  // the grid is whole from the creation step on
    landAt(k.row, k.column, true);
    bool p = parityAt(k.row);
    // The landed bubble is part of this snapshot, so its own cell has to show up among the cleared
    // ones.
    Cells before = occupied();
    Cells predicted = asSet(board->lanternFootprint(k.effect, k.row, k.column, p));
    run(k.effect, k.row, k.column);
    advance(lastPartSeconds(k.effect));
    // An exact comparison of sets: a footprint cell left standing and a cleared cell outside the
    // footprint both fail.
    EXPECT_EQ(minus(before, occupied()), predicted);
    // The geometry knows nothing of what the board holds. A landing in row 19 has footprint cells
    // in the empty rows below, and the intersection takes these out before comparing.
    EXPECT_EQ(predicted, intersect(asSet(LanternFootprint::cells(k.effect, k.row, k.column, p)), before))
        << "on plain bubbles every footprint cell holding one is cleared";
}

// Test names may hold just letters, digits and underscores and must be unique, so the name is put
// together from the effect, the cell and the parity, as in a name ending in _at_10_5_evenShifted.
INSTANTIATE_TEST_SUITE_P(Effects, LanternFootprintOnBoard, ::testing::ValuesIn(boardCases()),
                         [](const ::testing::TestParamInfo<BoardCase>& info) {
                             const BoardCase& k = info.param;
                             return std::string(LanternFootprint::name(k.effect)) + "_at_" + std::to_string(k.row) +
                                    "_" + std::to_string(k.column) + (k.levelParity ? "_evenShifted" : "_oddShifted");
                         });

/*
 * Pins down the hexagonal cell layout by calling BoardGeometry with fixed numbers, so no engine or
 * board is needed. Columns stand 60 points apart and rows 52, and alternate rows sit 30 points
 * further right, which is why the calls take a parity or a shifted flag. Neighbour lists pass
 * through one sorting helper, while the ordered variant is checked index by index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/board/BoardGeometry.h"

namespace {
// Returns the neighbours as pairs sorted by row, then column, so a test compares contents and not
// the order they were written in. Just the first n of the six slots are read, as edge cells fill
// fewer. A cell reported twice would stay in the list and fail the comparison.
std::vector<std::pair<int, int>> neighbourSet(int row, int column, bool shifted) {
    GridCell out[6];
    int n = BoardGeometry::neighbours(row, column, shifted, out);
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < n; ++i) cells.emplace_back(out[i].row, out[i].column);
    std::sort(cells.begin(), cells.end());
    return cells;
}
}  // namespace

TEST(BoardGeometryTest, CellCentresFollowTheRowParity) {
    // Parity false: even rows are shifted, so row 0 runs 60 .. 720 and row 1 runs 30 .. 690.
    EXPECT_EQ(BoardGeometry::cellCentre(0, 0, false, 0).x, 60);
    EXPECT_EQ(BoardGeometry::cellCentre(0, 11, false, 0).x, 720);
    EXPECT_EQ(BoardGeometry::cellCentre(1, 0, false, 0).x, 30);
    EXPECT_EQ(BoardGeometry::cellCentre(1, 11, false, 0).x, 690);
    EXPECT_EQ(BoardGeometry::cellCentre(0, 0, true, 0).x, 30);
    EXPECT_EQ(BoardGeometry::cellCentre(1, 0, true, 0).x, 60);
    // Ten rows: boardTop 520 puts row 0 at 1116 and row 9 at 648.
    EXPECT_EQ(BoardGeometry::cellCentre(0, 3, false, 520).y, 1116);
    EXPECT_EQ(BoardGeometry::cellCentre(9, 3, false, 520).y, 648);
}

TEST(BoardGeometryTest, EveryCellRoundTripsThroughItsCentreAndNearbyPoints) {
    for (bool parity : {false, true}) {
        for (float top : {520.0f, 1820.0f}) {
            for (int row = 0; row < BoardGeometry::kRows; ++row) {
                for (int column = 0; column < BoardGeometry::kColumns; ++column) {
                    eng::Vec2 centre = BoardGeometry::cellCentre(row, column, parity, top);
                    // The offset (25, -20) is the tightest: it lies 32.0 from its own centre and
                    // 32.4 from the lower-right neighbour, which stands 30 across and 52 down. A
                    // larger offset that way would belong to the other cell.
                    for (eng::Vec2 offset : {eng::Vec2(0, 0), eng::Vec2(20, 20), eng::Vec2(-20, -20), eng::Vec2(25, -20)}) {
                        GridCell cell = BoardGeometry::nearestCell(centre + offset, parity, top);
                        ASSERT_EQ(cell, (GridCell{row, column}))
                            << "parity " << parity << " top " << top << " offset " << offset.x << "," << offset.y;
                    }
                }
            }
        }
    }
}

TEST(BoardGeometryTest, NeighboursAtEdgesAndCorners) {
    using Cells = std::vector<std::pair<int, int>>;
    struct Case {
        int row, column;
        bool shifted;
        Cells expected;
    };
    // Expected cells must be listed in row, then column order to match the helper. A shifted row
    // touches one column further right above and below: (5, 5) has columns 4 and 5 above it
    // unshifted, 5 and 6 shifted.
    const Case cases[] = {
        {5, 5, false, {{4, 4}, {4, 5}, {5, 4}, {5, 6}, {6, 4}, {6, 5}}},
        {5, 5, true, {{4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 5}, {6, 6}}},
        {0, 0, false, {{0, 1}, {1, 0}}},
        {0, 0, true, {{0, 1}, {1, 0}, {1, 1}}},
        {0, 11, false, {{0, 10}, {1, 10}, {1, 11}}},
        {0, 11, true, {{0, 10}, {1, 11}}},
        {149, 0, false, {{148, 0}, {149, 1}}},
        {149, 0, true, {{148, 0}, {148, 1}, {149, 1}}},
        {149, 11, false, {{148, 10}, {148, 11}, {149, 10}}},
        {149, 11, true, {{148, 11}, {149, 10}}},
        {7, 0, false, {{6, 0}, {7, 1}, {8, 0}}},
        {7, 11, true, {{6, 11}, {7, 10}, {8, 11}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(neighbourSet(c.row, c.column, c.shifted), c.expected)
            << "(" << c.row << ", " << c.column << ") shifted " << c.shifted;
    }
}

TEST(BoardGeometryTest, AroundCellsKeepTheirOrder) {
    // Here the index carries the direction, so the result must not be sorted.
    auto unshifted = BoardGeometry::aroundCells(4, 3, false);
    EXPECT_EQ(unshifted[0], (GridCell{3, 2}));  // upper-left
    EXPECT_EQ(unshifted[3], (GridCell{5, 3}));  // lower
    auto shifted = BoardGeometry::aroundCells(4, 3, true);
    EXPECT_EQ(shifted[1], (GridCell{3, 4}));  // upper-right
    EXPECT_EQ(shifted[5], (GridCell{4, 4}));  // right
}

TEST(BoardGeometryTest, RowEstimateUsesRowHeightAndOddRowOffset) {
    // boardTop 520: y 1146 is the top edge, 1094 the next row.
    EXPECT_EQ(BoardGeometry::estimateRowCol({100, 1140}, 520), eng::Vec2(0, 1));
    EXPECT_EQ(BoardGeometry::estimateRowCol({100, 1090}, 520), eng::Vec2(1, 1));
    // On an odd row 30 is taken off x first: (60 - 30) / 60 rounds down to column 0, where 60 / 60
    // would give 1.
    EXPECT_EQ(BoardGeometry::estimateRowCol({60, 1090}, 520), eng::Vec2(1, 0));
    // Below the grid and left of it the estimate is not bounded.
    EXPECT_EQ(BoardGeometry::estimateRowCol({10, 1146 - 52 * 160}, 520).x, 160);
}

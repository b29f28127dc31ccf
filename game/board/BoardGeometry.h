#pragma once
#include <array>

#include "engine/core/Vec2.h"

struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell& o) const { return row == o.row && column == o.column; }
};

// The hexagonal grid: 150 rows of 12 cells, row 0 at the top, every other row drawn half a
// cell to the right. Which rows are shifted depends on the level's row parity.
class BoardGeometry {
public:
    static constexpr int kRows = 150;
    static constexpr int kColumns = 12;
    static constexpr float kRowHeight = 52;
    static constexpr float kHalfCell = 30;
    // Screen y of the top edge of row 0 when the board offset is 0.
    static constexpr float kTopEdge = 626;

    static bool isInside(int row, int column) {
        return row >= 0 && row < kRows && column >= 0 && column < kColumns;
    }
    static bool isShiftedRow(int row, bool rowParityFlag) {
        return rowParityFlag ? (row % 2 != 0) : (row % 2 == 0);
    }

    static eng::Vec2 cellCentre(int row, int column, bool rowParityFlag, float boardTop);
    // The cell whose centre lies nearest to a point; not bounded to the grid.
    static GridCell nearestCell(const eng::Vec2& position, bool rowParityFlag, float boardTop);
    // The rough estimate the aim line starts from: rows by the row height, columns by 62 points
    // with odd rows offset, whatever the parity. Not bounded to the grid.
    static eng::Vec2 estimateRowCol(const eng::Vec2& position, float boardTop);

    // The six steps (rows, columns) from a cell to the cells around it, in the order below,
    // for an unshifted [0] and a shifted [1] row.
    struct Step {
        int rows, columns;
    };
    static constexpr Step kAround[2][6] = {
        {{-1, -1}, {-1, 0}, {1, -1}, {1, 0}, {0, -1}, {0, 1}},
        {{-1, 0}, {-1, 1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}},
    };

    // The six cells around (row, column), in the order upper-left or upper, upper or
    // upper-right, lower-left or lower, lower or lower-right, left, right; some may lie
    // outside the grid.
    static std::array<GridCell, 6> aroundCells(int row, int column, bool shifted);
    // The neighbours that exist, in the order above; returns how many were written.
    static int neighbours(int row, int column, bool shifted, GridCell out[6]);
    // The neighbours a landing's reactions visit, in their order: above, the other upper cell,
    // below, the other lower cell, left, right. `flag` is true on an unshifted row.
    static int reactionNeighbours(int row, int column, bool flag, GridCell out[6]);
};

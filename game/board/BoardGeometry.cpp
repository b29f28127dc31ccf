/*
 * Converts between grid cells and points, and lists the cells around a cell. Both directions of
 * the conversion agree only when given the same parity flag and board offset.
 */
#include "game/board/BoardGeometry.h"

#include <cmath>

eng::Vec2 BoardGeometry::cellCentre(int row, int column, bool rowParityFlag, float boardTop) {
    // With the flag true and offset 0, cell (0, 0) has its centre at (30, 596) and cell (1, 0), in
    // a shifted row, at (60, 544).
    float x = (2 * column + 1) * kHalfCell;
    if (isShiftedRow(row, rowParityFlag)) x += kHalfCell;
    float y = boardTop + kTopEdge - kRowHeight * row - kHalfCell;
    return {x, y};
}

GridCell BoardGeometry::nearestCell(const eng::Vec2& position, bool rowParityFlag, float boardTop) {
    // The row has to be settled first, because the left edge of the columns depends on its parity.
    int row = static_cast<int>(std::lround((boardTop + kTopEdge - kHalfCell - position.y) / kRowHeight));
    float left = isShiftedRow(row, rowParityFlag) ? 2 * kHalfCell : kHalfCell;
    int column = static_cast<int>(std::lround((position.x - left) / (2 * kHalfCell)));
    return {row, column};
}

eng::Vec2 BoardGeometry::estimateRowCol(const eng::Vec2& position, float boardTop) {
    // The casts cut towards zero, so a point half a row above the top edge still gives row 0.
    int row = static_cast<int>((boardTop + kTopEdge - position.y) / kRowHeight);
    int column = static_cast<int>((position.x - kHalfCell * (row % 2)) / 62.0f);
    return {static_cast<float>(row), static_cast<float>(column)};
}

std::array<GridCell, 6> BoardGeometry::aroundCells(int row, int column, bool shifted) {
    std::array<GridCell, 6> cells;
    for (int i = 0; i < 6; ++i) {
        const Step& step = kAround[shifted][i];
        cells[size_t(i)] = {row + step.rows, column + step.columns};
    }
    return cells;
}

int BoardGeometry::neighbours(int row, int column, bool shifted, GridCell out[6]) {
    int n = 0;
    for (const Step& step : kAround[shifted]) {
        int r = row + step.rows, c = column + step.columns;
        // Cell (0, 0) in an unshifted row keeps only two neighbours, (1, 0) and (0, 1).
        if (isInside(r, c)) out[n++] = {r, c};
    }
    return n;
}

int BoardGeometry::reactionNeighbours(int row, int column, bool flag, GridCell out[6]) {
    // The flag has the opposite sense to `shifted` in neighbours; mixing them up picks the wrong
    // diagonals.
    int side = flag ? column - 1 : column + 1;
    const GridCell order[6] = {{row - 1, column}, {row - 1, side}, {row + 1, column},
                               {row + 1, side},   {row, column - 1}, {row, column + 1}};
    int n = 0;
    for (const GridCell& cell : order) {
        if (isInside(cell.row, cell.column)) out[n++] = cell;
    }
    return n;
}

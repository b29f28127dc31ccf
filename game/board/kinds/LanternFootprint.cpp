/*
 * Works out which grid cells a lantern effect covers. cells() picks shapes by effect, and each
 * shape appends its cells to one shared list through add(), which drops positions off the grid, so
 * shapes may run past the edges. Overlapping shapes leave duplicates, which are removed at the
 * end; the result is sorted by row, then column. Nothing here reads the bubbles.
 */
#include "game/board/kinds/LanternFootprint.h"

#include <algorithm>

namespace {
void add(std::vector<GridCell>& out, int row, int column) {
    if (BoardGeometry::isInside(row, column)) out.push_back({row, column});
}
}  // namespace

void LanternFootprint::addBlast(std::vector<GridCell>& out, int row, int column, bool parity) {
    // Two rings: the six neighbours and the twelve cells around them.
    static constexpr int kFull[18][2] = {{-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {-2, 0}, {-2, -1}, {-2, 1}, {1, 0}, {1, -1},
                                         {1, 1},  {1, -2},  {2, 0},  {2, -1},  {2, 1},  {0, -1},  {0, -2}, {0, 1}, {0, 2}};
    add(out, row, column);
    for (const auto& d : kFull) {
        int dc = d[1];
        // Neighbouring rows are shifted by half a cell, so their four cells span columns -2 to 1
        // when parity is true and -1 to 2 when it is false. Moving the -2 entry to 2 turns one
        // span into the other.
        if (!parity && (d[0] == -1 || d[0] == 1) && dc == -2) dc = 2;
        add(out, row + d[0], column + dc);
    }
}

void LanternFootprint::addBurst(std::vector<GridCell>& out, int row, int column, bool parity) {
    add(out, row, column);
    for (const GridCell& cell : BoardGeometry::aroundCells(row, column, !parity)) add(out, cell.row, cell.column);
}

void LanternFootprint::addColumn(std::vector<GridCell>& out, int row, int column, int width) {
    // Reaches up to six rows above the landing row and none below: row 9 covers rows 3 to 9, row 3
    // only rows 0 to 3. A width of 1 makes it three columns wide.
    for (int r = std::max(row - 6, 0); r <= row; ++r) {
        for (int c = column - width; c <= column + width; ++c) add(out, r, c);
    }
}

void LanternFootprint::addRows(std::vector<GridCell>& out, int first, int last, int lastColumn) {
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c <= lastColumn; ++c) add(out, r, c);
    }
}

void LanternFootprint::addLava(std::vector<GridCell>& out, int row, int column) {
    for (int c = 0; c < BoardGeometry::kColumns; ++c) {
        // The landing column and its two neighbours are five rows high, the other columns three.
        int h = (c >= column - 1 && c <= column + 1) ? 2 : 1;
        for (int r = row - h; r <= row + h; ++r) add(out, r, c);
    }
}

std::vector<GridCell> LanternFootprint::cells(LanternEffect effect, int row, int column, bool parity) {
    std::vector<GridCell> out;
    const int last = BoardGeometry::kColumns - 1;
    switch (effect) {
        case LanternEffect::Red:
        case LanternEffect::RedYellow: addBlast(out, row, column, parity); break;
        case LanternEffect::Green: addColumn(out, row, column, 0); break;
        case LanternEffect::Yellow: addBurst(out, row, column, parity); break;
        // A row with false parity ends one column earlier.
        case LanternEffect::Blue: addRows(out, row, row, parity ? last : last - 1); break;
        case LanternEffect::RedGreen:
            addBlast(out, row, column, parity);
            addColumn(out, row, column, 1);
            break;
        case LanternEffect::RedBlue: addLava(out, row, column); break;
        case LanternEffect::GreenYellow:
            addBurst(out, row, column, parity);
            addColumn(out, row, column, 0);
            break;
        case LanternEffect::GreenBlue:
            addRows(out, row - 1, row + 1, last);
            addColumn(out, row, column, 1);
            break;
        case LanternEffect::YellowBlue: addRows(out, row - 1, row + 1, last); break;
        case LanternEffect::RedGreenYellow:
        case LanternEffect::RedGreenBlue:
        case LanternEffect::RedYellowBlue:
        case LanternEffect::GreenYellowBlue: addRows(out, row - 3, row + 3, last); break;
        // Uneven on purpose of the ranges given: five rows above and four below, ten in all.
        case LanternEffect::AllFour: addRows(out, row - 5, row + 4, last); break;
    }
    add(out, row, column);
    auto order = [](const GridCell& a, const GridCell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; };
    // unique() drops only adjacent duplicates, so the sort must come first. RedGreen, for one,
    // gets the landing cell from both of its shapes and again from the line above.
    std::sort(out.begin(), out.end(), order);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const char* LanternFootprint::name(LanternEffect effect) {
    // Indexed by the effect's numeric value, so the names must stay in the order of the enum.
    static const char* const kNames[kEffects] = {
        "Red",       "Green",          "Yellow",       "Blue",          "RedGreen",
        "RedYellow", "RedBlue",        "GreenYellow",  "GreenBlue",     "YellowBlue",
        "RedGreenYellow", "RedGreenBlue", "RedYellowBlue", "GreenYellowBlue", "AllFour"};
    return kNames[static_cast<int>(effect)];
}

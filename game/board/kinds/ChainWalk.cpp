/*
 * Holds the walking rules for chain links as a fixed table plus one-cell steps. A caller looks up
 * the link with of(), then repeats step() from cell to cell, using accepts() to tell whether the
 * piece found there continues the line. The functions keep no state and do not read the board, so
 * bounds checks and stopping are the caller's job.
 */
#include "game/board/kinds/ChainWalk.h"

namespace {
using D = ChainWalk::Direction;

constexpr ChainWalk::Kind kKinds[] = {
    {20, {20, 17, 36, 39}, D::Left, D::Right},
    {21, {21, 18, 37, 40}, D::UpLeft, D::DownRight},
    {22, {22, 19, 38, 41}, D::UpRight, D::DownLeft},
    {45, {45, 17, 39, 0}, D::None, D::Right},
    {48, {48, 17, 36, 0}, D::None, D::Left},
    {46, {46, 18, 40, 0}, D::None, D::DownRight},
    {49, {49, 18, 37, 0}, D::None, D::UpLeft},
    {47, {47, 19, 41, 0}, D::None, D::UpRight},
    {50, {50, 19, 38, 41}, D::None, D::DownLeft},
};
}  // namespace

std::optional<ChainWalk::Kind> ChainWalk::of(BubbleType link) {
    for (const Kind& kind : kKinds) {
        if (kind.link == link) return kind;
    }
    return std::nullopt;
}

bool ChainWalk::accepts(const Kind& kind, BubbleType piece) {
    // Unused piece slots hold 0, so without this test an empty type would match the padding.
    if (piece == 0) return false;
    for (BubbleType accepted : kind.pieces) {
        if (accepted == piece) return true;
    }
    return false;
}

GridCell ChainWalk::step(const GridCell& from, bool flag, Direction direction) {
    // On an unshifted row the upper and lower pairs sit half a cell to the left.
    int leftOfPair = flag ? from.column - 1 : from.column;
    switch (direction) {
        case D::Left: return {from.row, from.column - 1};
        case D::Right: return {from.row, from.column + 1};
        case D::UpLeft: return {from.row - 1, leftOfPair};
        case D::UpRight: return {from.row - 1, leftOfPair + 1};
        case D::DownLeft: return {from.row + 1, leftOfPair};
        case D::DownRight: return {from.row + 1, leftOfPair + 1};
        case D::None: break;
    }
    return from;
}

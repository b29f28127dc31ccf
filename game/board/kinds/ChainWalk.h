#pragma once
#include <array>
#include <optional>

#include "game/board/BoardGeometry.h"
#include "game/board/BubbleType.h"

// How a broken chain link finds the rest of its line: per link kind, the pieces the line is
// made of and the directions it follows. A two-way link walks back from its first neighbour
// as well as on from itself.
class ChainWalk {
public:
    enum class Direction { None, Left, Right, UpLeft, DownRight, UpRight, DownLeft };

    struct Kind {
        BubbleType link;
        std::array<BubbleType, 4> pieces;  // 0 pads
        Direction back;                    // None for a one-way link
        Direction on;
    };

    // The walk of a link kind (20 to 22, 45 to 50); empty for anything else.
    static std::optional<Kind> of(BubbleType link);
    static bool accepts(const Kind& kind, BubbleType piece);
    // The cell one step away; `flag` is the parity of the bubble in the cell (true on an
    // unshifted row). May lie outside the grid.
    static GridCell step(const GridCell& from, bool flag, Direction direction);
};

#pragma once
#include <array>

#include "engine/core/Vec2.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BubbleType.h"

class BubbleLayer;

// Chooses where to fire: it sweeps the firing range, asks the board where a shot in each
// direction would land (the aim line's own prediction), and rates each landing by what it
// would pop, drop and rescue. Headless play and the autoplay mode fire at its choice.
class AutoAimer {
public:
    struct Choice {
        bool found = false;
        eng::Vec2 touchPoint;  // a release here fires the chosen shot
        GridCell cell;
        int score = 0;
    };

    // The best landing for the cannon bubble; the first of equal ones in sweep order.
    static Choice choose(const BubbleLayer& board, float stepDegrees = 0.5f);
    // The worth of the cannon colour landing in the cell.
    static int rateLanding(const BubbleLayer& board, const GridCell& cell, BubbleType colour);

    // The worths of landings on one board for one colour, each cell rated once however many
    // directions of a sweep land there.
    class Ratings {
    public:
        Ratings(const BubbleLayer& board, BubbleType colour) : board_(board), colour_(colour) {}
        int of(const GridCell& cell);

    private:
        const BubbleLayer& board_;
        BubbleType colour_;
        std::array<std::array<int, BoardGeometry::kColumns>, BoardGeometry::kRows> rating_{};
        std::array<std::array<bool, BoardGeometry::kColumns>, BoardGeometry::kRows> rated_{};
    };
};

#pragma once
#include <vector>

#include "game/board/BoardGeometry.h"

// Every lantern effect a landing can run.
enum class LanternEffect {
    Red,
    Green,
    Yellow,  // one yellow burst; a yellow shot bursts at each of its three bubbles
    Blue,
    RedGreen,
    RedYellow,    // one of its three blasts
    RedBlue,
    GreenYellow,  // at one yellow bubble
    GreenBlue,
    YellowBlue,   // at one yellow bubble
    RedGreenYellow,
    RedGreenBlue,
    RedYellowBlue,
    GreenYellowBlue,
    AllFour,
};

// The cells an effect clears from one landing cell (row, column, and whether that row holds
// 12 cells), on the board, in row then column order, each once. Effects at the yellow
// bubbles give the cells from one of them.
class LanternFootprint {
public:
    static constexpr int kEffects = 15;
    static std::vector<GridCell> cells(LanternEffect effect, int row, int column, bool parity);
    static const char* name(LanternEffect effect);

    // The pieces the effects are made of.
    static void addBlast(std::vector<GridCell>& out, int row, int column, bool parity);
    static void addBurst(std::vector<GridCell>& out, int row, int column, bool parity);
    static void addColumn(std::vector<GridCell>& out, int row, int column, int width);
    static void addRows(std::vector<GridCell>& out, int first, int last, int lastColumn);
    static void addLava(std::vector<GridCell>& out, int row, int column);
};

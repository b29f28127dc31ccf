#pragma once
#include <optional>

#include "engine/core/Vec2.h"
#include "game/board/BoardGeometry.h"

class BubbleLayer;

// The autoplay bot's choice of a shot: it tries directions over the firing range, asks the
// board's own shot prediction where each lands, and weighs each landing cell by what the shot
// would pop and drop there, rescue targets first. "Miss" looks for a landing that pops nothing.
class BotAimer {
public:
    enum class Mode { Best, Miss };
    struct Choice {
        eng::Vec2 direction;  // from the loaded bubble, unit length
        GridCell cell;        // where the board predicts the shot lands
        double value = 0;     // the weight the choice won with
    };

    // Nullopt when the cannon is empty or no direction lands anywhere.
    static std::optional<Choice> choose(const BubbleLayer& board, Mode mode);
    // A touch point whose release fires in the direction: inside the aiming band, clear of
    // the queue.
    static eng::Vec2 touchPointFor(const BubbleLayer& board, const eng::Vec2& direction);
    // The weight of landing the loaded colour in the cell (public for tests).
    static double weigh(const BubbleLayer& board, const GridCell& cell, Mode mode);
};

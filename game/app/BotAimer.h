#pragma once
#include <optional>

#include "engine/core/Vec2.h"
#include "game/board/BoardGeometry.h"

class BubbleLayer;

// The autoplay bot's choice of a shot, through the board's own aimer (AutoAimer): "best" is
// the aimer's choice; "miss" sweeps the same directions for the landing the aimer rates
// lowest, one that pops nothing while there is such a landing.
class BotAimer {
public:
    enum class Mode { Best, Miss };
    struct Choice {
        eng::Vec2 touchPoint;  // a release here fires the shot
        GridCell cell;         // where the board predicts the shot lands
        int rating = 0;        // the aimer's rating of the landing
    };

    // Nullopt when the cannon is empty or no direction lands anywhere.
    static std::optional<Choice> choose(const BubbleLayer& board, Mode mode);
};

#pragma once
#include <functional>

#include "engine/core/Vec2.h"
#include "game/app/BotAimer.h"

class BubbleLayer;

// Fires the bot's shots the way a player does: waits for the board to take a shot, then
// touches down, moves and lifts the finger at the aim point through the event dispatcher.
class BotPlayer {
public:
    // One frame of the program; false when the program is closing.
    using StepFrame = std::function<bool()>;
    enum class Outcome {
        Fired,      // the shot left the cannon
        LevelOver,  // the level has its result (or the board went away) before a shot
        NotReady,   // the board did not take a shot in the time allowed
        NoAim,      // no direction lands anywhere
        Refused,    // the touches did not fire (something covers the board)
        Closed,     // the program is closing
    };

    BotPlayer(StepFrame stepFrame, double frameSeconds)
        : stepFrame_(std::move(stepFrame)), frameSeconds_(frameSeconds) {}

    // Waits up to `waitSeconds` of simulated time for the board, then fires one shot.
    Outcome shoot(BubbleLayer* board, BotAimer::Mode mode, double waitSeconds);
    // Fires at once at the point, as a finger does; the board must be ready for a shot.
    Outcome fireAt(BubbleLayer* board, const eng::Vec2& point);
    static const char* describe(Outcome outcome);

private:
    bool frame(int count = 1);

    StepFrame stepFrame_;
    double frameSeconds_;
};

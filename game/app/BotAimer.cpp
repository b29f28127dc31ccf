/*
 * Turns the board's state into a touch point for the bot's next shot. Best mode passes on the
 * choice of AutoAimer, while Miss mode sweeps the directions itself and keeps the landing with the
 * lowest rating.
 */
#include "game/app/BotAimer.h"

#include <cmath>

#include "game/board/AutoAimer.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/ShotConstants.h"

namespace {

constexpr float kWidestDegrees = 63;  // the board refuses directions with |x| > 0.9
constexpr float kStepDegrees = 0.5f;
constexpr float kReach = 300;

std::optional<BotAimer::Choice> lowestRated(const BubbleLayer& board) {
    std::optional<BotAimer::Choice> worst;
    BubbleType colour = board.readyBubble->getType();
    eng::Vec2 from = board.readyBubble->getPosition();
    AutoAimer::Ratings ratings(board, colour);
    // From -63 to 63 in steps of 0.5 this tries 253 directions.
    for (float degrees = -kWidestDegrees; degrees <= kWidestDegrees; degrees += kStepDegrees) {
        float radians = degrees / 57.29578f;
        // Angles are measured from straight up, hence sine for x and cosine for y: 0 degrees is
        // the point 300 above the cannon.
        eng::Vec2 point = ShotConstants::kCannon + eng::Vec2(std::sin(radians), std::cos(radians)) * kReach;
        BubbleLayer::ShotPrediction shot = board.predictShot((point - from).normalized());
        if (!shot.found) continue;
        int rating = ratings.of(shot.cell);
        // The strict comparison keeps the first of equally rated landings, the one at the smallest
        // angle.
        if (!worst || rating < worst->rating) worst = BotAimer::Choice{point, shot.cell, rating};
    }
    return worst;
}

}  // namespace

std::optional<BotAimer::Choice> BotAimer::choose(const BubbleLayer& board, Mode mode) {
    // Both modes need a loaded bubble; lowestRated reads its type and position without a test of
    // its own.
    if (!board.readyBubble) return std::nullopt;
    if (mode == Mode::Miss) return lowestRated(board);
    AutoAimer::Choice best = AutoAimer::choose(board);
    if (!best.found) return std::nullopt;
    return Choice{best.touchPoint, best.cell, best.score};
}

/*
 * Sweeps release directions across the firing range, has the board predict where each shot lands,
 * and keeps the landing with the highest score. A score comes from two flood fills over the grid:
 * one marks the same-coloured group the landing would join, the other marks what still hangs from
 * row 0 without that group. Whatever is in neither counts as dropped. The board is only read, so a
 * sweep leaves it as it was.
 */
#include "game/board/AutoAimer.h"

#include <array>
#include <cmath>
#include <vector>

#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/ShotConstants.h"

namespace {
// The sine of 64 degrees is about 0.899, just inside the 0.9 limit that choose puts on
// direction.x.
constexpr float kMaxDegrees = 64;  // beyond this the release direction is refused
// Close enough to the cannon that the widest aims touch the board, not the lantern buttons
// beside it.
constexpr float kReach = 200;
// One rescue target outweighs 66 dropped bubbles (66 * 15 = 990), and a drop is worth more than a
// pop.
constexpr int kPopWeight = 10;
constexpr int kDropWeight = 15;
constexpr int kTargetWeight = 1000;
// A landing beside a death bubble sets it off and loses the level: below every other landing.
constexpr int kSetsOffDeath = -1000000;

using Marks = std::array<std::array<bool, BoardGeometry::kColumns>, BoardGeometry::kRows>;

// A bubble of the right colour with one of these subtypes still stays out, so the fill neither
// counts it nor spreads through it.
bool joinsGroup(const Bubble* bubble, BubbleType colour) {
    if (!bubble || bubble->getType() != colour) return false;
    BubbleType sub = bubble->getSubType();
    return !((sub >= 17 && sub <= 19) || (sub >= 36 && sub <= 41) || sub == 87 || sub == 89 || sub == 124 ||
             sub == 132);
}

// The cells of `colour` connected to the landing cell, the landing cell itself included.
int markGroup(const BubbleLayer& board, const GridCell& cell, BubbleType colour, Marks& group) {
    // The landing cell is counted without looking at the board, since the shot bubble is not there
    // yet.
    int size = 1;
    group[cell.row][cell.column] = true;
    std::vector<GridCell> pending{cell};
    while (!pending.empty()) {
        GridCell at = pending.back();
        pending.pop_back();
        GridCell around[6];
        int n = BoardGeometry::neighbours(at.row, at.column, board.isShiftedRow(at.row), around);
        for (int i = 0; i < n; ++i) {
            const GridCell& next = around[i];
            if (group[next.row][next.column] || !joinsGroup(board.board[next.row][next.column], colour)) continue;
            // Marked before it is pushed, so a cell reached from two sides is counted once.
            group[next.row][next.column] = true;
            ++size;
            pending.push_back(next);
        }
    }
    return size;
}

// Bubbles left hanging from row 0 once the group is gone.
void markHeld(const BubbleLayer& board, const Marks& gone, Marks& held) {
    std::vector<GridCell> pending;
    for (int column = 0; column < BoardGeometry::kColumns; ++column) pending.push_back({0, column});
    while (!pending.empty()) {
        GridCell at = pending.back();
        pending.pop_back();
        // Tested on leaving the stack, as a cell may have been pushed several times; the held test
        // is what ends the walk around loops. Colour plays no part in support.
        if (held[at.row][at.column] || gone[at.row][at.column] || !board.board[at.row][at.column]) continue;
        held[at.row][at.column] = true;
        GridCell around[6];
        int n = BoardGeometry::neighbours(at.row, at.column, board.isShiftedRow(at.row), around);
        for (int i = 0; i < n; ++i) pending.push_back(around[i]);
    }
}
}  // namespace

int AutoAimer::rateLanding(const BubbleLayer& board, const GridCell& cell, BubbleType colour) {
    // The last argument is true on an unshifted row, the opposite sense to the flag neighbours
    // takes.
    if (board.isNextToDeathBubble(cell.row, cell.column, !board.isShiftedRow(cell.row))) return kSetsOffDeath;
    Marks group{};
    int size = markGroup(board, cell, colour, group);
    // Nothing pops below three, so the score favours a pair over a single and higher rows over
    // lower ones, in steps of eight rows. A pair completed in row 10 scores 2 - 1 - 1 = 0, a
    // single in row 20 scores -2.
    if (size < 3) return size - 1 - cell.row / 8;
    Marks held{};
    markHeld(board, group, held);
    int popped = 0, dropped = 0, targets = 0;
    for (int row = 0; row <= board.getLastGridRow(); ++row) {
        for (int column = 0; column < BoardGeometry::kColumns; ++column) {
            const Bubble* bubble = board.board[row][column];
            // An empty landing cell is skipped here too: a group of three made by the shot counts
            // two popped bubbles.
            if (!bubble) continue;
            bool gone = group[row][column];
            bool falls = !gone && !held[row][column];
            popped += gone;
            dropped += falls;
            if ((gone || falls) && bubble->getSubType() == BubbleKinds::kRescueTarget) ++targets;
        }
    }
    // Two popped bubbles and one dropped rescue target give 20 + 15 + 1000 = 1035.
    return kPopWeight * popped + kDropWeight * dropped + kTargetWeight * targets;
}

int AutoAimer::Ratings::of(const GridCell& cell) {
    if (!BoardGeometry::isInside(cell.row, cell.column)) return rateLanding(board_, cell, colour_);
    bool& rated = rated_[size_t(cell.row)][size_t(cell.column)];
    int& rating = rating_[size_t(cell.row)][size_t(cell.column)];
    // A separate flag is needed because 0 is a valid rating. Stored ratings are not refreshed, so
    // the object serves only while the board stays unchanged.
    if (!rated) {
        rating = rateLanding(board_, cell, colour_);
        rated = true;
    }
    return rating;
}

AutoAimer::Choice AutoAimer::choose(const BubbleLayer& board, float stepDegrees) {
    Choice best;
    // A step of zero or less would never bring the sweep to its end.
    if (!board.readyBubble || stepDegrees <= 0) return best;
    BubbleType colour = board.readyBubble->getType();
    Ratings ratings(board, colour);
    eng::Vec2 from = board.readyBubble->getPosition();
    for (float degrees = -kMaxDegrees; degrees <= kMaxDegrees; degrees += stepDegrees) {
        float radians = degrees / 57.29578f;
        // Zero degrees points straight up and positive angles lean towards greater x. The
        // direction is then taken from the bubble's own position, so it matches a release at this
        // point even if the bubble is off the cannon point.
        eng::Vec2 point = ShotConstants::kCannon + eng::Vec2(std::sin(radians), std::cos(radians)) * kReach;
        eng::Vec2 direction = (point - from).normalized();
        if (direction.y <= 0 || std::fabs(direction.x) > 0.9f) continue;
        BubbleLayer::ShotPrediction shot = board.predictShot(direction);
        if (!shot.found) continue;
        // An armed fireball takes no wall bounce: the board refuses such an aim.
        if (board.fireballArmed && shot.firstBounce != eng::Vec2::ZERO) continue;
        int score = ratings.of(shot.cell);
        // The found test lets the first landing in whatever its score, so a negative one is still
        // returned when nothing better turns up.
        if (!best.found || score > best.score) {
            best.found = true;
            best.score = score;
            best.cell = shot.cell;
            best.touchPoint = point;
        }
    }
    return best;
}

#include "game/app/BotAimer.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/ShotConstants.h"

namespace {

constexpr float kWidestDegrees = 63;  // the board refuses |x| > 0.9 of the direction
constexpr float kStepDegrees = 0.25f;
constexpr float kTouchDistance = 350;

// The board's cells as kinds, with the shot placed, for trying a landing out.
struct Trial {
    const BubbleLayer& board;
    std::vector<int> kinds;  // row-major; 0 empty
    std::vector<char> gone;

    explicit Trial(const BubbleLayer& b) : board(b) {
        int rows = b.getLastGridRow() + 2 < BubbleLayer::kRows ? b.getLastGridRow() + 2 : BubbleLayer::kRows;
        kinds.assign(static_cast<size_t>(rows) * BubbleLayer::kColumns, 0);
        gone.assign(kinds.size(), 0);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < BubbleLayer::kColumns; ++c)
                if (const Bubble* bubble = b.bubbleAt(r, c)) at(r, c) = bubble->getType() == 0 ? -1 : bubble->getType();
    }
    int rows() const { return static_cast<int>(kinds.size()) / BubbleLayer::kColumns; }
    bool inside(const GridCell& g) const { return g.row >= 0 && g.row < rows() && g.column >= 0 && g.column < BubbleLayer::kColumns; }
    int& at(int r, int c) { return kinds[static_cast<size_t>(r * BubbleLayer::kColumns + c)]; }
    char& goneAt(int r, int c) { return gone[static_cast<size_t>(r * BubbleLayer::kColumns + c)]; }

    template <typename Visit>
    void eachNeighbour(const GridCell& g, Visit visit) {
        GridCell around[6];
        int n = BoardGeometry::neighbours(g.row, g.column, board.isShiftedRow(g.row), around);
        for (int i = 0; i < n; ++i)
            if (inside(around[i])) visit(around[i]);
    }

    // Cells of the colour joined to the start, the start included.
    std::vector<GridCell> group(const GridCell& start, int colour) {
        std::vector<GridCell> found, pending{start};
        std::vector<char> seen(kinds.size(), 0);
        while (!pending.empty()) {
            GridCell g = pending.back();
            pending.pop_back();
            size_t i = static_cast<size_t>(g.row * BubbleLayer::kColumns + g.column);
            if (seen[i] || kinds[i] != colour) continue;
            seen[i] = 1;
            found.push_back(g);
            eachNeighbour(g, [&](const GridCell& n) { pending.push_back(n); });
        }
        return found;
    }

    // Cells left hanging once the popped ones are gone.
    std::vector<GridCell> unheld() {
        std::vector<char> held(kinds.size(), 0);
        std::vector<GridCell> pending;
        for (int c = 0; c < BubbleLayer::kColumns; ++c) pending.push_back({0, c});
        while (!pending.empty()) {
            GridCell g = pending.back();
            pending.pop_back();
            size_t i = static_cast<size_t>(g.row * BubbleLayer::kColumns + g.column);
            if (held[i] || kinds[i] == 0 || gone[i]) continue;
            held[i] = 1;
            eachNeighbour(g, [&](const GridCell& n) { pending.push_back(n); });
        }
        std::vector<GridCell> loose;
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < BubbleLayer::kColumns; ++c) {
                size_t i = static_cast<size_t>(r * BubbleLayer::kColumns + c);
                if (kinds[i] != 0 && !gone[i] && !held[i]) loose.push_back({r, c});
            }
        return loose;
    }
};

bool holdsTarget(const BubbleLayer& board, const GridCell& g) {
    if (!BoardGeometry::isInside(g.row, g.column)) return false;
    const Bubble* bubble = board.bubbleAt(g.row, g.column);
    return bubble && bubble->getSubType() == BubbleKinds::kRescueTarget &&
           board.rescuePandas[static_cast<size_t>(g.row)][static_cast<size_t>(g.column)];
}

}  // namespace

double BotAimer::weigh(const BubbleLayer& board, const GridCell& cell, Mode mode) {
    if (!board.readyBubble) return 0;
    int colour = board.readyBubble->getType();
    Trial trial(board);
    if (!trial.inside(cell)) return -1e9;
    trial.at(cell.row, cell.column) = colour;
    std::vector<GridCell> same = trial.group(cell, colour);
    int popped = same.size() >= 3 ? static_cast<int>(same.size()) : 0;
    if (mode == Mode::Miss) return popped > 0 ? -1000.0 : -static_cast<double>(same.size());
    double value = 0;
    int freed = 0;
    if (popped) {
        for (const GridCell& g : same) {
            trial.goneAt(g.row, g.column) = 1;
            freed += holdsTarget(board, g);
        }
        std::vector<GridCell> loose = trial.unheld();
        for (const GridCell& g : loose) freed += holdsTarget(board, g);
        value = 10.0 * popped + 15.0 * static_cast<double>(loose.size()) + 400.0 * freed;
    } else {
        // Building towards a group of the colour, or at least not burying other colours.
        value = 3.0 * static_cast<double>(same.size() - 1);
    }
    // Higher landings keep the board from creeping down, and reach the targets sooner.
    return value - 0.05 * cell.row;
}

std::optional<BotAimer::Choice> BotAimer::choose(const BubbleLayer& board, Mode mode) {
    if (!board.readyBubble) return std::nullopt;
    std::optional<Choice> best;
    std::map<std::pair<int, int>, double> weighed;  // many directions share a landing
    for (float degrees = -kWidestDegrees; degrees <= kWidestDegrees; degrees += kStepDegrees) {
        float r = degrees * 3.14159265f / 180;
        eng::Vec2 direction(std::sin(r), std::cos(r));
        BubbleLayer::ShotPrediction shot = board.predictShot(direction);
        if (!shot.found) continue;
        auto key = std::make_pair(shot.cell.row, shot.cell.column);
        auto known = weighed.find(key);
        if (known == weighed.end()) known = weighed.emplace(key, weigh(board, shot.cell, mode)).first;
        double value = known->second;
        // Among equal landings the one nearest straight up: fewest wall bounces to go wrong.
        value -= 0.001 * std::fabs(degrees);
        if (!best || value > best->value) best = Choice{direction, shot.cell, value};
    }
    return best;
}

eng::Vec2 BotAimer::touchPointFor(const BubbleLayer& board, const eng::Vec2& direction) {
    eng::Vec2 from = board.readyBubble ? board.readyBubble->getPosition() : ShotConstants::kCannon;
    return from + direction * kTouchDistance;
}

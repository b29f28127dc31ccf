#pragma once
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/board/PlayFixture.h"
#include "game/board/kinds/LanternFootprint.h"

namespace lanterntest {

using Cells = std::set<std::pair<int, int>>;

inline Cells asSet(const std::vector<GridCell>& cells) {
    Cells out;
    for (const GridCell& c : cells) out.insert({c.row, c.column});
    return out;
}

// `rows` full rows of plain colours from `first` on (a shifted row has no column 11), with
// single cells put over them: {row, column, "cell"} in the level fixture's notation.
struct Put {
    int row, column;
    std::string cell;
};

inline LevelFixture fullLevel(int rows, bool parity, const std::vector<Put>& puts = {}, int first = 0) {
    LevelFixture level;
    level.parity(parity).targets(1);
    int height = first + rows;
    for (const Put& p : puts) height = std::max(height, p.row + 1);
    std::vector<std::vector<std::string>> grid(static_cast<size_t>(height), std::vector<std::string>(12, "."));
    for (int r = first; r < first + rows; ++r) {
        bool shifted = BoardGeometry::isShiftedRow(r, parity);
        for (int c = 0; c < 12; ++c) {
            if (!(shifted && c == 11)) grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = std::to_string(1 + (r + c) % 4);
        }
    }
    for (const Put& p : puts) grid[static_cast<size_t>(p.row)][static_cast<size_t>(p.column)] = p.cell;
    for (size_t r = 0; r < grid.size(); ++r) {
        std::ostringstream line;
        for (const std::string& cell : grid[r]) line << cell << ' ';
        level.row(static_cast<int>(r), line.str());
    }
    return level;
}

// A board built and scrolled in, with effects called on it directly or through shots.
class LanternFixture : public playtest::PlayFixture {
protected:
    // Builds and waits until play starts.
    void start(const LevelFixture& level, int shots = 30) {
        ASSERT_NE(build(level, 0, shots), nullptr);
        ASSERT_TRUE(waitUntilReady());
    }

    // Builds only: the grid is whole from the creation step on, and effects called directly
    // need no play.
    void buildOnly(const LevelFixture& level) { ASSERT_NE(build(level), nullptr); }

    void advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) frame();
    }

    Cells occupied() const {
        Cells out;
        for (int r = 0; r < BubbleLayer::kRows; ++r)
            for (int c = 0; c < BubbleLayer::kColumns; ++c)
                if (board->board[r][c]) out.insert({r, c});
        return out;
    }

    static Cells minus(const Cells& a, const Cells& b) {
        Cells out;
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
        return out;
    }

    static Cells intersect(const Cells& a, const Cells& b) {
        Cells out;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
        return out;
    }

    bool parityAt(int row) const { return !board->isShiftedRow(row); }

    // Makes the effect behave as it does at a landing in the cell: the shot's cell and a clean
    // per-shot state. The end-of-shot sequence stays out when `quiet`, so that no drop or
    // shift changes the board while a test reads what the effect cleared.
    void landAt(int row, int column, bool quiet) {
        board->landingCell = BoardCellFlag{row, column, parityAt(row)};
        board->placeholderReplaced = false;
        board->giftBagHit = false;
        board->specialReactionWait = 0;
        board->lanternEffectCount = 0;
        board->endOfShotScheduled = quiet;
    }

    // Fires the loaded cannon bubble into the cell and steps until it has landed.
    bool shootInto(int row, int column) {
        eng::Vec2 point;
        if (!aimInto(GridCell{row, column}, point)) return false;
        fireAndLand(point);
        return true;
    }

    // Seconds from now until the shot's end-of-shot sequence has run to its end.
    double secondsUntilShotFinished(double limit = 20) {
        int target = board->shotsFired;
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (board->shotsFinished >= target) return t;
            frame();
        }
        return -1;
    }
};

}  // namespace lanterntest

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include <unistd.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/storage/UserDefault.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/LevelHelpFile.h"
#include "game/board/LevelTable.h"
#include "game/board/kinds/LanternFootprint.h"
#include "game/common/Settings.h"

namespace {

constexpr int kFullRows = 149;  // rows 0..148 filled; the shot lands in row 149

// A full board of 149 rows in a level table of its own, built once per benchmark.
class FullBoard {
public:
    // With `neck`, row 1 and column 0 below it are colour 1, so a shot into the bottom of
    // column 0 pops them and everything under row 1 falls: the heaviest single shot there is.
    explicit FullBoard(bool neck) {
        dir_ = std::filesystem::temp_directory_path() / ("quillon_bench_board_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        eng::Log::discard();
        eng::Director::destroyInstance();
        eng::UserDefault::openAt((dir_ / "UserDefault.sqlite").string());
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);

        LevelRecordData level;
        level.setHeader(LevelHeader::kShots, 500);
        level.setHeader(LevelHeader::kTargets, 1);
        level.setHeader(LevelHeader::kRowParity, 1);
        std::mt19937 random(7);
        for (int r = 0; r < kFullRows; ++r) {
            for (int c = 0; c < BoardGeometry::kColumns; ++c) {
                bool shifted = BoardGeometry::isShiftedRow(r, true);
                if (shifted && c == 11) continue;
                float colour = static_cast<float>(2 + random() % 3);
                if (neck && (r == 1 || (c == 0 && r >= 1))) colour = 1;
                if (!neck && r == kFullRows - 1 && c <= 1) colour = 1;
                level.setType(r, c, colour);
            }
        }
        bytes_ = std::make_unique<LevelRecordData>(level);
        table_ = std::make_unique<LevelTable>(bytes_->data(), LevelRecord::kBytes);
        LevelTable::setCurrent(table_.get());
        LevelHelpFile::setReader([](const std::string&) {
            return std::optional<LevelHelpFile::Dictionary>(LevelHelpFile::Dictionary{{"remainCount", "500"}});
        });
        setIntSetting("levelId", 0);
        board = BubbleLayer::create();
        scene->addChild(board);
        board->boardEntering = false;
        for (int r = 0; r < BubbleLayer::kRows; ++r)
            for (int c = 0; c < BubbleLayer::kColumns; ++c) saved_[r][c] = board->board[r][c];
        shot_ = Bubble::initWithType(1);
        shot_->retain();
        board->addChild(shot_);
    }

    ~FullBoard() {
        shot_->release();
        LevelHelpFile::setReader(nullptr);
        LevelTable::setCurrent(nullptr);
        eng::Director::destroyInstance();
        eng::UserDefault::destroyInstance();
        eng::Log::setSink(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // Puts every bubble back in its cell, as the board was built.
    void restore() {
        for (int r = 0; r < BubbleLayer::kRows; ++r) {
            for (int c = 0; c < BubbleLayer::kColumns; ++c) {
                Bubble* bubble = saved_[r][c];
                board->board[r][c] = bubble;
                if (!bubble) continue;
                bubble->stopAllActions();
                bubble->setVisible(true);
                bubble->setIsSame(false);
                bubble->setPosition(board->getPointByRowCol(r, c));
            }
        }
        board->board[kFullRows][0] = nullptr;
        board->rowCount = kFullRows + 1;
        board->resetBoardTop();
        board->dropInProgress = false;
        board->popScoreSum = board->dropScoreSum = 0;
        eng::AutoreleasePool::current().drain();
    }

    // The shot's resolution: its landing cell from the flight path, the snap into the grid,
    // the colour group and its pop, and the drop pass.
    void resolveShot() {
        eng::Vec2 target = board->getPointByRowCol(kFullRows, 0);
        BubbleLayer::ShotPrediction shot = board->predictShot((target - board->readyBubble->getPosition()).normalized());
        benchmark::DoNotOptimize(shot);
        GridCell cell{kFullRows, 0};
        bool flag = !board->isShiftedRow(cell.row);
        shot_->setFlag(flag);
        shot_->setType(1);
        board->board[cell.row][cell.column] = shot_;
        sameColourCount = 0;
        board->findSameColorBubbles(cell.row, cell.column, flag, 1);
        board->deleteMatchedBubbles(cell.row, cell.column, flag);
        board->dropUnconnectedBubbles();
    }

    BubbleLayer* board = nullptr;

private:
    std::filesystem::path dir_;
    std::unique_ptr<LevelRecordData> bytes_;
    std::unique_ptr<LevelTable> table_;
    BubbleLayer::Grid<Bubble*> saved_{};
    Bubble* shot_ = nullptr;
};

void runShots(benchmark::State& state, bool neck) {
    FullBoard full(neck);
    for (auto _ : state) {
        state.PauseTiming();
        full.restore();
        state.ResumeTiming();
        full.resolveShot();
    }
}

// A shot into the bottom of a full 150-row board of three colours: it pops a group of three,
// and the drop pass walks the whole board.
void BM_ResolveShotOnAFullBoard(benchmark::State& state) { runShots(state, false); }

// The same board with a neck: the shot pops 149 bubbles and some 1,600 fall.
void BM_ResolveShotThatDropsTheBoard(benchmark::State& state) { runShots(state, true); }

// Every lantern effect's footprint from one landing in the middle of the full board: what the
// bot asks before it chooses a lantern.
void BM_LanternFootprintsFromOneLanding(benchmark::State& state) {
    FullBoard full(false);
    int row = kFullRows / 2, column = 5;
    bool parity = !full.board->isShiftedRow(row);
    for (auto _ : state) {
        size_t cells = 0;
        for (int e = 0; e < LanternFootprint::kEffects; ++e)
            cells += full.board->lanternFootprint(static_cast<LanternEffect>(e), row, column, parity).size();
        benchmark::DoNotOptimize(cells);
    }
}

// One end of shot's obstacle steps on the full board: the state update over spikes, a
// countdown pass, the leaves' update and 30 cannon targets from a cannon near the bottom.
void BM_ObstacleStepsOfOneShot(benchmark::State& state) {
    FullBoard full(false);
    BubbleLayer* board = full.board;
    for (int r = 0; r < kFullRows; r += 3) {
        for (int c = r % 4; c < 11; c += 4) {
            Bubble* bubble = board->board[r][c];
            if (!bubble) continue;
            BubbleType kind = r > kFullRows - 10 ? (c % 2 ? 116 : 130) : 85;
            bubble->setType(kind);
            board->countdownValue[r][c] = 9;
        }
    }
    board->hasSpikeBubbles = board->hasCountdownBubbles = board->hasLeafBubbles = true;
    board->hasCannonObstacles = true;
    board->countdownGroupActive.fill(true);
    board->lowestTypedRow = kFullRows - 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 0; r < kFullRows; ++r)
            for (int c = 0; c < BubbleLayer::kColumns; ++c)
                if (Bubble* bubble = board->board[r][c]) {
                    bubble->stopAllActions();
                    if (bubble->getType() == 130) board->countdownValue[r][c] = 9;
                }
        board->stateUpdatedThisTouch = board->countdownUpdatedThisTouch = board->leavesUpdatedThisTouch = false;
        board->cannonTargetCount = 0;
        state.ResumeTiming();
        board->updateBubbleState();
        board->updateCountdownBubbles();
        board->updateLeafBubbles();
        for (int i = 0; i < 30; ++i) benchmark::DoNotOptimize(board->pickCannonTarget(kFullRows - 4, 5));
    }
}

}  // namespace

BENCHMARK(BM_ObstacleStepsOfOneShot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LanternFootprintsFromOneLanding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResolveShotOnAFullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResolveShotThatDropsTheBoard)->Unit(benchmark::kMicrosecond);

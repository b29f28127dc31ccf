#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "GameLaunch.h"
#include "game/app/Autoplay.h"
#include "game/app/SceneAutoplay.h"

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 20;

// The bot plays levels 1 to 20 headless on one thread, with the game started as the program
// starts it; the rate is simulated seconds of play per wall-clock second of the play alone
// (the launch is not timed). `Autoplay` plays the bare board; `SceneAutoplay` goes through the
// map, the dialogs and the level scene with its HUD from a fresh store, as `--scene` does.
template <typename Bot>
void playLevels1To20(benchmark::State& state) {
    GameLaunch game;
    if (!game.ok()) {
        state.SkipWithError("no scratch directory");
        return;
    }
    std::FILE* quiet = std::fopen("/dev/null", "w");
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.start();
        state.ResumeTiming();

        eng::Director* director = eng::Director::getInstance();
        auto frames = director->getTotalFrames();
        auto start = std::chrono::steady_clock::now();
        Bot bot(&GameLaunch::step, 1.0 / 60);
        bot.run(kFirstLevel, kLastLevel, quiet);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += static_cast<double>(director->getTotalFrames() - frames) / 60.0;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(wall > 0 ? simulated / wall : 0);
    std::fclose(quiet);
}

void BM_AutoplayLevels1To20(benchmark::State& state) { playLevels1To20<Autoplay>(state); }
void BM_SceneAutoplayLevels1To20(benchmark::State& state) { playLevels1To20<SceneAutoplay>(state); }

}  // namespace

BENCHMARK(BM_AutoplayLevels1To20)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SceneAutoplayLevels1To20)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/RecordingHost.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/app/Autoplay.h"
#include "game/app/GameApplication.h"
#include "game/common/UserData.h"

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 20;

// The bot plays levels 1 to 20 headless on one thread, with the game started as the program
// starts it; the rate is simulated seconds of play per wall-clock second.
void BM_AutoplayLevels1To20(benchmark::State& state) {
    char pattern[] = "/tmp/quillon-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no scratch directory");
        return;
    }
    eng::Log::setSink([](const std::string&) {});  // the placeholder tree's missing-art lines
    std::FILE* quiet = std::fopen("/dev/null", "w");
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Director::destroyInstance();
        UserData::destroyInstance();
        eng::UserDefault::destroyInstance();
        std::filesystem::remove_all(std::string(pattern) + "/UserDefault.sqlite");
        eng::FileUtils::getInstance()->setWritablePath(pattern);
        eng::HostBridge::install(std::make_shared<eng::RecordingHost>());
        eng::Clock::setFixed(1772445600);
        std::srand(1);
        gameNativeEntry(nullptr);
        GameApplication::owned()->run();
        state.ResumeTiming();

        eng::Director* director = eng::Director::getInstance();
        Autoplay bot(
            [director] {
                director->mainLoop(1.0f / 60);
                eng::Clock::advance(1.0 / 60);
                return true;
            },
            1.0 / 60);
        auto start = director->getTotalFrames();
        bot.run(kFirstLevel, kLastLevel, quiet);
        simulated += static_cast<double>(director->getTotalFrames() - start) / 60.0;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    std::fclose(quiet);
    GameApplication::releaseOwned();
    eng::Director::destroyInstance();
    UserData::destroyInstance();
    eng::UserDefault::destroyInstance();
    eng::HostBridge::install(nullptr);
    eng::Clock::useSystem();
    eng::Log::setSink(nullptr);
    std::filesystem::remove_all(pattern);
}

}  // namespace

BENCHMARK(BM_AutoplayLevels1To20)->Unit(benchmark::kSecond)->Iterations(3);

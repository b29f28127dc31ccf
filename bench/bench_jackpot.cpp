#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/storage/FileUtils.h"
#include "game/common/Localization.h"
#include "game/common/UserData.h"
#include "game/shop/GameJackpotScene.h"

using namespace eng;

namespace {

// One frame of the jackpot scene with the ball falling through the pegs: the world's fixed
// step, the moving parts and the scene's own per-frame update.
void BM_JackpotFrameWithTheBallFalling(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillon_bench_jackpot";
    std::filesystem::create_directories(dir);
    FileUtils::getInstance()->setWritablePath(dir.string());
    FileUtils::getInstance()->addSearchPath(QUILLON_BENCH_RES_DIR);
    initLanguageStrings();
    Director::destroyInstance();
    Director* director = Director::getInstance();
    Scene* scene = GameJackpotScene::createScene();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    GameJackpotScene* jackpot = nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* j = dynamic_cast<GameJackpotScene*>(child)) jackpot = j;
    }
    if (!jackpot) {
        state.SkipWithError("the jackpot scene did not build");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        if (frames % 600 == 0) {  // a new drop every ten seconds keeps the ball moving
            jackpot->resetBall();
            jackpot->onBtnDrop(nullptr, Widget::TouchEventType::ENDED);
        }
        director->mainLoop(1.0f / 60);
        ++frames;
    }
    Director::destroyInstance();
    UserData::destroyInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_JackpotFrameWithTheBallFalling)->Unit(benchmark::kMicrosecond);

}  // namespace

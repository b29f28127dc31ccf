// One drawn frame of a level in play, by the software renderer into a 720 x 1280 target: the
// real level scene of level 1 reached from the map as a player reaches it, idle, with the
// cannon aiming and one floating score, beside one canvas copy timed in the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "CanvasCopy.h"
#include "GameLaunch.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/SdlRenderer.h"
#include "game/app/SceneProbe.h"
#include "game/app/ScriptParser.h"
#include "game/app/ScriptRunner.h"
#include "game/board/BubbleLayer.h"
#include "game/level/GameScene.h"

namespace {

// The map after the start-up loading screen, its level button, the level in place, its
// "Ready? Go!" over, and the first level's play guide closed by its Play button: the board in
// play, nothing over it.
constexpr const char* kToLevelOne = "wait 5\ntap level_button\nwait 8\ntap level_button\nwait 2\n";

bool run(const std::string& script, std::string& error) {
    auto steps = ScriptParser::parse(script, error);
    if (!steps) return false;
    ScriptRunner::Hooks hooks;
    hooks.stepFrame = &GameLaunch::step;
    ScriptRunner runner(hooks);
    return runner.run(*steps, error);
}

GameScene* levelScene() {
    for (eng::Node* n = SceneProbe::runningBoard(); n; n = n->getParent())
        if (auto* scene = dynamic_cast<GameScene*>(n)) return scene;
    return nullptr;
}

// Level 1 as the frame shows it; false with `error` when the level does not come.
bool prepareLevelOne(std::string& error) {
    if (!run(kToLevelOne, error)) return false;
    GameScene* scene = levelScene();
    BubbleLayer* board = SceneProbe::runningBoard();
    if (!scene || !board) {
        error = "no level scene after the level button (screen: " + SceneProbe::screenName() + ")";
        return false;
    }
    scene->onShowScorePanel(20, 0, board->getPointByRowCol(7, 5), false, false, 0, false);
    eng::EventDispatcher* touches = eng::Director::getInstance()->getEventDispatcher();
    touches->dispatchTouchBegan(eng::Vec2(200, 600));
    for (int i = 0; i < 12; ++i) GameLaunch::step();  // the score rises a little
    touches->dispatchTouchMoved(eng::Vec2(250, 650));
    GameLaunch::step();
    return true;
}

// Level 1 in play drawn by `renderer` (made once the level is in place), one canvas copy
// timed beside each frame.
template <typename MakeRenderer>
void timeLevelOne(benchmark::State& state, MakeRenderer&& makeRenderer) {
    GameLaunch game;
    if (!game.ok()) {
        state.SkipWithError("no scratch directory");
        return;
    }
    game.start();
    std::string error;
    if (!prepareLevelOne(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::unique_ptr<eng::SdlRenderer> renderer = makeRenderer();
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    eng::SdlRenderer* drawing = renderer.get();
    eng::Director* director = eng::Director::getInstance();
    director->setRenderer(std::move(renderer));
    director->drawScene();  // the first frame makes the textures
    timeFramesAgainstCopy(state, [director] { director->drawScene(); });
    // To look at the last frame timed: QUILLON_BENCH_PNG=file.png
    if (const char* png = std::getenv("QUILLON_BENCH_PNG"); png && drawing->isOffscreen()) drawing->savePng(png);
    director->setRenderer(nullptr);
}

void BM_LevelOneFrameOffscreen(benchmark::State& state) {
    timeLevelOne(state, [] { return eng::SdlRenderer::createOffscreen(720, 1280); });
}

// The same in a window of the size the program opens (the canvas fitted to the screen's
// height), presented each frame; with SDL_VIDEODRIVER=dummy no display is needed.
void BM_LevelOneFrameInAWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    float scale = std::min(1.0f, float(usable.h) * 0.95f / 1280);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, int(720 * scale), int(1280 * scale), 0);
    if (window) {
        state.SetLabel(std::to_string(int(720 * scale)) + " x " + std::to_string(int(1280 * scale)));
        timeLevelOne(state, [window] { return eng::SdlRenderer::createForWindow(window); });
        SDL_DestroyWindow(window);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

BENCHMARK(BM_LevelOneFrameOffscreen)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_LevelOneFrameInAWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateTo.h"
#include "engine/core/actions/Sequence.h"

using namespace eng;

namespace {

constexpr int kNodes = 2000;

// Times one frame (scheduler, actions, pool; the headless renderer draws nothing) of a scene
// of kNodes nodes, each running the actions `start` gives it.
void runFrames(benchmark::State& state, const std::function<void(Node*)>& start) {
    Director::destroyInstance();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < kNodes; ++i) {
        Node* n = Node::create();
        n->setPosition(float(i % 12) * 60, float(i / 12) * 52);
        scene->addChild(n);
        start(n);
    }
    director->mainLoop(1.0f / 60);  // the actions' first step
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * kNodes);
    Director::destroyInstance();
}

void BM_FrameMoveByAndRotateBy(benchmark::State& state) {
    runFrames(state, [](Node* n) {
        n->runAction(RepeatForever::create(MoveBy::create(0.7f, Vec2(0, -5))));
        n->runAction(RepeatForever::create(RotateBy::create(4.0f, 360)));
    });
}

// The board's case: a bob of two moves in a sequence, and a turn.
void BM_FrameBobSequenceAndRotateBy(benchmark::State& state) {
    runFrames(state, [](Node* n) {
        n->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.7f, Vec2(0, -5)), MoveBy::create(0.7f, Vec2(0, 5)))));
        n->runAction(RepeatForever::create(RotateBy::create(4.0f, 360)));
    });
}

}  // namespace

BENCHMARK(BM_FrameMoveByAndRotateBy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBobSequenceAndRotateBy)->Unit(benchmark::kMicrosecond);

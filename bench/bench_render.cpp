// One 720 x 1280 offscreen frame of a busy screen: 300 sprites (some turned, scaled, tinted or
// glowing) and 20 wide text-sized sprites standing in for labels, over a colour layer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "CanvasCopy.h"

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"

namespace {
eng::Texture2D* disc(int size, eng::Color3B c) {
    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4, 0);
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            if (d > 1) continue;
            uint8_t* p = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    return eng::Texture2D::createWithPixels(size, size, std::move(rgba));
}

eng::Texture2D* textStrip(int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 0);
    for (int y = 4; y < h - 4; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 6) % 3 != 2) {
                uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    return eng::Texture2D::createWithPixels(w, h, std::move(rgba));
}

eng::Scene* busyScene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(24, 32, 72, 255)));
    const eng::Color3B colors[] = {{230, 60, 60}, {60, 190, 80}, {60, 120, 230}, {240, 200, 50}, {180, 80, 220}};
    std::vector<eng::Texture2D*> bubbles;
    for (const auto& c : colors) bubbles.push_back(disc(64, c));
    for (int i = 0; i < 300; ++i) {
        eng::Sprite* s = eng::Sprite::createWithTexture(bubbles[size_t(i) % bubbles.size()]);
        s->setPosition(float(40 + (i * 67) % 640), float(60 + (i * 131) % 1160));
        if (i % 5 == 0) s->setRotation(float(i % 360));
        if (i % 7 == 0) s->setScale(1.4f);
        if (i % 11 == 0) s->setColor(eng::Color3B(255, 200, 120));
        if (i % 13 == 0) s->setBlendMode(eng::BlendMode::Additive);
        if (i % 3 == 0) s->setOpacity(200);
        scene->addChild(s);
    }
    eng::Texture2D* text = textStrip(220, 40);
    for (int i = 0; i < 20; ++i) {
        eng::Sprite* label = eng::Sprite::createWithTexture(text);
        label->setPosition(360, float(50 + i * 60));
        label->setColor(eng::Color3B(255, 240, 200));
        scene->addChild(label);
    }
    return scene;
}
}  // namespace

// The busy screen drawn offscreen, `move` called before each frame.
template <typename Move>
void timeBusyFrames(benchmark::State& state, Move&& move) {
    eng::Director::destroyInstance();
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = busyScene();
    director->runWithScene(scene);
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createOffscreen(720, 1280);
    eng::SdlRenderer* drawing = renderer.get();
    director->setRenderer(std::move(renderer));
    director->mainLoop(1.0f / 60);  // first frame uploads the textures
    int frame = 0;
    timeFramesAgainstCopy(state, [&] {
        move(*scene, frame++);
        director->drawScene();
    });
    // To look at the last frame timed: QUILLON_BENCH_PNG=file.png
    if (const char* png = std::getenv("QUILLON_BENCH_PNG"); png && drawing) drawing->savePng(png);
    eng::Director::destroyInstance();
}

static void BM_OffscreenFrame300Sprites20Labels(benchmark::State& state) {
    timeBusyFrames(state, [](eng::Scene&, int) {});
}
BENCHMARK(BM_OffscreenFrame300Sprites20Labels)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same with every sprite moving by a fraction of a pixel each frame: no copy is drawn
// twice in one place, so none blends texels it kept (the cost of a screen in motion).
static void BM_MovingFrame300Sprites20Labels(benchmark::State& state) {
    std::vector<float> home;
    timeBusyFrames(state, [&home](eng::Scene& scene, int frame) {
        const auto& children = scene.getChildren();  // the colour layer first, which stays
        for (size_t i = 1; i < children.size(); ++i) {
            if (home.size() < i) home.push_back(children[i]->getPositionX());
            children[i]->setPositionX(home[i - 1] + float(frame % 97) * 0.37f);
        }
    });
}
BENCHMARK(BM_MovingFrame300Sprites20Labels)->Unit(benchmark::kMillisecond)->UseManualTime();

#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/platform/DesktopApp.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

// A shaded disc with a highlight, painted straight into RGBA pixels.
eng::Texture2D* paintBubble(int size, eng::Color3B color) {
    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4, 0);
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1) continue;
            float shade = 0.55f + 0.45f * (1 - d);
            float glint = std::max(0.0f, 1 - std::hypot(dx + 0.35f, dy + 0.35f) / 0.3f);
            uint8_t* p = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = uint8_t(std::min(255.0f, color.r * shade + 255 * glint));
            p[1] = uint8_t(std::min(255.0f, color.g * shade + 255 * glint));
            p[2] = uint8_t(std::min(255.0f, color.b * shade + 255 * glint));
            p[3] = uint8_t(d > 0.95f ? 255 * (1 - d) / 0.05f : 255);
        }
    }
    return eng::Texture2D::createWithPixels(size, size, std::move(rgba));
}

// Stands in for the game's start-up until it exists: a field of bubbles, one of them turning.
void runDemoScene(eng::DesktopApp&) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(24, 32, 72, 255)));
    const eng::Color3B colors[] = {{230, 60, 60}, {60, 190, 80}, {60, 120, 230}, {240, 200, 50}, {180, 80, 220}};
    std::vector<eng::Texture2D*> bubbles;
    for (const eng::Color3B& c : colors) bubbles.push_back(paintBubble(64, c));
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 10 - row % 2; ++col) {
            eng::Sprite* bubble = eng::Sprite::createWithTexture(bubbles[size_t(row * 3 + col) % bubbles.size()]);
            bubble->setPosition(48.0f + col * 70 + (row % 2) * 35, 1180.0f - row * 62);
            scene->addChild(bubble);
        }
    }
    eng::Sprite* cannon = eng::Sprite::createWithTexture(bubbles[0]);
    cannon->setScale(1.5f);
    cannon->setPosition(360, 160);
    cannon->schedule([cannon](float dt) { cannon->setRotation(cannon->getRotation() + 90 * dt); }, "turn");
    scene->addChild(cannon);
    eng::Director::getInstance()->runWithScene(scene);
}

}  // namespace

int main(int argc, char** argv) { return eng::DesktopApp::main(argc, argv, runDemoScene); }

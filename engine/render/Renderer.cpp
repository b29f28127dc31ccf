#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Color4B& clearColor) {
    used_ = 0;
    nextOrder_ = 0;
    globalZ_ = 0;
    onBeginFrame(clearColor);
}

void Renderer::endFrame() {
    // Render-target blocks must stay together: only sort when no targets are used.
    auto first = commands_.begin(), last = commands_.begin() + std::ptrdiff_t(used_);
    bool hasTargets = std::any_of(first, last, [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::BeginTarget; });
    auto byZ = [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; };
    // Mostly drawn in order already: a sort would still move every command.
    if (!hasTargets && !std::is_sorted(first, last, byZ)) std::stable_sort(first, last, byZ);
    for (size_t i = 0; i < used_; ++i) execute(commands_[i]);
    used_ = 0;
    onEndFrame();
}

// The frame's next command. Slots are kept from frame to frame with their vertex and index
// storage, so that a frame of quads allocates nothing once the first has been drawn.
DrawCommand& Renderer::next(DrawCommand::Kind kind) {
    if (used_ == commands_.size()) commands_.emplace_back();
    DrawCommand& c = commands_[used_++];
    c.kind = kind;
    c.globalZ = globalZ_;
    c.order = nextOrder_++;
    c.texture = nullptr;
    c.blend = BlendMode::Alpha;
    c.vertices.clear();
    c.indices.clear();
    c.clip = Rect();
    return c;
}

void Renderer::drawTriangles(Texture2D* texture, std::vector<Vertex> vertices, std::vector<uint16_t> indices,
                             BlendMode blend) {
    DrawCommand& c = next(DrawCommand::Kind::Triangles);
    c.texture = texture;
    c.blend = blend;
    c.vertices = std::move(vertices);
    c.indices = std::move(indices);
}

void Renderer::drawQuad(Texture2D* texture, const Vertex corners[4], BlendMode blend) {
    static constexpr uint16_t kQuad[6] = {0, 1, 2, 2, 1, 3};
    DrawCommand& c = next(DrawCommand::Kind::Triangles);
    c.texture = texture;
    c.blend = blend;
    c.vertices.assign(corners, corners + 4);
    c.indices.assign(kQuad, kQuad + 6);
}

void Renderer::pushClipRect(const Rect& worldRect) { next(DrawCommand::Kind::PushClip).clip = worldRect; }

void Renderer::popClip() { next(DrawCommand::Kind::PopClip); }

void Renderer::beginTarget(Texture2D* target) { next(DrawCommand::Kind::BeginTarget).texture = target; }

void Renderer::endTarget() { next(DrawCommand::Kind::EndTarget); }

}  // namespace eng

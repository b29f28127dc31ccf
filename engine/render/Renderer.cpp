#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Color4B& clearColor) {
    commands_.clear();
    nextOrder_ = 0;
    globalZ_ = 0;
    onBeginFrame(clearColor);
}

void Renderer::endFrame() {
    // Render-target blocks must stay together: only sort when no targets are used.
    bool hasTargets = std::any_of(commands_.begin(), commands_.end(), [](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::BeginTarget;
    });
    auto byZ = [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; };
    // Mostly drawn in order already: a sort would still move every command.
    if (!hasTargets && !std::is_sorted(commands_.begin(), commands_.end(), byZ)) {
        std::stable_sort(commands_.begin(), commands_.end(), byZ);
    }
    for (const DrawCommand& command : commands_) execute(command);
    commands_.clear();
    onEndFrame();
}

void Renderer::submit(DrawCommand command) {
    command.globalZ = globalZ_;
    command.order = nextOrder_++;
    commands_.push_back(std::move(command));
}

void Renderer::drawTriangles(Texture2D* texture, std::vector<Vertex> vertices, std::vector<uint16_t> indices,
                             BlendMode blend) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.texture = texture;
    c.blend = blend;
    c.vertices = std::move(vertices);
    c.indices = std::move(indices);
    submit(std::move(c));
}

void Renderer::drawQuad(Texture2D* texture, const Vertex corners[4], BlendMode blend) {
    drawTriangles(texture, {corners[0], corners[1], corners[2], corners[3]}, {0, 1, 2, 2, 1, 3}, blend);
}

void Renderer::pushClipRect(const Rect& worldRect) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PushClip;
    c.clip = worldRect;
    submit(std::move(c));
}

void Renderer::popClip() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PopClip;
    submit(std::move(c));
}

void Renderer::beginTarget(Texture2D* target) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::BeginTarget;
    c.texture = target;
    submit(std::move(c));
}

void Renderer::endTarget() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::EndTarget;
    submit(std::move(c));
}

}  // namespace eng

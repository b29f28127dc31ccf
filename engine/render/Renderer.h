#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace eng {

class Texture2D;

// One corner of a drawn triangle: design-canvas position (origin bottom-left, y up),
// tint colour with alpha, and texture coordinates (0..1, v down the image).
struct Vertex {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

enum class BlendMode { Alpha, Additive };

// What the scene graph asks to be drawn, in drawing order. Everything reduces to textured
// triangles (a null texture means a flat colour), clip rectangles and render targets.
struct DrawCommand {
    enum class Kind { Triangles, PushClip, PopClip, BeginTarget, EndTarget };
    Kind kind = Kind::Triangles;
    float globalZ = 0;
    Texture2D* texture = nullptr;       // Triangles: picture (or null); BeginTarget: the target
    BlendMode blend = BlendMode::Alpha;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;      // empty: vertices are consecutive triangles
    Rect clip;                          // PushClip: world rectangle
    uint64_t order = 0;                 // submission order, ties of globalZ keep it
};

// The drawing interface. The scene graph submits commands during a frame; `endFrame` orders
// them by global z (stable) and hands each to the backend. Headless backends draw nothing.
class Renderer {
public:
    virtual ~Renderer();

    // False for headless: the Director then skips visiting the scene for drawing.
    virtual bool drawsPixels() const { return false; }

    void beginFrame(const Color4B& clearColor);
    void endFrame();

    void drawTriangles(Texture2D* texture, std::vector<Vertex> vertices, std::vector<uint16_t> indices,
                       BlendMode blend = BlendMode::Alpha);
    // Two triangles for a quad given as bottom-left, bottom-right, top-left, top-right.
    void drawQuad(Texture2D* texture, const Vertex corners[4], BlendMode blend = BlendMode::Alpha);
    void pushClipRect(const Rect& worldRect);
    void popClip();
    void beginTarget(Texture2D* target);
    void endTarget();

    // Global z applied to commands submitted from now on (set by nodes while they draw).
    void setGlobalZ(float z) { globalZ_ = z; }
    float getGlobalZ() const { return globalZ_; }

    size_t submittedCount() const { return used_; }

protected:
    virtual void onBeginFrame(const Color4B& clearColor) { (void)clearColor; }
    virtual void execute(const DrawCommand& command) { (void)command; }
    virtual void onEndFrame() {}

private:
    DrawCommand& next(DrawCommand::Kind kind);
    std::vector<DrawCommand> commands_;  // this frame's are the first `used_`
    size_t used_ = 0;
    float globalZ_ = 0;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng

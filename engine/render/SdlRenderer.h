#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/CanvasMapping.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBlitter.h"

namespace eng {

struct SdlTextureSlot;
struct SdlTextureUpload;

// The SDL2 drawing backend: every command is drawn on one SDL_Renderer (SDL_RenderGeometry;
// on SDL's software renderer whole-picture quads go through SDL_RenderCopyEx, see the .cpp).
// The design canvas is stretched onto the output with exact fit. Textures are made on first
// use, from the image file (SDL_image) or from the texture's pixels, and made again when the
// pixels change; for a render target that means its picture is replaced by the pixels (that
// is how a target is cleared). Inside a render target, coordinates are the target's own
// pixels with the origin at its bottom-left (a point at (w/2, h/2) lands in the middle of a
// w x h target), and the texture shows upright when drawn afterwards.
//
// Two kinds: on a window (presented each frame), or offscreen into a surface of its own
// (software renderer, no display needed), which can be read back and saved as PNG.
class SdlRenderer : public Renderer {
public:
    // Null (with a log line) when SDL cannot make the renderer.
    // On SDL's software renderer, the frame is drawn at the canvas's size and stretched onto
    // the window when it is presented.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, const Size& canvas = Size(720, 1280));
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    ~SdlRenderer() override;

    bool drawsPixels() const override { return true; }
    bool isOffscreen() const { return surface_ != nullptr && window_ == nullptr; }

    // Design canvas size (720 x 1280 unless set).
    void setCanvasSize(const Size& canvas) { mapping_.setCanvasSize(canvas); }
    const CanvasMapping& getMapping() const { return mapping_; }
    Size getOutputSize() const;

    // Offscreen only: the pixel at output (x, y), origin top-left; transparent black outside.
    Color4B readPixel(int x, int y) const;
    // Offscreen only: the pixel under a canvas point.
    Color4B readCanvasPixel(const Vec2& canvasPoint) const;
    // Offscreen only: the last frame as a PNG file. False (with a log line) on failure.
    bool savePng(const std::string& path) const;

    SDL_Renderer* getSdlRenderer() const { return renderer_; }

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

private:
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, Uint32 format);

public:

protected:
    void onBeginFrame(const Color4B& clearColor) override;
    void execute(const DrawCommand& command) override;
    void onEndFrame() override;

private:
    // Where drawing goes: the canvas on the output, or a render target with its own clips.
    struct Target {
        SDL_Texture* texture = nullptr;
        CanvasMapping mapping;
        std::vector<SDL_Rect> clips;
    };

    void drawTriangles(const DrawCommand& command);
    void toSdlVertices(const DrawCommand& command);
    // How SDL_RenderCopyEx shows a quad: source pixels, unturned target, turn and mirror.
    struct QuadCopy {
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    using Upload = SdlTextureUpload;
    void drawSoftware(const DrawCommand& command, Upload& picture);
    bool fillRects(BlendMode blend);
    bool fillSurface(const SDL_Rect& rect, const SDL_Color& color);
    bool copyQuad(const SDL_Vertex* quad, const DrawCommand& command, Upload& picture);
    SDL_Texture* prescaled(Upload& picture, const SDL_Rect& src, int w, int h);
    bool blitStretched(Upload& picture, const QuadCopy& copy);
    void copyLanded(Upload& picture, const SDL_Rect& dst);
    bool blitQuad(const SDL_Vertex* quad, const SDL_Rect& texels, const SDL_FRect* upright, BlendMode blend, Upload& picture);
    bool blitSkewed(const SDL_Vertex* quad, BlendMode blend, Upload& picture);
    bool blitRuns(Upload& picture, const QuadCopy& copy, BlendMode blend, const SDL_Color& color);
    // Our own surface (offscreen or drawn for a window) as rows, and the output's clip on it.
    PixelRows surfaceRows() const;
    PixelBox outputClip() const;
    static bool planQuadCopy(const SDL_Vertex* quad, float textureWidth, float textureHeight, QuadCopy& out);
    void drawSoftwareTriangles(Upload& picture, BlendMode blend, size_t from, size_t to);
    bool visible(const SDL_Vertex* points, size_t count, float margin) const;
    SDL_Rect targetArea() const;
    bool covers(const SDL_FRect& dst) const;
    void clearIfPending();
    void resetColorMod(SDL_Texture* texture) const;
    void pushClip(const Rect& worldRect);
    void popClip();
    void beginTarget(Texture2D* texture);
    void endTarget();
    void applyClip() const;
    bool clippedAway() const;

    Upload* uploadFor(Texture2D* texture, bool asTarget);
    SDL_Texture* textureFor(Texture2D* texture, bool asTarget);
    void makeTexture(Texture2D* texture, bool asTarget, Upload& upload);
    static bool decodeImage(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h);
    static std::vector<uint8_t> paddedPixels(const std::vector<uint8_t>* pixels, int w, int h, int pad);
    void forget(SdlTextureSlot* slot) { slots_.erase(slot); }
    static void releaseSlot(void* handle);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // what is drawn on, offscreen or for a window; owned
    SDL_Window* window_ = nullptr;    // where a frame drawn on `surface_` is shown
    bool software_ = false;           // SDL's software renderer, which needs some care
    CanvasMapping mapping_;
    std::vector<Target> targets_;  // the bottom entry is the output
    std::set<SdlTextureSlot*> slots_;
    std::vector<SDL_Vertex> vertexScratch_;
    std::vector<int> indexScratch_;
    Color4B clearColor_;
    bool clearPending_ = false;
    uint64_t frame_ = 0;  // frames begun: the kept texels of copies not drawn lately are let go
};

}  // namespace eng

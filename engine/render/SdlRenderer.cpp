#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/platform/Log.h"
#include "engine/render/GatheredQuads.h"
#include "engine/render/RunLengthPicture.h"
#include "engine/render/SoftwareBlitter.h"
#include "engine/render/Texture2D.h"

namespace eng {

// What one SDL renderer made of a Texture2D.
struct SdlTextureUpload {
    SdlRenderer* owner = nullptr;
    SDL_Texture* texture = nullptr;  // null: loading failed, do not try again
    uint64_t version = 0;
    bool target = false;
    bool opaque = false;  // every pixel has full alpha: an untinted copy needs no blending
    // A large picture drawn scaled, stretched once at the size it is drawn at.
    SDL_Texture* scaled = nullptr;
    SDL_Rect scaledFrom{};
    int scaledW = 0, scaledH = 0;
    // Offscreen: the picture, and each part of it copied whole straight onto the output,
    // run-length coded.
    SDL_Surface* picture = nullptr;
    std::map<uint64_t, RunLengthPicture> runs;
    // Offscreen, each part of a sheet drawn turned, scaled or tinted, as a picture of its own:
    // its rows next to each other rather than a sheet's width apart.
    std::map<uint64_t, std::vector<uint32_t>> parts;
    SDL_Surface* stretched = nullptr;  // offscreen, the scaled copy as a picture of its own
    uint64_t stretchVersion = 0;       // counts the stretches made
    // The stretched copy as it lands over the whole output at (landedX, landedY), rows as
    // far apart as the output's.
    std::vector<uint32_t> landed;
    int landedX = 0, landedY = 0;
    uint64_t landedVersion = 0;
    // Offscreen, the texels of its turned or scaled copies standing still.
    GatheredQuads gathered;

    void destroy() {
        if (texture) SDL_DestroyTexture(texture);
        if (scaled) SDL_DestroyTexture(scaled);
        if (picture) SDL_FreeSurface(picture);
        if (stretched) SDL_FreeSurface(stretched);
        texture = scaled = nullptr;
        picture = stretched = nullptr;
        runs.clear();
        parts.clear();
        landed.clear();
        gathered.clear();
    }

    static uint64_t keyOf(const SDL_Rect& part) {
        return uint64_t(uint16_t(part.x)) | uint64_t(uint16_t(part.y)) << 16 | uint64_t(uint16_t(part.w)) << 32 |
               uint64_t(uint16_t(part.h)) << 48;
    }

    // The part's pixels, rows `part.w` apart; `part` lies inside the picture.
    std::vector<uint32_t>& pixelsOf(const SDL_Rect& part) {
        std::vector<uint32_t>& copy = parts[keyOf(part)];
        if (copy.empty()) {
            copy.resize(size_t(part.w) * size_t(part.h));
            for (int y = 0; y < part.h; ++y)
                std::memcpy(copy.data() + size_t(y) * size_t(part.w),
                            static_cast<const uint8_t*>(picture->pixels) + size_t(part.y + y) * size_t(picture->pitch) +
                                size_t(part.x) * 4,
                            size_t(part.w) * 4);
        }
        return copy;
    }

    // The part coded once as runs; `part` lies inside the picture.
    const RunLengthPicture& runsOf(const SDL_Rect& part) {
        auto [it, fresh] = runs.try_emplace(keyOf(part));
        if (fresh) {
            uint32_t* pixels = static_cast<uint32_t*>(picture->pixels) + size_t(part.y) * size_t(picture->pitch / 4) + size_t(part.x);
            it->second = RunLengthPicture(PixelRows{pixels, part.w, part.h, picture->pitch / 4});
        }
        return it->second;
    }
};

// What one Texture2D has in each SDL renderer that drew it (a window and an offscreen
// renderer may both hold one). Hung on the texture as its backend handle.
struct SdlTextureSlot {
    using Upload = SdlTextureUpload;
    Texture2D* texture = nullptr;
    std::vector<Upload> uploads;

    Upload* find(const SdlRenderer* owner) {
        for (Upload& u : uploads)
            if (u.owner == owner) return &u;
        return nullptr;
    }
};

namespace {
// SDL's software blitters are fastest on this layout; pictures are converted on upload.
constexpr Uint32 kDeviceFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_BlendMode sdlBlend(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// An opaque picture copied scaled at least this large (output pixels) is stretched once and
// kept, rather than stretched through a temporary surface every frame.
constexpr float kPrescaleArea = 256 * 256;

bool allOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

// Twice the signed area of an output triangle.
float doubleArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) r = SDL_Rect{a.x, a.y, 0, 0};
    return r;
}

// Whole pixels covering the rectangle's pixel centres.
SDL_Rect pixelRect(const Rect& r) {
    int x0 = int(std::lround(r.getMinX())), y0 = int(std::lround(r.getMinY()));
    int x1 = int(std::lround(r.getMaxX())), y1 = int(std::lround(r.getMaxY()));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, const Size& canvas) {
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!r) {
        log("renderer: cannot draw on the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_Surface* shown = nullptr;
    if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        // SDL's software renderer would stretch every picture to the window's size, each
        // through a temporary surface; the frame is drawn at the canvas's size instead, as
        // offscreen, and stretched onto the window once.
        SDL_DestroyRenderer(r);
        shown = SDL_GetWindowSurface(window);
        std::unique_ptr<SdlRenderer> drawn =
            shown ? createOffscreen(int(canvas.width), int(canvas.height), kDeviceFormat) : nullptr;
        if (drawn) {
            drawn->window_ = window;
            return drawn;
        }
        r = SDL_CreateRenderer(window, -1, 0);
        if (!r) {
            log("renderer: cannot draw on the window: %s", SDL_GetError());
            return nullptr;
        }
    }
    return std::make_unique<SdlRenderer>(r, nullptr);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    return createOffscreen(width, height, kDeviceFormat);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, Uint32 format) {
    SDL_Surface* surface =
        width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format) : nullptr;
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        log("renderer: cannot make a %d x %d offscreen surface: %s", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, surface);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Texture2D::setBackendReleaseHook(&SdlRenderer::releaseSlot);
    mapping_.setOutputSize(getOutputSize());
}

SdlRenderer::~SdlRenderer() {
    // Textures outlive renderers; take back only what this renderer made.
    for (SdlTextureSlot* slot : slots_) {
        auto& ups = slot->uploads;
        for (auto it = ups.begin(); it != ups.end();) {
            if (it->owner != this) { ++it; continue; }
            it->destroy();
            it = ups.erase(it);
        }
        if (ups.empty()) {
            slot->texture->setBackendHandle(nullptr, 0);
            delete slot;
        }
    }
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::releaseSlot(void* handle) {
    auto* slot = static_cast<SdlTextureSlot*>(handle);
    for (auto& u : slot->uploads) {
        u.owner->forget(slot);
        u.destroy();
    }
    delete slot;
}

Size SdlRenderer::getOutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Size(float(w), float(h));
}

// --- frame ----------------------------------------------------------------------------

void SdlRenderer::onBeginFrame(const Color4B& clearColor) {
    mapping_.setOutputSize(getOutputSize());  // the window may have been resized
    ++frame_;
    targets_.clear();
    targets_.push_back(Target{nullptr, mapping_, {}});
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Cleared before the first drawing, unless that drawing is an opaque copy over it all.
    clearColor_ = clearColor;
    clearPending_ = true;
}

void SdlRenderer::clearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    // The output's, even from inside a render target (a clear ignores the clip).
    SDL_Texture* current = SDL_GetRenderTarget(renderer_);
    if (current) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
    if (current) {
        SDL_SetRenderTarget(renderer_, current);
        applyClip();
    }
}

void SdlRenderer::onEndFrame() {
    while (targets_.size() > 1) endTarget();  // an unbalanced target must not swallow the frame
    clearIfPending();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (window_) {
        SDL_RenderFlush(renderer_);
        // Asked again each frame: a resized window has a new surface.
        if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
            SDL_SetClipRect(surface_, nullptr);
            SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(surface_, nullptr, shown, nullptr);
            SDL_UpdateWindowSurface(window_);
        }
    } else if (isOffscreen()) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

void SdlRenderer::execute(const DrawCommand& c) {
    if (targets_.empty()) targets_.push_back(Target{nullptr, mapping_, {}});
    switch (c.kind) {
        case DrawCommand::Kind::Triangles: drawTriangles(c); break;
        case DrawCommand::Kind::PushClip: pushClip(c.clip); break;
        case DrawCommand::Kind::PopClip: popClip(); break;
        case DrawCommand::Kind::BeginTarget: beginTarget(c.texture); break;
        case DrawCommand::Kind::EndTarget: endTarget(); break;
    }
}

// --- triangles --------------------------------------------------------------------------

void SdlRenderer::drawTriangles(const DrawCommand& c) {
    if (c.vertices.empty() || clippedAway()) return;
    for (uint16_t index : c.indices)
        if (index >= c.vertices.size()) return;  // a bad index would read past the vertices
    SdlTextureUpload* picture = nullptr;
    if (c.texture) {
        picture = uploadFor(c.texture, false);
        if (!picture || !picture->texture) return;
    }
    toSdlVertices(c);
    if (!visible(vertexScratch_.data(), vertexScratch_.size(), 0)) return;
    if (!picture) {
        // An opaque flat colour covers what is below; saying so spares the blending.
        bool opaque = c.blend == BlendMode::Alpha &&
                      std::all_of(c.vertices.begin(), c.vertices.end(), [](const Vertex& v) { return v.color.a == 255; });
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : sdlBlend(c.blend));
    }
    if (!picture && software_ && fillRects(c.blend)) return;
    if (!picture || !software_) {
        clearIfPending();
        if (picture) {
            SDL_SetTextureBlendMode(picture->texture, sdlBlend(c.blend));
            resetColorMod(picture->texture);
        }
        SDL_RenderGeometry(renderer_, picture ? picture->texture : nullptr, vertexScratch_.data(),
                           int(vertexScratch_.size()), indexScratch_.empty() ? nullptr : indexScratch_.data(),
                           int(indexScratch_.size()));
        return;
    }
    drawSoftware(c, *picture);
}

void SdlRenderer::toSdlVertices(const DrawCommand& c) {
    const CanvasMapping& map = targets_.back().mapping;
    vertexScratch_.resize(c.vertices.size());
    for (size_t i = 0; i < c.vertices.size(); ++i) {
        const Vertex& v = c.vertices[i];
        Vec2 p = map.toOutput(Vec2(v.x, v.y));
        // SDL refuses a whole call for one coordinate a hair outside 0..1.
        float u = std::clamp(v.u, 0.0f, 1.0f), tv = std::clamp(v.v, 0.0f, 1.0f);
        vertexScratch_[i] = SDL_Vertex{{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {u, tv}};
    }
    indexScratch_.assign(c.indices.begin(), c.indices.end());
}

void SdlRenderer::resetColorMod(SDL_Texture* texture) const {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

namespace {
// Whether the indices draw vertices 4k..4k+3 as the quad (0, 1, 2), (2, 1, 3) for every k.
bool isQuadList(const std::vector<int>& indices, size_t vertexCount) {
    static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
    if (indices.empty() || indices.size() % 6 != 0 || vertexCount != indices.size() / 6 * 4) return false;
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] != int(i / 6 * 4) + kQuad[i % 6]) return false;
    return true;
}
}  // namespace

// SDL's software renderer turns two triangles that form an upright rectangle into a plain
// copy and drops any turn of the picture on the way; its triangle filler is also slow. So each
// quad that is a whole picture on a (turned) rectangle is copied here, on purpose and right,
// and only the rest is drawn a triangle at a time.
void SdlRenderer::drawSoftware(const DrawCommand& c, SdlTextureUpload& picture) {
    if (!isQuadList(indexScratch_, vertexScratch_.size())) {
        drawSoftwareTriangles(picture, c.blend, 0, indexScratch_.empty() ? vertexScratch_.size() : indexScratch_.size());
        return;
    }
    for (size_t quad = 0; quad * 4 < vertexScratch_.size(); ++quad) {
        if (!copyQuad(&vertexScratch_[quad * 4], c, picture)) drawSoftwareTriangles(picture, c.blend, quad * 6, quad * 6 + 6);
    }
}

// SDL's software renderer fills even an upright rectangle of one colour a triangle at a time,
// blending each pixel (some 20 times the cost of a fill): such quads are filled as rectangles,
// each pixel whose centre falls inside, as the triangles would.
bool SdlRenderer::fillRects(BlendMode blend) {
    if (!isQuadList(indexScratch_, vertexScratch_.size())) return false;
    auto same = [](const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (size_t k = 0; k < vertexScratch_.size(); k += 4) {
        const SDL_Vertex* q = &vertexScratch_[k];
        if (!same(q[0].color, q[1].color) || !same(q[0].color, q[2].color) || !same(q[0].color, q[3].color)) return false;
        if (q[0].position.y != q[1].position.y || q[2].position.y != q[3].position.y ||
            q[0].position.x != q[2].position.x || q[1].position.x != q[3].position.x)
            return false;
    }
    for (size_t k = 0; k < vertexScratch_.size(); k += 4) {
        const SDL_Vertex* q = &vertexScratch_[k];
        float x0 = std::min(q[0].position.x, q[1].position.x), x1 = std::max(q[0].position.x, q[1].position.x);
        float y0 = std::min(q[0].position.y, q[2].position.y), y1 = std::max(q[0].position.y, q[2].position.y);
        auto edge = [](float at) { return int(std::clamp(std::ceil(at - 0.5f), -1e6f, 1e6f)); };
        SDL_Rect r{edge(x0), edge(y0), 0, 0};
        r.w = edge(x1) - r.x, r.h = edge(y1) - r.y;
        if (r.w <= 0 || r.h <= 0) continue;
        const SDL_Color& c = q[0].color;
        bool opaque = blend == BlendMode::Alpha && c.a == 255;
        SDL_FRect whole{float(r.x), float(r.y), float(r.w), float(r.h)};
        if (opaque && covers(whole)) clearPending_ = false;  // nothing of the clear would show
        clearIfPending();
        if (opaque && fillSurface(r, c)) continue;
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : sdlBlend(blend));
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &r);
    }
    return true;
}

// On our own surface an opaque fill is written here: SDL fills past the cache, and the
// pictures drawn over the fill next would then read every pixel back from memory.
bool SdlRenderer::fillSurface(const SDL_Rect& rect, const SDL_Color& color) {
    if (!surface_ || targets_.size() != 1) return false;
    SDL_Rect area = intersect(rect, targetArea());
    SDL_RenderFlush(renderer_);  // what SDL holds queued is drawn first
    Uint32 value = SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch));
        std::fill_n(row + area.x, size_t(area.w), value);
    }
    return true;
}

bool SdlRenderer::copyQuad(const SDL_Vertex* quad, const DrawCommand& c, SdlTextureUpload& picture) {
    QuadCopy copy;
    if (!planQuadCopy(quad, float(c.texture->getPixelsWide()), float(c.texture->getPixelsHigh()), copy))
        return blitSkewed(quad, c.blend, picture);
    if (copy.src.w <= 0 || copy.src.h <= 0 || copy.dst.w <= 0 || copy.dst.h <= 0) return true;
    // A turned copy goes through a turned temporary picture a little larger than the quad.
    if (!visible(quad, 4, copy.angle == 0 ? 0.0f : 2.0f)) return true;
    const SDL_Color& color = quad[0].color;
    bool plain = copy.angle == 0 && copy.flip == SDL_FLIP_NONE;
    // An opaque picture, untinted in alpha, covers what is below: a copy without blending.
    bool cover = plain && picture.opaque && c.blend == BlendMode::Alpha && color.a == 255;
    if (cover && covers(copy.dst)) clearPending_ = false;  // nothing of the clear would show
    clearIfPending();
    SDL_Texture* texture = picture.texture;
    const SDL_Rect* src = &copy.src;
    // Only where no blending follows: stretching first and blending after rounds otherwise
    // than SDL's one pass does.
    if (cover && copy.dst.w * copy.dst.h >= kPrescaleArea &&
        (int(copy.dst.w) != copy.src.w || int(copy.dst.h) != copy.src.h)) {
        if (blitStretched(picture, copy)) return true;
        if (SDL_Texture* scaled = prescaled(picture, copy.src, int(copy.dst.w), int(copy.dst.h))) {
            texture = scaled;
            src = nullptr;
        }
    }
    if (src && blitRuns(picture, copy, c.blend, color)) return true;
    if (src && blitQuad(quad, copy.src, copy.angle == 0 ? &copy.dst : nullptr, c.blend, picture)) return true;
    SDL_SetTextureBlendMode(texture, cover ? SDL_BLENDMODE_NONE : sdlBlend(c.blend));
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, src, &copy.dst, copy.angle, nullptr, copy.flip);
    return true;
}

// An untinted copy at the picture's own size onto our own surface is drawn from the part
// coded as runs, as SDL's run-length blit draws such a copy (see RunLengthPicture): clear runs
// skipped, opaque ones copied, only the rest blended.
bool SdlRenderer::blitRuns(SdlTextureUpload& picture, const QuadCopy& copy, BlendMode blend, const SDL_Color& color) {
    if (!picture.picture || targets_.size() != 1 || blend != BlendMode::Alpha) return false;
    if (copy.angle != 0 || copy.flip != SDL_FLIP_NONE) return false;
    if (color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255) return false;
    // SDL cuts a copy's place to whole pixels towards zero; at the picture's size it is a blit.
    SDL_Rect dst{int(copy.dst.x), int(copy.dst.y), int(copy.dst.w), int(copy.dst.h)};
    if (dst.w != copy.src.w || dst.h != copy.src.h) return false;
    SDL_Rect whole = SDL_Rect{0, 0, picture.picture->w, picture.picture->h}, part;
    if (!SDL_IntersectRect(&copy.src, &whole, &part) || !SDL_RectEquals(&part, &copy.src)) return false;
    SDL_RenderFlush(renderer_);  // what SDL holds queued is drawn first
    picture.runsOf(part).draw(surfaceRows(), outputClip(), dst.x, dst.y);
    return true;
}

PixelRows SdlRenderer::surfaceRows() const {
    return PixelRows{static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4};
}

PixelBox SdlRenderer::outputClip() const {
    const Target& output = targets_.back();
    if (output.clips.empty()) return PixelBox{0, 0, surface_->w, surface_->h};
    const SDL_Rect& r = output.clips.back();
    return PixelBox{r.x, r.y, r.w, r.h};
}

namespace {
// A hash of where and how a quad is drawn from which texels, to find its gathered texels by
// (SoftwareBlitter checks the whole place before using them).
uint64_t placeOf(const PictureQuad& q, const PixelRows& from, const PixelBox& clip) {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    auto mix = [&h](uint64_t word) {
        h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
    };
    for (const auto& k : q.corners)
        for (double d : {k.x, k.y, k.u, k.v}) {
            uint64_t bits;
            std::memcpy(&bits, &d, 8);
            mix(bits);
        }
    for (int i : {q.texels.x, q.texels.y, q.texels.w, q.texels.h, clip.x, clip.y, clip.w, clip.h, from.pitch})
        mix(uint64_t(uint32_t(i)));
    mix(uint64_t(reinterpret_cast<uintptr_t>(from.pixels)));
    return h;
}
}  // namespace

// Onto a surface of our own (offscreen, or a window drawn at canvas size), a quad is drawn
// straight from the picture's pixels: SDL would turn, scale and tint each copy through
// temporary surfaces. An upright copy lands where SDL puts one, on whole pixels cut towards
// zero (`upright`, SDL's place), so that both ways draw the same.
bool SdlRenderer::blitQuad(const SDL_Vertex* quad, const SDL_Rect& texels, const SDL_FRect* upright, BlendMode blend,
                           SdlTextureUpload& picture) {
    if (!picture.picture || targets_.size() != 1) return false;
    double tw = picture.picture->w, th = picture.picture->h;
    PictureQuad q;
    for (int k = 0; k < 3; ++k)
        q.corners[k] = {quad[k].position.x, quad[k].position.y, quad[k].tex_coord.x * tw, quad[k].tex_coord.y * th};
    if (upright) {
        // Cut as SDL cuts, within a range where that means something.
        auto cut = [](float v) { return std::trunc(std::clamp(double(v), -1e7, 1e7)); };
        double x = cut(upright->x), y = cut(upright->y), w = cut(upright->w), h = cut(upright->h);
        double midX = upright->x + upright->w / 2, midY = upright->y + upright->h / 2;
        double midU = texels.x + texels.w / 2.0, midV = texels.y + texels.h / 2.0;
        for (auto& k : q.corners) {
            k.x = k.x < midX ? x : x + w;
            k.y = k.y < midY ? y : y + h;
            k.u = k.u < midU ? texels.x : texels.x + texels.w;
            k.v = k.v < midV ? texels.y : texels.y + texels.h;
        }
    }
    q.texels = PixelBox{texels.x, texels.y, texels.w, texels.h};
    const SDL_Color& color = quad[0].color;
    q.tint = Color4B(color.r, color.g, color.b, color.a);
    q.blend = blend;
    SDL_RenderFlush(renderer_);  // what SDL holds queued is drawn first
    PixelBox clip = outputClip();
    PixelRows to = surfaceRows();
    PixelRows from{static_cast<uint32_t*>(picture.picture->pixels), picture.picture->w, picture.picture->h,
                   picture.picture->pitch / 4};
    SDL_Rect whole{0, 0, picture.picture->w, picture.picture->h}, part;
    bool within = SDL_IntersectRect(&texels, &whole, &part) && SDL_RectEquals(&part, &texels);
    // An upright copy at the part's own width (a panel fitted to a height, a picture fading),
    // untinted but in alpha, shows whole rows of the part, drawn from the part coded as runs.
    const RunLengthPicture* coded = nullptr;
    bool faded = color.r == 255 && color.g == 255 && color.b == 255;
    if (within && upright && std::trunc(upright->w) == texels.w && faded && blend == BlendMode::Alpha)
        coded = &picture.runsOf(part);
    if (texels.w < whole.w / 2 && within) {
        // A small part of a sheet: read from a copy of its own, nearer in memory.
        std::vector<uint32_t>& own = picture.pixelsOf(part);
        from = PixelRows{own.data(), part.w, part.h, part.w};
        for (auto& k : q.corners) k.u -= part.x, k.v -= part.y;
        q.texels = PixelBox{0, 0, part.w, part.h};
    }
    // Rows at the part's own width are read as they stand, with nothing to keep.
    bool ownWidth = upright && std::trunc(upright->w) == texels.w;
    SoftwareBlitter::draw(to, clip, from, q, coded, ownWidth ? nullptr : picture.gathered.find(placeOf(q, from, clip), frame_));
    return true;
}

// A quad that is no rectangle but a parallelogram in one colour, with the picture laid on it
// evenly (a skewed sprite), is drawn the same way; anything else goes as two triangles.
bool SdlRenderer::blitSkewed(const SDL_Vertex* q, BlendMode blend, SdlTextureUpload& picture) {
    if (!picture.picture || targets_.size() != 1) return false;
    auto same = [](const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    if (!same(q[0].color, q[1].color) || !same(q[0].color, q[2].color) || !same(q[0].color, q[3].color)) return false;
    double tw = picture.picture->w, th = picture.picture->h;
    auto off = [](float a0, float a1, float a2, float a3, double scale) { return std::abs(double(a1 + a2 - a0 - a3)) * scale; };
    if (off(q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x, 1) > 0.01 ||
        off(q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y, 1) > 0.01 ||
        off(q[0].tex_coord.x, q[1].tex_coord.x, q[2].tex_coord.x, q[3].tex_coord.x, tw) > 0.01 ||
        off(q[0].tex_coord.y, q[1].tex_coord.y, q[2].tex_coord.y, q[3].tex_coord.y, th) > 0.01)
        return false;
    float u0 = std::min({q[0].tex_coord.x, q[1].tex_coord.x, q[2].tex_coord.x, q[3].tex_coord.x});
    float u1 = std::max({q[0].tex_coord.x, q[1].tex_coord.x, q[2].tex_coord.x, q[3].tex_coord.x});
    float v0 = std::min({q[0].tex_coord.y, q[1].tex_coord.y, q[2].tex_coord.y, q[3].tex_coord.y});
    float v1 = std::max({q[0].tex_coord.y, q[1].tex_coord.y, q[2].tex_coord.y, q[3].tex_coord.y});
    SDL_Rect texels = pixelRect(Rect(u0 * float(tw), v0 * float(th), (u1 - u0) * float(tw), (v1 - v0) * float(th)));
    if (texels.w <= 0 || texels.h <= 0 || !visible(q, 4, 0)) return true;
    clearIfPending();
    return blitQuad(q, texels, nullptr, blend, picture);
}

// Offscreen onto the output: the stretch made once as a picture, copied as it stands.
bool SdlRenderer::blitStretched(SdlTextureUpload& picture, const QuadCopy& copy) {
    if (!picture.picture || targets_.size() != 1) return false;
    int w = int(copy.dst.w), h = int(copy.dst.h);
    if (!picture.stretched || picture.scaledW != w || picture.scaledH != h ||
        !SDL_RectEquals(&picture.scaledFrom, &copy.src)) {
        if (picture.stretched) SDL_FreeSurface(picture.stretched);
        picture.stretched = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kDeviceFormat);
        if (!picture.stretched) return false;
        picture.scaledFrom = copy.src;
        picture.scaledW = w;
        picture.scaledH = h;
        SDL_Rect from = copy.src;
        SDL_SetSurfaceBlendMode(picture.picture, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(picture.picture, &from, picture.stretched, nullptr);
        SDL_SetSurfaceBlendMode(picture.stretched, SDL_BLENDMODE_NONE);
        ++picture.stretchVersion;
    }
    SDL_RenderFlush(renderer_);
    const Target& output = targets_.back();
    SDL_Rect dst{int(copy.dst.x), int(copy.dst.y), w, h};
    if (output.clips.empty() && dst.x <= 0 && dst.y <= 0 && dst.x + w >= surface_->w && dst.y + h >= surface_->h) {
        copyLanded(picture, dst);
        return true;
    }
    SDL_SetClipRect(surface_, output.clips.empty() ? nullptr : &output.clips.back());
    SDL_BlitSurface(picture.stretched, nullptr, surface_, &dst);
    return true;
}

// A stretched picture over the whole output (a background) is kept as the output shows it,
// its rows as close as the output's, and copied in a few long pieces rather than row by row.
void SdlRenderer::copyLanded(SdlTextureUpload& picture, const SDL_Rect& dst) {
    int w = surface_->w, h = surface_->h;
    size_t pitch = size_t(surface_->pitch) / 4;
    if (picture.landed.size() != pitch * size_t(h) || picture.landedX != dst.x || picture.landedY != dst.y ||
        picture.landedVersion != picture.stretchVersion) {
        picture.landed.assign(pitch * size_t(h), 0);
        const auto* from = static_cast<const uint8_t*>(picture.stretched->pixels);
        for (int y = 0; y < h; ++y)
            std::memcpy(picture.landed.data() + size_t(y) * pitch,
                        from + size_t(y - dst.y) * size_t(picture.stretched->pitch) + size_t(-dst.x) * 4, size_t(w) * 4);
        picture.landedX = dst.x, picture.landedY = dst.y, picture.landedVersion = picture.stretchVersion;
    }
    // Pieces small enough to be written through the cache, where the pictures drawn next read them.
    constexpr size_t kPiece = size_t(128) * 1024 / 4;
    auto* to = static_cast<uint32_t*>(surface_->pixels);
    for (size_t at = 0; at < picture.landed.size(); at += kPiece)
        std::memcpy(to + at, picture.landed.data() + at, std::min(kPiece, picture.landed.size() - at) * 4);
}

SDL_Texture* SdlRenderer::prescaled(SdlTextureUpload& picture, const SDL_Rect& src, int w, int h) {
    if (picture.scaled && picture.scaledW == w && picture.scaledH == h && SDL_RectEquals(&picture.scaledFrom, &src))
        return picture.scaled;
    if (picture.scaled) SDL_DestroyTexture(picture.scaled);
    picture.scaled = SDL_CreateTexture(renderer_, kDeviceFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!picture.scaled) return nullptr;
    picture.scaledFrom = src;
    picture.scaledW = w;
    picture.scaledH = h;
    // The same stretch SDL makes when it copies the picture at that size, made once.
    SDL_SetRenderTarget(renderer_, picture.scaled);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    resetColorMod(picture.texture);
    SDL_RenderCopy(renderer_, picture.texture, &src, nullptr);
    SDL_SetRenderTarget(renderer_, targets_.back().texture);
    applyClip();
    return picture.scaled;
}

namespace {
// Which way the picture's u and v run across the quad (BL, BR, TL, TR on the output), when
// each runs along one side of a rectangle in one colour; false for anything else.
bool pictureAxes(const SDL_Vertex* q, Vec2& du, Vec2& dv) {
    const SDL_Vertex &bl = q[0], &br = q[1], &tl = q[2], &tr = q[3];
    auto same = [](const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    if (!same(bl.color, br.color) || !same(bl.color, tl.color) || !same(bl.color, tr.color)) return false;
    Vec2 origin(bl.position.x, bl.position.y);
    Vec2 e1 = Vec2(br.position.x, br.position.y) - origin, e2 = Vec2(tl.position.x, tl.position.y) - origin;
    Vec2 far = Vec2(tr.position.x, tr.position.y) - origin - e1 - e2;
    float l1 = e1.length(), l2 = e2.length();
    if (l1 <= 0 || l2 <= 0 || far.length() > 0.01f || std::abs(e1.dot(e2)) > 1e-3f * l1 * l2) return false;
    auto dir = [](float from, float to, const Vec2& side) { return to > from ? side : to < from ? -side : Vec2(); };
    const SDL_FPoint &a = bl.tex_coord, &b = br.tex_coord, &c = tl.tex_coord, &d = tr.tex_coord;
    if (a.x == c.x && b.x == d.x && a.y == b.y && c.y == d.y) {
        du = dir(a.x, b.x, e1);
        dv = dir(a.y, c.y, e2);
    } else if (a.x == b.x && c.x == d.x && a.y == c.y && b.y == d.y) {  // a picture stored turned
        du = dir(a.x, c.x, e2);
        dv = dir(a.y, b.y, e1);
    } else {
        return false;
    }
    return du != Vec2() && dv != Vec2();
}
}  // namespace

bool SdlRenderer::planQuadCopy(const SDL_Vertex* q, float tw, float th, QuadCopy& out) {
    Vec2 du, dv;
    if (!pictureAxes(q, du, dv)) return false;
    float u0 = std::min({q[0].tex_coord.x, q[1].tex_coord.x, q[2].tex_coord.x});
    float u1 = std::max({q[0].tex_coord.x, q[1].tex_coord.x, q[2].tex_coord.x});
    float v0 = std::min({q[0].tex_coord.y, q[1].tex_coord.y, q[2].tex_coord.y});
    float v1 = std::max({q[0].tex_coord.y, q[1].tex_coord.y, q[2].tex_coord.y});
    out.src = pixelRect(Rect(u0 * tw, v0 * th, (u1 - u0) * tw, (v1 - v0) * th));
    // The copy turns the picture's x axis onto `du`; a mirror shows as v running the other way.
    double angle = std::atan2(double(du.y), double(du.x)) * 180.0 / M_PI;
    int flip = du.x * dv.y - du.y * dv.x < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (std::abs(angle - std::round(angle)) < 1e-3) angle = std::round(angle);
    if (std::abs(angle) == 180.0) {  // a half turn is both flips: no rotation needed
        angle = 0;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    Vec2 centre(0.5f * (q[0].position.x + q[3].position.x), 0.5f * (q[0].position.y + q[3].position.y));
    float w = du.length(), h = dv.length();
    out.dst = SDL_FRect{centre.x - w / 2, centre.y - h / 2, w, h};
    out.angle = angle;
    out.flip = SDL_RendererFlip(flip);
    return true;
}

void SdlRenderer::drawSoftwareTriangles(SdlTextureUpload& picture, BlendMode blend, size_t from, size_t to) {
    resetColorMod(picture.texture);
    bool indexed = !indexScratch_.empty();
    for (size_t i = from; i + 3 <= to; i += 3) {
        int tri[3];
        SDL_Vertex corners[3];
        for (int k = 0; k < 3; ++k) {
            tri[k] = indexed ? indexScratch_[i + size_t(k)] : int(i) + k;
            corners[k] = vertexScratch_[size_t(tri[k])];
        }
        // A triangle of no area or off the target shows nothing.
        if (doubleArea(corners[0].position, corners[1].position, corners[2].position) == 0) continue;
        if (!visible(corners, 3, 0)) continue;
        clearIfPending();
        SDL_SetTextureBlendMode(picture.texture, sdlBlend(blend));
        // One triangle per call, so SDL never pairs two into a rectangle.
        SDL_RenderGeometry(renderer_, picture.texture, vertexScratch_.data(), int(vertexScratch_.size()), tri, 3);
    }
}

// Whether any of the points' bounding box (grown by `margin`) falls on the current target
// inside its clip.
bool SdlRenderer::visible(const SDL_Vertex* points, size_t count, float margin) const {
    if (count == 0) return false;
    float x0 = points[0].position.x, x1 = x0, y0 = points[0].position.y, y1 = y0;
    for (size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].position.x), x1 = std::max(x1, points[i].position.x);
        y0 = std::min(y0, points[i].position.y), y1 = std::max(y1, points[i].position.y);
    }
    SDL_Rect area = targetArea();
    return x1 + margin > float(area.x) && y1 + margin > float(area.y) && x0 - margin < float(area.x + area.w) &&
           y0 - margin < float(area.y + area.h);
}

// The current target's pixels that drawing can reach: all of it, or its clip.
SDL_Rect SdlRenderer::targetArea() const {
    const Target& t = targets_.back();
    Size size = t.mapping.getOutputSize();
    SDL_Rect whole{0, 0, int(size.width), int(size.height)};
    return t.clips.empty() ? whole : intersect(whole, t.clips.back());
}

// Whether a copy to `dst` on the output hides every pixel of it.
bool SdlRenderer::covers(const SDL_FRect& dst) const {
    if (targets_.size() != 1 || !targets_.back().clips.empty()) return false;
    Size size = targets_.back().mapping.getOutputSize();
    return dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= size.width && dst.y + dst.h >= size.height;
}

// --- clipping ---------------------------------------------------------------------------

void SdlRenderer::pushClip(const Rect& worldRect) {
    Target& t = targets_.back();
    SDL_Rect r = pixelRect(t.mapping.toOutput(worldRect));
    if (!t.clips.empty()) r = intersect(r, t.clips.back());  // nested clips narrow, never widen
    t.clips.push_back(r);
    applyClip();
}

void SdlRenderer::popClip() {
    Target& t = targets_.back();
    if (!t.clips.empty()) t.clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() const {
    const Target& t = targets_.back();
    SDL_RenderSetClipRect(renderer_, t.clips.empty() ? nullptr : &t.clips.back());
}

bool SdlRenderer::clippedAway() const {
    const Target& t = targets_.back();
    return !t.clips.empty() && (t.clips.back().w <= 0 || t.clips.back().h <= 0);
}

// --- render targets ---------------------------------------------------------------------

void SdlRenderer::beginTarget(Texture2D* texture) {
    SDL_Texture* sdl = texture ? textureFor(texture, true) : nullptr;
    if (!sdl) {
        // Keep pushes and pops paired; drawing goes nowhere until the matching end.
        Size none(0, 0);
        targets_.push_back(Target{nullptr, CanvasMapping(none, none), {SDL_Rect{0, 0, 0, 0}}});
        return;
    }
    Size size = texture->getContentSize();
    targets_.push_back(Target{sdl, CanvasMapping(size, size), {}});
    SDL_SetRenderTarget(renderer_, sdl);
    applyClip();
}

void SdlRenderer::endTarget() {
    if (targets_.size() <= 1) return;
    targets_.pop_back();
    SDL_SetRenderTarget(renderer_, targets_.back().texture);
    applyClip();
}

// --- textures ---------------------------------------------------------------------------

SdlTextureUpload* SdlRenderer::uploadFor(Texture2D* texture, bool asTarget) {
    auto* slot = static_cast<SdlTextureSlot*>(texture->getBackendHandle());
    if (!slot) {
        slot = new SdlTextureSlot{texture, {}};
        texture->setBackendHandle(slot, 0);
    }
    SdlTextureUpload* up = slot->find(this);
    if (!up) {
        SdlTextureUpload fresh;
        fresh.owner = this;
        slot->uploads.push_back(fresh);
        up = &slot->uploads.back();
        slots_.insert(slot);
        makeTexture(texture, asTarget, *up);
        return up;
    }
    bool stale = up->version != texture->getVersion();
    if (stale || (asTarget && !up->target)) makeTexture(texture, asTarget || up->target, *up);
    return up;
}

SDL_Texture* SdlRenderer::textureFor(Texture2D* texture, bool asTarget) {
    SdlTextureUpload* up = uploadFor(texture, asTarget);
    return up ? up->texture : nullptr;
}

void SdlRenderer::makeTexture(Texture2D* texture, bool asTarget, SdlTextureUpload& up) {
    up.destroy();
    up.version = texture->getVersion();
    up.target = asTarget;
    up.opaque = false;
    std::vector<uint8_t> decoded;
    const std::vector<uint8_t>* pixels = texture->hasPixels() ? &texture->getPixels() : nullptr;
    int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    if (!asTarget && !pixels && !texture->getPath().empty()) {
        if (!decodeImage(texture->getPath(), decoded, w, h)) return;
        pixels = &decoded;
    }
    if (w <= 0 || h <= 0) {
        log("renderer: cannot make a %d x %d texture", w, h);
        return;
    }
    // The software triangle filler spreads 0..1 over the first to the last texel, one texel
    // short of the picture; one spare column and row (copies of the edge) make it come out whole.
    int pad = software_ ? 1 : 0;
    int access = asTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, kDeviceFormat, access, w + pad, h + pad);
    if (!sdl) {
        log("renderer: cannot make a %d x %d texture: %s", w, h, SDL_GetError());
        return;
    }
    std::vector<uint8_t> upload = paddedPixels(pixels, w, h, pad);
    up.opaque = !asTarget && pixels && allOpaque(*pixels);  // a target's pixels change as it is drawn on
    SDL_ConvertPixels(w + pad, h + pad, SDL_PIXELFORMAT_RGBA32, upload.data(), (w + pad) * 4, kDeviceFormat,
                      upload.data(), (w + pad) * 4);
    SDL_UpdateTexture(sdl, nullptr, upload.data(), (w + pad) * 4);
    up.texture = sdl;
    if (surface_ && !asTarget) {
        up.picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kDeviceFormat);
        if (up.picture) {
            for (int y = 0; y < h; ++y)
                std::memcpy(static_cast<uint8_t*>(up.picture->pixels) + size_t(y) * size_t(up.picture->pitch),
                            upload.data() + size_t(y) * size_t(w + pad) * 4, size_t(w) * 4);
        }
    }
}

bool SdlRenderer::decodeImage(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h) {
    SDL_Surface* image = IMG_Load(path.c_str());
    SDL_Surface* converted = image ? SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (image) SDL_FreeSurface(image);
    if (!converted) {
        log("renderer: cannot decode '%s': %s", path.c_str(), IMG_GetError());
        return false;
    }
    w = converted->w;
    h = converted->h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    const auto* src = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < h; ++y)
        std::copy_n(src + size_t(y) * size_t(converted->pitch), size_t(w) * 4, rgba.data() + size_t(y) * size_t(w) * 4);
    SDL_FreeSurface(converted);
    return true;
}

std::vector<uint8_t> SdlRenderer::paddedPixels(const std::vector<uint8_t>* pixels, int w, int h, int pad) {
    size_t outW = size_t(w + pad), outH = size_t(h + pad);
    std::vector<uint8_t> out(outW * outH * 4, 0);
    if (!pixels) return out;  // a fresh target starts transparent
    for (size_t y = 0; y < outH; ++y) {
        const uint8_t* row = pixels->data() + std::min(y, size_t(h) - 1) * size_t(w) * 4;
        uint8_t* dst = out.data() + y * outW * 4;
        std::copy_n(row, size_t(w) * 4, dst);
        for (size_t x = size_t(w); x < outW; ++x) std::copy_n(row + size_t(w - 1) * 4, 4, dst + x * 4);
    }
    return out;
}

// --- read-back --------------------------------------------------------------------------

Color4B SdlRenderer::readPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color4B(0, 0, 0, 0);
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    Uint32 value = 0;
    std::memcpy(&value, row + size_t(x) * 4, 4);
    Color4B c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

Color4B SdlRenderer::readCanvasPixel(const Vec2& canvasPoint) const {
    Vec2 p = mapping_.toOutput(canvasPoint);
    return readPixel(int(std::floor(p.x)), int(std::floor(p.y)));
}

bool SdlRenderer::savePng(const std::string& path) const {
    if (!surface_) {
        log("renderer: only an offscreen renderer saves PNG files");
        return false;
    }
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        log("renderer: cannot write '%s': %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eng

/*
 * Turns a stencil node tree into rectangles that cover its opaque parts without overlapping.
 * gather walks the visible nodes and collects world rectangles: runs of opaque texels for upright
 * sprites, the content box for other nodes and for sprites whose runs cannot be had. sweep then
 * cuts the collected rectangles into horizontal slabs and joins what it can, which serves both the
 * covered area and its complement within an outer rectangle. Pixels decoded from files stay in a
 * cache shared by all calls until purgeCache empties it.
 */
#include "engine/render/StencilMask.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {

// Four bytes per texel with alpha last, rows packed without padding and the top row first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

std::map<std::string, std::shared_ptr<Pixels>>& fileCache() {
    // Keyed by texture path. A null entry marks a file that could not be decoded, so it is not
    // read again on every call.
    static std::map<std::string, std::shared_ptr<Pixels>> cache;
    return cache;
}

// The texture's pixels: held in memory, or decoded once from its file.
const Pixels* pixelsOf(const Texture2D* texture, Pixels& scratch) {
    if (texture->hasPixels()) {
        scratch.width = texture->getPixelsWide();
        scratch.height = texture->getPixelsHigh();
        // Pixels in memory are copied into the caller's scratch, so the returned pointer is good
        // only as long as that object lives. For a file it points into the cache and lasts until a
        // purge.
        scratch.rgba = texture->getPixels();
        return &scratch;
    }
    const std::string& path = texture->getPath();
    if (path.empty()) return nullptr;
    auto& cache = fileCache();
    auto it = cache.find(path);
    if (it == cache.end()) {
        auto decoded = std::make_shared<Pixels>();
        std::vector<unsigned char> data = FileUtils::getInstance()->getDataFromFile(path);
        std::string bytes(data.begin(), data.end());
        if (!decodeImageBytes(bytes, Texture2D::kMaxSide, decoded->width, decoded->height, decoded->rgba)) decoded.reset();
        it = cache.emplace(path, decoded).first;
    }
    return it->second.get();
}

bool hasArea(const Rect& r) { return r.size.width > 0 && r.size.height > 0; }

Rect worldRect(const AffineTransform& t, float x0, float y0, float x1, float y1) {
    // Two opposite corners are enough because callers rule out turning and skewing. The minimum
    // and the absolute width take care of mirroring: with an x scale of -2 and no shift, 1 to 4
    // becomes -2 to -8, stored as x -8 and width 6.
    Vec2 a = t.apply({x0, y0}), b = t.apply({x1, y1});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// The opaque runs of an upright sprite, in its own space; false when they cannot be had.
bool spriteRuns(const Sprite* sprite, const AffineTransform& world, float threshold, std::vector<Rect>& out) {
    const Texture2D* texture = sprite->getTexture();
    // Texel rows map to upright rectangles only without rotation or skew. Every false return comes
    // before anything is added to `out`, so the caller can fall back to the content box without
    // mixing the two.
    if (!texture || sprite->isTextureRectRotated() || world.b != 0 || world.c != 0) return false;
    Pixels scratch;
    const Pixels* pixels = pixelsOf(texture, scratch);
    if (!pixels) return false;
    const Rect& rect = sprite->getTextureRect();
    const int rx = int(std::lround(rect.origin.x)), ry = int(std::lround(rect.origin.y));
    const int rw = int(std::lround(rect.size.width)), rh = int(std::lround(rect.size.height));
    // Keeps the row reads below inside the pixel buffer.
    if (rw <= 0 || rh <= 0 || rx < 0 || ry < 0 || rx + rw > pixels->width || ry + rh > pixels->height) return false;
    const float x0 = sprite->getOffsetPosition().x, y1 = sprite->getOffsetPosition().y + float(rh);
    // The product is truncated and alpha must exceed it: a threshold of 0.5 gives 127, so 128 is
    // the lowest alpha that counts; 0 admits everything from alpha 1.
    const int limit = int(std::clamp(threshold, 0.0f, 1.0f) * 255.0f);
    const int bands = std::min(rh, StencilMask::kMaxBands);
    for (int band = 0; band < bands; ++band) {
        // Each band starts where the one before ended, so there are no gaps even when the height
        // does not divide evenly: 10 rows in 4 bands give edges 0, 2, 5, 7, 10. There are never
        // more bands than rows, so each has at least one, and its middle row stands for all of it.
        const int top = band * rh / bands, bottom = (band + 1) * rh / bands;
        const int row = (top + bottom) / 2;
        const uint8_t* line = pixels->rgba.data() + (size_t(ry + row) * size_t(pixels->width) + size_t(rx)) * 4;
        for (int x = 0; x < rw;) {
            if (line[size_t(x) * 4 + 3] <= limit) {
                ++x;
                continue;
            }
            int end = x;
            while (end < rw && line[size_t(end) * 4 + 3] > limit) ++end;
            float lx0 = float(x), lx1 = float(end), ly0 = float(top), ly1 = float(bottom);
            if (sprite->isFlippedX()) {
                // The mirrored left edge comes from the old right edge and is worked out before
                // lx1 is overwritten. In a width of 10, the run 2 to 5 becomes 5 to 8.
                const float left = float(rw) - lx1;
                lx1 = float(rw) - lx0;
                lx0 = left;
            }
            float fy0 = y1 - ly1, fy1 = y1 - ly0;  // texel rows run down, the node's y up
            if (sprite->isFlippedY()) {
                // Flipped, the rows count upwards from the picture's bottom edge instead of down
                // from its top.
                fy0 = sprite->getOffsetPosition().y + ly0;
                fy1 = sprite->getOffsetPosition().y + ly1;
            }
            out.push_back(worldRect(world, x0 + lx0, fy0, x0 + lx1, fy1));
            x = end;
        }
    }
    // True even when no run was found: a fully transparent sprite covers nothing, not its box.
    return true;
}

void gather(const Node* node, const AffineTransform& parentWorld, float threshold, std::vector<Rect>& out) {
    // An invisible node hides its whole subtree.
    if (!node->isVisible()) return;
    AffineTransform world = parentWorld * node->getNodeToParentTransform();
    const Size& size = node->getContentSize();
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    // A node without size adds nothing itself, but its children are still visited.
    if (!(sprite && spriteRuns(sprite, world, threshold, out)) && size.width > 0 && size.height > 0) {
        out.push_back(world.applyToRect(Rect(Vec2::ZERO, size)));
    }
    for (const Node* child : node->getChildren()) gather(child, world, threshold, out);
}

// Sorted, merged x intervals of the rectangles that span the slab [y0, y1].
std::vector<std::pair<float, float>> spans(const std::vector<Rect>& rects, float y0, float y1) {
    // sweep cuts at every top and bottom, so a rectangle spans a slab fully or misses it. The cuts
    // come from the same getMinY and getMaxY values, which makes the exact comparison reliable.
    std::vector<std::pair<float, float>> xs;
    for (const Rect& r : rects)
        if (r.getMinY() <= y0 && r.getMaxY() >= y1) xs.emplace_back(r.getMinX(), r.getMaxX());
    std::sort(xs.begin(), xs.end());
    std::vector<std::pair<float, float>> merged;
    for (const auto& s : xs) {
        // Sorting by left edge lets one pass merge everything. Touching intervals join too: 0-4,
        // 4-6 and 8-9 become 0-6 and 8-9.
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

// Cuts the plane into slabs at every rectangle's top and bottom and keeps, per slab, what
// `pick` makes of the covered intervals; equal neighbours are joined again.
template <typename Pick>
std::vector<Rect> sweep(const std::vector<Rect>& rects, std::vector<float> ys, Pick pick) {
    for (const Rect& r : rects) {
        ys.push_back(r.getMinY());
        ys.push_back(r.getMaxY());
    }
    std::sort(ys.begin(), ys.end());
    // Repeated edges would produce slabs of no height.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<Rect> out;
    std::vector<std::pair<float, float>> previous;
    std::vector<size_t> previousAt;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        std::vector<std::pair<float, float>> now = pick(spans(rects, ys[i], ys[i + 1]));
        if (now == previous && !previousAt.empty()) {
            // The same intervals as in the slab above or below it in the order mean the earlier
            // rectangles just grow. Rectangles 4 wide at y 0 to 2 and 2 to 5 come out as one, 5
            // high.
            for (size_t at : previousAt) out[at].size.height = ys[i + 1] - out[at].origin.y;
            continue;
        }
        previous = now;
        previousAt.clear();
        for (const auto& s : now) {
            if (s.second <= s.first) continue;
            previousAt.push_back(out.size());
            out.emplace_back(s.first, ys[i], s.second - s.first, ys[i + 1] - ys[i]);
        }
    }
    return out;
}

}  // namespace

std::vector<Rect> StencilMask::coverage(const Node* stencil, const AffineTransform& world, float threshold) {
    std::vector<Rect> rects;
    // `world` is the space of the stencil's parent, since gather applies the stencil's own
    // transform on top. A null stencil covers nothing.
    if (stencil) gather(stencil, world, threshold, rects);
    return disjoint(rects);
}

std::vector<Rect> StencilMask::disjoint(const std::vector<Rect>& rects) {
    std::vector<Rect> kept;
    for (const Rect& r : rects)
        if (hasArea(r)) kept.push_back(r);
    return sweep(kept, {}, [](std::vector<std::pair<float, float>> covered) { return covered; });
}

std::vector<Rect> StencilMask::complement(const std::vector<Rect>& rects, const Rect& outer) {
    std::vector<Rect> inside;
    for (const Rect& r : rects) {
        Rect cut = r.intersection(outer);
        if (hasArea(cut)) inside.push_back(cut);
    }
    const float x0 = outer.getMinX(), x1 = outer.getMaxX();
    // The outer edges are passed in as extra cuts, so slabs that no rectangle touches are visited
    // too; with no rectangles at all the result is the whole of `outer`.
    return sweep(inside, {outer.getMinY(), outer.getMaxY()}, [x0, x1](std::vector<std::pair<float, float>> covered) {
        std::vector<std::pair<float, float>> gaps;
        // `from` is the end of what is covered so far. For an outer range 0 to 10 with 2-4 and
        // 6-10 covered, the gaps are 0-2 and 4-6, and none follows because `from` has reached 10.
        float from = x0;
        for (const auto& s : covered) {
            if (s.first > from) gaps.emplace_back(from, s.first);
            from = std::max(from, s.second);
        }
        if (from < x1) gaps.emplace_back(from, x1);
        return gaps;
    });
}

// Also forgets failed decodes, so those files are tried again at the next use.
void StencilMask::purgeCache() { fileCache().clear(); }

}  // namespace eng

/*
 * Draws a string as a row of equal cells cut from one image. The cell size and byte count alone
 * give the content size, which setCharMap() and setString() refresh, so the label has its size
 * even without a texture. draw() works out each byte's cell anew and sends all the quads to the
 * renderer in one batch.
 */
#include "engine/render/LabelAtlas.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace eng {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    return makeRef<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startChar);
}

LabelAtlas* LabelAtlas::create() { return makeRef<LabelAtlas>(); }

bool LabelAtlas::init() { return Node::init(); }

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startChar) {
    if (!Node::init()) return false;
    text_ = text;
    setCharMap(charMapFile, itemWidth, itemHeight, startChar);
    return true;
}

void LabelAtlas::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar) {
    // A bad size is logged and then clamped to 0 below, which keeps draw() from dividing by it.
    if (itemWidth <= 0 || itemHeight <= 0) log("label atlas: bad cell size %d x %d for '%s'", itemWidth, itemHeight, charMapFile.c_str());
    itemWidth_ = std::max(itemWidth, 0);
    itemHeight_ = std::max(itemHeight, 0);
    startChar_ = startChar;
    // The image is fetched again only for another file or when there is no texture, so a failed
    // load gets a new try on the next call.
    if (charMapFile != charMapFile_ || !texture_) {
        charMapFile_ = charMapFile;
        texture_ = charMapFile.empty() ? nullptr : TextureCache::getInstance()->addImage(charMapFile);
    }
    updateSize();
}

void LabelAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateSize();
}

void LabelAtlas::updateSize() {
    // Counts bytes, not code points: a character of two UTF-8 bytes takes two cells.
    setContentSize(Size(float(itemWidth_) * float(text_.size()), text_.empty() ? 0.0f : float(itemHeight_)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& t) {
    if (!texture_ || text_.empty() || displayedOpacity_ == 0 || itemWidth_ <= 0 || itemHeight_ <= 0) return;
    int tw = texture_->getPixelsWide(), th = texture_->getPixelsHigh();
    // At least one column, since a cell wider than the image would give 0 and the divisions by it
    // below would fail.
    int columns = std::max(1, tw / itemWidth_);
    int rows = th / itemHeight_;
    Color4B color(displayedColor_, displayedOpacity_);
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    float h = float(itemHeight_);
    // Indices are 16 bits wide, so one batch stops at 16383 quads (65532 vertices); later
    // characters are not drawn.
    for (size_t i = 0; i < text_.size() && vertices.size() + 4 < 65536; ++i) {
        // The cast keeps bytes above 127 from turning negative. With 16 x 16 cells in a 160 x 32
        // image and '0' as the first cell, 'A' gives 65 - 48 = 17: column 7, row 1, so u0 is 0.7
        // and v0 is 0.5.
        int index = int(static_cast<unsigned char>(text_[i])) - startChar_;
        if (index < 0 || index / columns >= rows) continue;  // no cell: leave a gap
        float u0 = float((index % columns) * itemWidth_) / float(tw);
        float v0 = float((index / columns) * itemHeight_) / float(th);
        float u1 = u0 + float(itemWidth_) / float(tw), v1 = v0 + h / float(th);
        // Placed by i and not by quads made so far, so a character without a cell still takes up
        // its width.
        float x0 = float(i) * float(itemWidth_), x1 = x0 + float(itemWidth_);
        Vec2 p[4] = {t.apply({x0, 0}), t.apply({x1, 0}), t.apply({x0, h}), t.apply({x1, h})};
        const float uv[4][2] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
        auto base = uint16_t(vertices.size());
        for (int k = 0; k < 4; ++k) vertices.push_back(Vertex{p[k].x, p[k].y, color, uv[k][0], uv[k][1]});
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(base + k));
    }
    if (!vertices.empty()) renderer.drawTriangles(texture_.get(), std::move(vertices), std::move(indices));
}

}  // namespace eng

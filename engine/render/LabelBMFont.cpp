/*
 * Lays out text from a bitmap font's glyph table and draws it with the font's page images.
 * Changing the font, text or alignment runs relayout(), which splits the text into lines, has
 * placeLine() turn each into quads in node space, then shifts the lines for alignment and sets the
 * content size. draw() only transforms those stored quads, one batch per page. The quads point at
 * glyphs of the current configuration, so they must be rebuilt whenever it changes.
 */
#include "engine/render/LabelBMFont.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

// Reads one line of code points from i and leaves i on the newline or at the end, for the caller
// to step over.
std::vector<int> decodeUtf8(const std::string& s, size_t& i) {
    std::vector<int> line;
    while (i < s.size() && s[i] != '\n') {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow, and the mask below keeps its payload bits.
        // For C3 A9, extra is 1, C3 & 1F is 3, and 3 * 64 + 29 hex (41) is 233, "é".
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        int cp = extra == 0 ? c : c & (0x3F >> extra);
        ++i;
        // Stops early at the end of the text or at a byte that is no continuation, so a sequence
        // cut short does not swallow the next character or newline.
        for (int k = 0; k < extra && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        line.push_back(cp);
    }
    return line;
}

}  // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, TextHAlignment alignment) {
    return makeRef<LabelBMFont>(text, fntFile, alignment);
}

LabelBMFont* LabelBMFont::create() { return makeRef<LabelBMFont>(); }

bool LabelBMFont::init() { return init("", "", TextHAlignment::LEFT); }

bool LabelBMFont::init(const std::string& text, const std::string& fntFile, TextHAlignment alignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text_ = text;
    alignment_ = alignment;
    if (!fntFile.empty()) setFntFile(fntFile);
    return true;
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    config_ = BMFontConfiguration::getOrLoad(fntFile);
    pages_.clear();
    // A page without a name or image still takes its slot, because glyphs refer to pages by their
    // index here.
    if (config_)
        for (const std::string& page : config_->getPageFiles())
            pages_.emplace_back(page.empty() ? nullptr : TextureCache::getInstance()->addImage(page));
    relayout();
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    alignment_ = alignment;
    relayout();
}

void LabelBMFont::placeLine(const std::vector<int>& codepoints, float top, std::vector<Placed>& out, float& width) {
    float pen = 0, right = 0;
    int previous = -1;
    for (int cp : codepoints) {
        const BMFontConfiguration::Glyph* g = config_->getGlyph(cp);
        // A character the font lacks takes no room and leaves `previous` as it was, so kerning
        // joins its neighbours.
        if (!g) continue;
        if (previous >= 0) pen += float(config_->getKerning(previous, cp));
        float x = pen + float(g->xOffset);
        // The glyph's offset runs down from the line's top while node y runs up: top 40, offset 5
        // and height 20 put its bottom at 15.
        float y = top - float(g->yOffset) - g->rect.size.height;
        // Blank glyphs such as a space get no quad but still move the pen.
        if (g->rect.size.width > 0 && g->rect.size.height > 0) out.push_back({Rect(x, y, g->rect.size.width, g->rect.size.height), g});
        pen += float(g->xAdvance);
        // A glyph may stick out past its advance: with offset 1, width 12 and advance 10 from pen
        // 0, the line is 13 wide, not 10.
        right = std::max(right, std::max(pen, x + g->rect.size.width));
        previous = cp;
    }
    width = right;
}

void LabelBMFont::relayout() {
    // Goes first, because after a font change the old entries point into the former configuration.
    placed_.clear();
    if (!config_ || text_.empty()) {
        setContentSize(Size::ZERO);
        return;
    }
    std::vector<std::vector<int>> lines;
    // The loop's own ++i steps over the newline, and <= lets a final newline add an empty last
    // line: "a\n" makes two lines.
    for (size_t i = 0; i <= text_.size(); ++i) lines.push_back(decodeUtf8(text_, i));
    float lineHeight = float(config_->getLineHeight());
    float height = lineHeight * float(lines.size());
    std::vector<std::pair<size_t, float>> spans;  // first placed glyph, line width
    float width = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        size_t first = placed_.size();
        float w = 0;
        placeLine(lines[l], height - lineHeight * float(l), placed_, w);
        spans.push_back({first, w});
        width = std::max(width, w);
    }
    // A second pass, as the widest line is known only once all are placed. Beside a line of 100,
    // one of 60 moves by 20 when centred and by 40 when right-aligned.
    for (size_t l = 0; l < spans.size(); ++l) {
        float shift = alignment_ == TextHAlignment::LEFT ? 0 : (width - spans[l].second) * (alignment_ == TextHAlignment::CENTER ? 0.5f : 1.0f);
        // A line's glyphs end where the next line's begin; for an empty line both are equal and
        // nothing moves.
        size_t end = l + 1 < spans.size() ? spans[l + 1].first : placed_.size();
        for (size_t k = spans[l].first; k < end; ++k) placed_[k].quad.origin.x += shift;
    }
    setContentSize(Size(width, height));
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& t) {
    if (placed_.empty() || displayedOpacity_ == 0) return;
    Color4B color(displayedColor_, displayedOpacity_);
    for (size_t page = 0; page < pages_.size(); ++page) {
        Texture2D* texture = pages_[page].get();
        if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) continue;
        float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        for (const Placed& p : placed_) {
            // Past 16383 quads on one page the rest are left out, as the indices have 16 bits.
            if (size_t(p.glyph->page) != page || vertices.size() + 4 >= 65536) continue;
            const Rect& r = p.glyph->rect;
            float u0 = r.getMinX() / tw, u1 = r.getMaxX() / tw, v0 = r.getMinY() / th, v1 = r.getMaxY() / th;
            const Rect& q = p.quad;
            Vec2 c[4] = {t.apply({q.getMinX(), q.getMinY()}), t.apply({q.getMaxX(), q.getMinY()}),
                         t.apply({q.getMinX(), q.getMaxY()}), t.apply({q.getMaxX(), q.getMaxY()})};
            const float uv[4][2] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
            auto base = uint16_t(vertices.size());
            for (int k = 0; k < 4; ++k) vertices.push_back(Vertex{c[k].x, c[k].y, color, uv[k][0], uv[k][1]});
            for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(base + k));
        }
        if (!vertices.empty()) renderer.drawTriangles(texture, std::move(vertices), std::move(indices));
    }
}

}  // namespace eng

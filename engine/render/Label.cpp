/*
 * Keeps a text's measured layout apart from its painted picture. Setters that change the text,
 * font, size, box or outline go through relayout(), which measures at once and sets the content
 * size; those that change only colour, shadow or alignment just mark the picture out of date.
 * draw() calls updateTexture(), which paints at most once per change from the stored layout, then
 * places the picture so that its content box falls on the node's box.
 */
#include "engine/render/Label.h"

#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

namespace eng {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return makeRef<Label>(text, fontFile, fontSize, dimensions, hAlign, vAlign);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return makeRef<Label>(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

Label* Label::create() { return makeRef<Label>(); }

bool Label::init() { return init("", "Arial", 12, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP); }

bool Label::init(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                 TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text_ = text;
    fontName_ = font;
    // The file, size and dimensions must be set before relayout() below, which measures with them.
    fontFile_ = FontCache::getInstance()->resolveFontFile(font);
    fontSize_ = fontSize > 0 ? fontSize : 12;
    dimensions_ = dimensions;
    style_.hAlign = hAlign;
    style_.vAlign = vAlign;
    relayout();
    return true;
}

// The font is asked of the cache on each use and no pointer is kept. Sizes are rounded to whole
// points, so 12.4 and 12 share one font.
TTF_Font* Label::font() const {
    return FontCache::getInstance()->getFont(fontFile_, int(std::lround(fontSize_)));
}

void Label::relayout() {
    // A width of 0 stands for no wrapping; a set width both wraps the text and becomes the box's
    // width.
    int maxWidth = dimensions_.width > 0 ? int(std::lround(dimensions_.width)) : 0;
    layout_ = TextLayout::measure(font(), text_, maxWidth, outline_);
    // An empty text counts as no lines, whatever the layout holds for it.
    lineCount_ = text_.empty() ? 0 : int(layout_.lines.size());
    float w = dimensions_.width > 0 ? dimensions_.width : float(layout_.width);
    float h = dimensions_.height > 0 ? dimensions_.height : float(layout_.height);
    setContentSize(Size(w, h));
    textureDirty_ = true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontName(const std::string& name) {
    if (name == fontName_) return;
    fontName_ = name;
    fontFile_ = FontCache::getInstance()->resolveFontFile(name);
    relayout();
}

void Label::setFontSize(float size) {
    // A size of zero or less is ignored here and the old one stays, while init() replaces it with
    // 12.
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Negative values become 0, which relayout() reads as "use the measured size".
    dimensions_ = Size(std::max(width, 0.0f), std::max(height, 0.0f));
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, style_.vAlign); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    style_.hAlign = h;
    style_.vAlign = v;
    // Measuring takes no alignment, so the layout stays and only the picture is painted again.
    textureDirty_ = true;
}

void Label::setTextColor(const Color4B& color) {
    style_.color = color;
    textureDirty_ = true;
}

void Label::enableOutline(const Color4B& color, int size) {
    style_.outlineColor = color;
    outline_ = std::max(size, 0);
    // The outline size is an input of the measuring, so the content size may change with it.
    relayout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    (void)blur;  // a hard shadow is all the game needs
    style_.shadow = true;
    style_.shadowColor = color;
    style_.shadowOffset = offset;
    textureDirty_ = true;
}

void Label::disableEffect() {
    style_.shadow = false;
    if (outline_ != 0) {
        outline_ = 0;
        relayout();
    }
    textureDirty_ = true;
}

size_t Label::getStringLength() const {
    size_t count = 0;
    for (unsigned char c : text_)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

Texture2D* Label::updateTexture() {
    if (!textureDirty_) return texture_.get();
    // Cleared before the checks below, so a label without a font or text is not tried again on
    // every draw, only after the next change.
    textureDirty_ = false;
    TTF_Font* f = font();
    int w = int(std::lround(contentSize_.width)), h = int(std::lround(contentSize_.height));
    if (!f || text_.empty() || w <= 0 || h <= 0) {
        texture_.reset();
        return nullptr;
    }
    TextRasterizer::Picture picture = TextRasterizer::render(f, layout_, style_, w, h);
    pictureLeft_ = picture.boxLeft;
    pictureTop_ = picture.boxTop;
    if (texture_) {
        texture_->updatePixels(picture.width, picture.height, std::move(picture.rgba));
    } else {
        texture_ = Texture2D::createWithPixels(picture.width, picture.height, std::move(picture.rgba));
    }
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& t) {
    // Tested before updateTexture(), so an invisible label is not painted until it shows.
    if (displayedOpacity_ == 0) return;
    Texture2D* texture = updateTexture();
    if (!texture) return;
    float w = float(texture->getPixelsWide()), h = float(texture->getPixelsHigh());
    // The picture may reach beyond the content box. With a 100 x 20 box lying 2 pixels in from the
    // left and top of a 104 x 24 picture, it spans x from -2 to 102 and y from -2 to 22.
    float left = -float(pictureLeft_);
    float top = contentSize_.height + float(pictureTop_);
    Vec2 p[4] = {t.apply({left, top - h}), t.apply({left + w, top - h}), t.apply({left, top}), t.apply({left + w, top})};
    // Node y grows upwards but picture rows run from the top, so the bottom corners take v = 1.
    const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    Color4B color(displayedColor_, displayedOpacity_);
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex{p[i].x, p[i].y, color, uv[i][0], uv[i][1]};
    renderer.drawQuad(texture, v);
}

}  // namespace eng

#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

namespace eng {

// TrueType text. Its content size is the text's true size from the font (or the dimensions
// when set: a width wraps the text, a height fixes the box), measured at once on every change
// in every backend, so callers can fit text to a box. The picture is painted only when the
// label is drawn by a backend that draws pixels. Anchored at its centre.
class Label : public Node {
public:
    // A font file among the assets ("text.ttf"); a missing one falls back to the shipped font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    // A system font name ("Arial"): "fonts/<name>.ttf" of the assets, else the shipped font.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    static Label* create();

    bool init() override;
    bool init(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
              TextHAlignment hAlign, TextVAlignment vAlign);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // A font file name (ending in .ttf/.otf) or a system font name.
    void setFontName(const std::string& fontNameOrFile);
    const std::string& getFontName() const { return fontName_; }
    void setSystemFontName(const std::string& name) { setFontName(name); }
    void setTTFFontFile(const std::string& file) { setFontName(file); }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, style_.vAlign); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(style_.hAlign, v); }
    TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
    TextVAlignment getVerticalAlignment() const { return style_.vAlign; }

    // The colour painted into the glyphs; the node colour tints on top of it.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return style_.color; }
    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    void disableEffect();
    int getOutlineSize() const { return outline_; }

    size_t getStringLength() const;
    int getStringNumLines() const { return lineCount_; }

    // Paints the picture now if it is out of date (drawing does this by itself).
    Texture2D* updateTexture();

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    void relayout();
    TTF_Font* font() const;

    std::string text_;
    std::string fontName_;
    std::string fontFile_;
    float fontSize_ = 12;
    Size dimensions_;
    TextStyle style_;
    int outline_ = 0;
    int lineCount_ = 0;
    TextLayout layout_;
    RefPtr<Texture2D> texture_;
    bool textureDirty_ = true;
    int pictureLeft_ = 0, pictureTop_ = 0;  // the content box inside the picture
};

}  // namespace eng

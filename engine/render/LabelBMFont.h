#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/Texture2D.h"

namespace eng {

// Text drawn with a bitmap font (.fnt). Size: the widest line by the glyphs' advances, and the
// font's line height per line; read from the .fnt file and the page image headers only.
// A missing font logs; the label then measures nothing and draws nothing. Anchored at its
// centre.
class LabelBMFont : public Node {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                               TextHAlignment alignment = TextHAlignment::LEFT);
    static LabelBMFont* create();

    bool init() override;
    bool init(const std::string& text, const std::string& fntFile, TextHAlignment alignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    void setAlignment(TextHAlignment alignment);

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    struct Placed {
        Rect quad;  // node space
        const BMFontConfiguration::Glyph* glyph;
    };
    void relayout();
    void placeLine(const std::vector<int>& codepoints, float top, std::vector<Placed>& out, float& width);

    std::string text_;
    std::string fntFile_;
    RefPtr<BMFontConfiguration> config_;
    std::vector<RefPtr<Texture2D>> pages_;
    TextHAlignment alignment_ = TextHAlignment::LEFT;
    std::vector<Placed> placed_;
};

}  // namespace eng

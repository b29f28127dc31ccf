#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

namespace eng {

// Text drawn from a character map: an image cut into cells of itemWidth x itemHeight, row by
// row from the top-left, the first cell holding `startChar` and the next cells the following
// character codes. Each character of the string takes one cell width. The size comes from
// the cells and the image header alone. A missing image logs; the label then keeps its size
// and draws nothing. Anchored at its bottom-left corner.
class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startChar);
    static LabelAtlas* create();

    bool init() override;
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
              int startChar);

    void setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }
    Texture2D* getTexture() const { return texture_.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    void updateSize();

    std::string text_;
    std::string charMapFile_;
    RefPtr<Texture2D> texture_;
    int itemWidth_ = 0, itemHeight_ = 0;
    int startChar_ = '0';
};

}  // namespace eng

/*
 * Builds and updates a widget whose glyphs come from a LabelAtlas child, and remeasures the widget
 * after each change of text or character map.
 */
#include "engine/ui/TextAtlas.h"

namespace eng {

TextAtlas* TextAtlas::create() { return makeRef<TextAtlas>(); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap) {
    return makeRef<TextAtlas>(text, charMapFile, itemWidth, itemHeight, startCharMap);
}

bool TextAtlas::init() {
    label_ = LabelAtlas::create();
    if (!label_ || !Widget::init()) return false;
    ignoreSize_ = true;
    addRenderer(label_.get());
    return true;
}

bool TextAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap) {
    if (!init()) return false;
    setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startCharMap) {
    // Only the first byte counts, and an empty string means the map starts at '0'. The unsigned
    // cast keeps bytes above 127 positive where char is signed: 0xE9 gives 233, not -23.
    int start = startCharMap.empty() ? '0' : static_cast<unsigned char>(startCharMap[0]);
    label_->setCharMap(charMapFile, itemWidth, itemHeight, start);
    label_->setString(text);
    // Measured once, after both map and text are in place, since either can change the label's
    // size.
    updateSizeFromRenderer();
}

void TextAtlas::setString(const std::string& text) {
    label_->setString(text);
    updateSizeFromRenderer();
}

void TextAtlas::onSizeChanged() { fitRenderer(label_.get(), label_ ? label_->getContentSize() : Size::ZERO); }

}  // namespace eng

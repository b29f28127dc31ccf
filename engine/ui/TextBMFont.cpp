/*
 * Drives a LabelBMFont child and remeasures the widget whenever the font file or the text is set.
 */
#include "engine/ui/TextBMFont.h"

namespace eng {

TextBMFont* TextBMFont::create() { return makeRef<TextBMFont>(); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    return makeRef<TextBMFont>(text, fntFile);
}

bool TextBMFont::init() {
    label_ = LabelBMFont::create();
    if (!label_ || !Widget::init()) return false;
    ignoreSize_ = true;
    addRenderer(label_.get());
    return true;
}

bool TextBMFont::init(const std::string& text, const std::string& fntFile) {
    if (!init()) return false;
    // Goes to the label directly, not through the widget's setString: setFntFile ends by
    // measuring, so one size update covers both text and font.
    label_->setString(text);
    setFntFile(fntFile);
    return true;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    label_->setFntFile(fntFile);
    updateSizeFromRenderer();
}

void TextBMFont::setString(const std::string& text) {
    label_->setString(text);
    updateSizeFromRenderer();
}

void TextBMFont::onSizeChanged() { fitRenderer(label_.get(), label_ ? label_->getContentSize() : Size::ZERO); }

}  // namespace eng

#include "engine/ui/Text.h"

namespace eng {

Text* Text::create() { return makeRef<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    return makeRef<Text>(text, fontName, fontSize);
}

bool Text::init() { return init("", "Arial", 20); }

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    label_ = Label::createWithSystemFont(text, fontName, fontSize);
    if (!label_ || !Widget::init()) return false;
    ignoreSize_ = true;
    addRenderer(label_.get());
    labelChanged();
    return true;
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    labelChanged();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    labelChanged();
}

void Text::setFontName(const std::string& name) {
    label_->setFontName(name);
    labelChanged();
}

void Text::setTextAreaSize(const Size& size) {
    label_->setDimensions(size.width, size.height);
    labelChanged();
}

void Text::enableOutline(const Color4B& color, int size) {
    label_->enableOutline(color, size);
    labelChanged();
}

void Text::enableShadow(const Color4B& color, const Size& offset, int blur) { label_->enableShadow(color, offset, blur); }

void Text::disableEffect() {
    label_->disableEffect();
    labelChanged();
}

void Text::onSizeChanged() {
    if (!label_) return;
    // A text kept at a size of its own wraps inside it rather than being stretched.
    if (!ignoreSize_ && label_->getDimensions() != contentSize_) label_->setDimensions(contentSize_.width, contentSize_.height);
    label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

}  // namespace eng

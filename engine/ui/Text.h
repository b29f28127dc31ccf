#pragma once
#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace eng {

// A text widget over a TrueType label. The font is a font file ("text.ttf") or a system font
// name ("Arial"). Its content size is the label's true size, so callers can scale it to a box;
// with a text area set, the text wraps in that area and the area is the size.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    size_t getStringLength() const { return label_->getStringLength(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->getFontSize(); }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return label_->getFontName(); }
    void setTextColor(const Color4B& color) { label_->setTextColor(color); }
    const Color4B& getTextColor() const { return label_->getTextColor(); }
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return label_->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }
    void setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }
    TextHAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }
    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    void disableEffect();

    Size getVirtualRendererSize() const override { return label_ ? label_->getContentSize() : Size::ZERO; }
    Node* getVirtualRenderer() override { return label_.get(); }
    Label* getLabel() const { return label_.get(); }

protected:
    void onSizeChanged() override;

private:
    void labelChanged() { updateSizeFromRenderer(); }

    RefPtr<Label> label_;
};

}  // namespace eng

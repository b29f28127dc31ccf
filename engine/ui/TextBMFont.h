/*
 * Wraps a LabelBMFont as a widget, with the text kept only in the label and the label's content
 * size used as the natural size.
 */
#pragma once
#include <string>

#include "engine/render/LabelBMFont.h"
#include "engine/ui/Widget.h"

namespace eng {

// A text widget drawn with a bitmap font (.fnt).
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fntFile);

    void setFntFile(const std::string& fntFile);
    void setString(const std::string& text);
    // Dereferences the label, so it is valid only after a successful init; the size getter below
    // returns zero without one.
    const std::string& getString() const { return label_->getString(); }

    Size getVirtualRendererSize() const override { return label_ ? label_->getContentSize() : Size::ZERO; }
    Node* getVirtualRenderer() override { return label_.get(); }
    LabelBMFont* getLabel() const { return label_.get(); }

protected:
    void onSizeChanged() override;

private:
    RefPtr<LabelBMFont> label_;
};

}  // namespace eng

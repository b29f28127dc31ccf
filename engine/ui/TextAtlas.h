/*
 * Wraps a LabelAtlas as a widget: text goes straight to the label, and the label's content size is
 * the widget's natural size.
 */
#pragma once
#include <string>

#include "engine/render/LabelAtlas.h"
#include "engine/ui/Widget.h"

namespace eng {

// A number label widget drawn from a character-map image (see LabelAtlas).
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap);
    bool init() override;
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
              const std::string& startCharMap);

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& text);
    // Reads through the label, so init must have succeeded first; the size getter below returns
    // zero when there is no label.
    const std::string& getString() const { return label_->getString(); }
    // Counts bytes, not characters: a two-byte UTF-8 letter adds 2.
    size_t getStringLength() const { return label_->getString().size(); }

    Size getVirtualRendererSize() const override { return label_ ? label_->getContentSize() : Size::ZERO; }
    Node* getVirtualRenderer() override { return label_.get(); }
    // Text set directly on this pointer skips the size update that setString does.
    LabelAtlas* getLabel() const { return label_.get(); }

protected:
    void onSizeChanged() override;

private:
    RefPtr<LabelAtlas> label_;
};

}  // namespace eng

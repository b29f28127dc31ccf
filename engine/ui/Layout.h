#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng {

// A panel: a rectangle that holds other nodes, with an optional background colour (solid or a
// top-to-bottom gradient, with its own opacity) or background image, and optional clipping of
// everything it holds to its rectangle. Children keep the positions they are given. Anchored at
// its bottom-left corner; not touchable unless asked.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color);
    void setBackGroundColor(const Color3B& top, const Color3B& bottom);
    const Color3B& getBackGroundColor() const { return color_; }
    void setBackGroundColorOpacity(uint8_t opacity) { colorOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return colorOpacity_; }
    // Stretched over the panel.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const override { return clipping_; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    void onSizeChanged() override;
    void drawBackgroundColor(Renderer& renderer, const AffineTransform& transform) const;

private:
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B color_ = Color3B::WHITE, gradientTop_ = Color3B::WHITE, gradientBottom_ = Color3B::WHITE;
    uint8_t colorOpacity_ = 255;
    RefPtr<Sprite> backgroundImage_;
    bool clipping_ = false;
};

}  // namespace eng

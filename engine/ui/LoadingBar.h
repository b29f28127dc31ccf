#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng {

// A progress bar: its picture drawn cut to the percentage, growing from the left or from the
// right. The percentage is kept within 0..100.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& textureName, float percentage = 0);
    static LoadingBar* create(const std::string& textureName, TextureResType type, float percentage = 0);
    bool init() override;
    bool init(const std::string& textureName, TextureResType type, float percentage);

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    Size getVirtualRendererSize() const override { return bar_ ? bar_->getContentSize() : Size::ZERO; }
    Node* getVirtualRenderer() override { return bar_.get(); }

    // The quad drawn for the bar (BL, BR, TL, TR) in the given space; false when nothing shows.
    bool makeBarQuad(const AffineTransform& transform, Vertex corners[4]) const;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    void onSizeChanged() override;

private:
    RefPtr<Sprite> bar_;
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
};

}  // namespace eng

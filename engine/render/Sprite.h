#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

// A textured quad: a whole texture, a rectangle of it, or a sprite frame (rotated and trimmed
// frames included). Its content size is the frame's original size; the trimmed picture sits
// inside it where the frame's offset puts it. Tint and opacity come from the node's displayed
// colour and opacity. Anchored at its centre.
class Sprite : public Node {
public:
    static Sprite* create();
    // Creators that cannot find their picture log and return nullptr.
    static Sprite* create(const std::string& imageFile);
    static Sprite* create(const std::string& imageFile, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool init(const std::string& imageFile);
    bool init(const std::string& imageFile, const Rect& rect);
    bool init(Texture2D* texture);
    bool init(Texture2D* texture, const Rect& rect, bool rotated);
    bool init(SpriteFrame* frame);

    // --- picture ---
    void setSpriteFrame(SpriteFrame* frame);
    // Looks the name up in the sprite-frame cache; an unknown name keeps the current picture.
    void setSpriteFrame(const std::string& frameName);
    // The frame shown now (made from the texture and rectangle when none was set).
    SpriteFrame* getSpriteFrame();
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // Keeps the texture rectangle; an empty rectangle becomes the whole texture.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& imageFile);
    Texture2D* getTexture() const { return texture_.get(); }

    // Rectangle in texture pixels (origin top-left); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Bottom-left of the drawn (trimmed) picture inside the content box.
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // --- look ---
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    // The four corners as drawn (BL, BR, TL, TR) in the given space, colour and texture
    // coordinates filled in; what draw submits.
    void makeQuad(const AffineTransform& transform, Vertex corners[4]) const;

private:
    void updateOffsetPosition();

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 frameOffset_;  // the frame's own offset, before flipping
    Vec2 offsetPosition_;
    bool flippedX_ = false, flippedY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace eng

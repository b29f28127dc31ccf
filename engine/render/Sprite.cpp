/*
 * Builds sprites from textures, texture rectangles and sprite frames, and turns them into one
 * textured quad per draw. The init overloads that take a picture run the plain init first and then
 * go through setTextureRect, which resets the rectangle, the frame offset and the content size
 * together. setSpriteFrame calls it too, then puts the frame's own offset back. The position of
 * the trimmed picture is derived from these fields and the flip flags, so each setter that changes
 * one of them ends in updateOffsetPosition. At draw time makeQuad combines that position with the
 * texture rectangle.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace eng {

Sprite* Sprite::create() { return makeRef<Sprite>(); }

Sprite* Sprite::create(const std::string& imageFile) { return makeRef<Sprite>(imageFile); }

Sprite* Sprite::create(const std::string& imageFile, const Rect& rect) { return makeRef<Sprite>(imageFile, rect); }

Sprite* Sprite::createWithTexture(Texture2D* texture) { return makeRef<Sprite>(texture); }

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeRef<Sprite>(texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return makeRef<Sprite>(frame); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return frame ? createWithSpriteFrame(frame) : nullptr;  // the cache has logged the miss
}

bool Sprite::init() {
    if (!Node::init()) return false;
    // Runs after Node::init, so the centre anchor is the one that stays.
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::init(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    return texture && init(texture);
}

bool Sprite::init(const std::string& imageFile, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    return texture && init(texture, rect, false);
}

bool Sprite::init(Texture2D* texture) {
    if (!texture) return false;
    // No trimming here: the rectangle is the whole texture, and the content size becomes the same
    // size.
    return init(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::init(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("sprite: no texture");
        return false;
    }
    if (!init()) return false;
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!frame) {
        log("sprite: no sprite frame");
        return false;
    }
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

// --- picture ------------------------------------------------------------------------

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    RefPtr<SpriteFrame> keep(frame);  // setTextureRect drops frame_, which may be this frame
    // The texture is assigned directly, because setTexture would keep the old rectangle and could
    // replace an empty one by the whole texture.
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // setTextureRect has just zeroed the offset, so the frame's offset can only go in after it,
    // and the position has to be worked out a second time.
    frameOffset_ = frame->getOffset();
    updateOffsetPosition();
    frame_ = keep;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame) setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() {
    if (!frame_ && texture_) {
        // Built on demand from the current state and kept until the texture or rectangle changes.
        // It takes the unflipped offset, so the frame describes the picture and not this sprite's
        // mirroring.
        frame_ = SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, frameOffset_, contentSize_);
    }
    return frame_.get();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    if (frame == frame_.get()) return true;
    // A different frame object still counts as displayed when it shows the same region of the same
    // texture at the same offset. The original size is not compared.
    return frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == frameOffset_;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_.get()) return;
    texture_ = texture;
    // The old frame refers to the old texture; getSpriteFrame makes a new one when asked.
    frame_.reset();
    if (texture && (rect_.size.width <= 0 || rect_.size.height <= 0)) {
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    }
}

void Sprite::setTexture(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    if (texture) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    frameOffset_ = Vec2::ZERO;
    frame_.reset();
    // The content size must be set before updateOffsetPosition, which centres the rectangle in it.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

void Sprite::updateOffsetPosition() {
    // Centres the trimmed picture in the content box, then shifts it by the offset, negated on a
    // flipped axis so the margins swap sides. With content 100x80, rectangle 60x40 and offset
    // (5,-10) the position is (25,10); flipped in x it is (15,10), which leaves the 25 on the
    // right.
    Vec2 offset = frameOffset_;
    if (flippedX_) offset.x = -offset.x;
    if (flippedY_) offset.y = -offset.y;
    offsetPosition_ = Vec2((contentSize_.width - rect_.size.width) / 2 + offset.x,
                           (contentSize_.height - rect_.size.height) / 2 + offset.y);
}

// --- look ---------------------------------------------------------------------------

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    updateOffsetPosition();
}

// --- drawing ------------------------------------------------------------------------

void Sprite::makeQuad(const AffineTransform& t, Vertex corners[4]) const {
    float x0 = offsetPosition_.x, y0 = offsetPosition_.y;
    float x1 = x0 + rect_.size.width, y1 = y0 + rect_.size.height;
    Vec2 p[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x0, y1}), t.apply({x1, y1})};

    float tw = texture_ ? float(texture_->getPixelsWide()) : 1.0f;
    float th = texture_ ? float(texture_->getPixelsHigh()) : 1.0f;
    // Guards the divisions below against a texture without a size.
    if (tw <= 0) tw = 1;
    if (th <= 0) th = 1;
    // A rotated picture covers height x width texels: a 30x50 rectangle at (10,20) spans 10 to 60
    // across and 20 to 50 down.
    float spanX = rectRotated_ ? rect_.size.height : rect_.size.width;
    float spanY = rectRotated_ ? rect_.size.width : rect_.size.height;
    float left = rect_.origin.x / tw, right = (rect_.origin.x + spanX) / tw;
    float top = rect_.origin.y / th, bottom = (rect_.origin.y + spanY) / th;
    // Texture coordinates of the upright picture's corners BL, BR, TL, TR. A rotated picture
    // lies turned clockwise, so its top edge runs down the right side of its region.
    Vec2 uv[4];
    if (rectRotated_) {
        uv[0] = {left, top}; uv[1] = {left, bottom}; uv[2] = {right, top}; uv[3] = {right, bottom};
    } else {
        uv[0] = {left, bottom}; uv[1] = {right, bottom}; uv[2] = {left, top}; uv[3] = {right, top};
    }
    // Flipping swaps texture coordinates between corners and leaves the positions alone. It
    // happens after the rotated case is resolved, so both flips act on the upright picture.
    if (flippedX_) { std::swap(uv[0], uv[1]); std::swap(uv[2], uv[3]); }
    if (flippedY_) { std::swap(uv[0], uv[2]); std::swap(uv[1], uv[3]); }

    Color4B color(displayedColor_, displayedOpacity_);
    for (int i = 0; i < 4; ++i) {
        corners[i].x = p[i].x;
        corners[i].y = p[i].y;
        corners[i].color = color;
        corners[i].u = uv[i].x;
        corners[i].v = uv[i].y;
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || displayedOpacity_ == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Vertex corners[4];
    makeQuad(transform, corners);
    renderer.drawQuad(texture_.get(), corners, blend_);
}

}  // namespace eng

/*
 * Builds an ordered frame list and keeps the sum of the frames' delay units in step with it.
 * Animate divides by that sum to place each frame, so code that appends to the list must also add
 * to the total. Sprite frames, whether given directly or made from a texture or image file, go
 * through one adder that gives each a single unit.
 */
#include "engine/anim/Animation.h"

#include "engine/render/TextureCache.h"

namespace eng {

Animation* Animation::create() { return makeRef<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return makeRef<Animation>(frames, delayPerUnit, loops);
}

Animation* Animation::create(const std::vector<RefPtr<AnimationFrame>>& frames, float delayPerUnit,
                             unsigned loops) {
    return makeRef<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init() { return true; }

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    return true;
}

bool Animation::init(const std::vector<RefPtr<AnimationFrame>>& frames, float delayPerUnit, unsigned loops) {
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    for (const RefPtr<AnimationFrame>& frame : frames) {
        // Null entries are dropped here, so later loops can dereference each frame unchecked.
        if (!frame) continue;
        frames_.push_back(frame);
        totalDelayUnits_ += frame->getDelayUnits();
    }
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frames_.emplace_back(AnimationFrame::create(frame, 1));
    totalDelayUnits_ += 1;
}

void Animation::addSpriteFrameWithFile(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    if (texture) addSpriteFrameWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    // The copy has its own list but shares the frame objects; its unit total is summed afresh. The
    // restore flag is not a create argument, so it is carried over separately.
    Animation* copy = create(frames_, delayPerUnit_, loops_);
    copy->setRestoreOriginalFrame(restoreOriginalFrame_);
    return copy;
}

}  // namespace eng

/*
 * Builds one step of a frame animation, refusing a null picture or a negative delay; zero units is
 * accepted.
 */
#include "engine/anim/AnimationFrame.h"

namespace eng {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    return makeRef<AnimationFrame>(frame, delayUnits);
}

bool AnimationFrame::init(SpriteFrame* frame, float delayUnits) {
    if (!frame || delayUnits < 0) return false;
    frame_ = frame;
    delayUnits_ = delayUnits;
    return true;
}

}  // namespace eng

/*
 * Maps an action's progress from 0 to 1 onto sprite frames. Setup stores where each frame starts
 * as a fraction of one loop; starting on a target rewinds the cursor, and updates then move it
 * forward, so a frame is set once per loop. Stopping puts back the frame saved at the start, if
 * there was one.
 */
#include "engine/anim/Animate.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {
// Frame starts usually fall on whole frames of the clock, and float sums of 1/60 s land
// just short of them; a tenth of a millisecond of slack keeps the frame on its tick.
constexpr float kSlackSeconds = 1e-4f;
}  // namespace

Animate* Animate::create(Animation* animation) { return makeRef<Animate>(animation); }

unsigned Animate::loopCount() const {
    // Zero loops would make a zero-length action that shows nothing; play it once.
    return animation_->getLoops() > 0 ? animation_->getLoops() : 1;
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        log("animate: no animation");
        return false;
    }
    animation_ = animation;
    initWithDuration(animation->getDuration() * float(loopCount()));
    float loopSeconds = animation->getDuration();
    slack_ = loopSeconds > 0 ? kSlackSeconds / loopSeconds : 0.0f;
    float total = animation->getTotalDelayUnits();
    float units = 0;
    splitTimes_.clear();
    for (const RefPtr<AnimationFrame>& frame : animation->getFrames()) {
        // Delays of 1, 2 and 1 units give starts of 0, 0.25 and 0.75. If the units sum to zero,
        // all frames start at 0 and the first update runs through to the last.
        splitTimes_.push_back(total > 0 ? units / total : 0.0f);
        units += frame->getDelayUnits();
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    nextFrame_ = 0;
    executedLoops_ = 0;
    currentFrame_ = -1;
    Sprite* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite && animation_->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr;
}

void Animate::stop() {
    Sprite* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && originalFrame_) sprite->setSpriteFrame(originalFrame_.get());
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    Sprite* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    // With 2 loops, t = 0.75 gives loopTime 1.5: loop 1, half way through. At t = 1 this split
    // would begin an extra loop, so it is skipped and the current loop's remaining frames are
    // shown.
    if (t < 1.0f) {
        float loopTime = t * float(loopCount());
        unsigned loop = unsigned(loopTime + slack_);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            executedLoops_ = loop;
        }
        // The slack can round the loop up just before loopTime reaches it, leaving a small
        // negative difference.
        t = std::max(0.0f, loopTime - float(loop));
    }
    // A long step can pass several starts; each is applied in order and the last one stays.
    for (size_t i = nextFrame_; i < frames.size() && splitTimes_[i] <= t + slack_; ++i) {
        sprite->setSpriteFrame(frames[i]->getSpriteFrame());
        currentFrame_ = int(i);
        nextFrame_ = i + 1;
    }
}

Action* Animate::clone() const { return create(animation_->clone()); }

Action* Animate::reverse() const {
    const auto& frames = animation_->getFrames();
    std::vector<RefPtr<AnimationFrame>> reversed(frames.rbegin(), frames.rend());
    Animation* animation = Animation::create(reversed, animation_->getDelayPerUnit(), animation_->getLoops());
    animation->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(animation);
}

}  // namespace eng

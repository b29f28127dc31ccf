#pragma once
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Action.h"

namespace eng {

// Plays an animation on a sprite: each frame is shown when its share of the loop begins, for
// `loops` loops; the whole action lasts the animation's duration times its loops. On a
// target that is not a sprite it does nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* clone() const override;
    // The frames in the opposite order.
    Action* reverse() const override;

    Animation* getAnimation() const { return animation_.get(); }
    // Index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return currentFrame_; }

private:
    unsigned loopCount() const;

    RefPtr<Animation> animation_;
    std::vector<float> splitTimes_;  // where each frame starts, as a fraction of one loop
    size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
    int currentFrame_ = -1;
    float slack_ = 0;  // rounding allowance, as a fraction of one loop
    RefPtr<SpriteFrame> originalFrame_;
};

}  // namespace eng

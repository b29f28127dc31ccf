#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationFrame.h"

namespace eng {

// A sequence of sprite frames with a delay per unit (each frame stays its delay units times
// that), played `loops` times by Animate; restoreOriginalFrame puts the sprite's previous
// frame back when the animation stops.
class Animation : public Ref {
public:
    static Animation* create();
    // Every frame one unit long. Missing (null) frames are left out.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned loops = 1);
    static Animation* create(const std::vector<RefPtr<AnimationFrame>>& frames, float delayPerUnit,
                             unsigned loops = 1);

    bool init();
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);
    bool init(const std::vector<RefPtr<AnimationFrame>>& frames, float delayPerUnit, unsigned loops);

    // A null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    // A frame made from a whole image file; a missing image logs and adds nothing.
    void addSpriteFrameWithFile(const std::string& imageFile);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    // Length of one loop in seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    Animation* clone() const;

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0;
    float totalDelayUnits_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace eng

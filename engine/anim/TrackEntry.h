#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonClip.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace eng {

class TrackEntry;
using TrackListener = std::function<void(TrackEntry*)>;
using TrackEventListener = std::function<void(TrackEntry*, const SkeletonEvent*)>;

// One animation played (or queued) on a track. Start fires when it begins to play,
// complete at the end of every loop (once for a one-shot), end when it leaves its track
// (replaced, followed by the next queued entry, or cleared); events as their times pass.
// A one-shot with nothing queued after it stays current, holding its last pose.
class TrackEntry : public Ref {
public:
    TrackEntry(int trackIndex, const SkeletonClip* animation, bool loop);

    int getTrackIndex() const { return trackIndex_; }
    const SkeletonClip* getAnimation() const { return animation_; }
    const std::string& getAnimationName() const { return animation_->getName(); }
    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Current entry: seconds still to wait before it plays. Queued entry: when it takes
    // over, in seconds after the start of the entry before it.
    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // Seconds played since it started (not wrapped).
    float getTrackTime() const { return float(trackTime_); }
    // Where in the animation it is now: wrapped for a loop, clamped for a one-shot.
    float getAnimationTime() const;
    float getDuration() const { return animation_->getDuration(); }
    // At least one loop (or the one-shot) has been played to its end.
    bool isComplete() const { return completed_; }
    TrackEntry* getNext() const { return next_.get(); }

    void setStartListener(TrackListener fn) { onStart_ = std::move(fn); }
    void setCompleteListener(TrackListener fn) { onComplete_ = std::move(fn); }
    void setEndListener(TrackListener fn) { onEnd_ = std::move(fn); }
    void setEventListener(TrackEventListener fn) { onEvent_ = std::move(fn); }

private:
    friend class AnimationState;

    int trackIndex_;
    const SkeletonClip* animation_;
    bool loop_;
    float delay_ = 0;
    float timeScale_ = 1;
    double trackTime_ = 0;
    bool started_ = false;    // start has fired
    bool advanced_ = false;   // time has passed since the start (events at 0 still due before)
    bool completed_ = false;
    RefPtr<TrackEntry> next_;
    TrackListener onStart_, onComplete_, onEnd_;
    TrackEventListener onEvent_;
};

}  // namespace eng

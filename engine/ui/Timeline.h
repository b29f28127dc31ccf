#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/TimelineData.h"

namespace eng {

// What a frame-event callback receives.
struct TimelineFrameEvent {
    std::string name;
    int frame = 0;
    Node* node = nullptr;
};

// Plays the key frames of a layout timeline at 60 frames a second on the subtree of the node it
// runs on (any node whose subtree holds the named nodes, also one built from another layout).
// It never finishes by itself: it stays on its node, playing or paused, until stopped.
// Playback reports each event frame it reaches (the first frame of a play included); seeking
// with gotoFrameAndPause reports none.
class Timeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60.0f;

    static Timeline* create(std::shared_ptr<const TimelineData> data);
    bool init(std::shared_ptr<const TimelineData> data);

    // Shows the frame and stops there.
    void gotoFrameAndPause(int frame);
    // Plays from the frame to the last frame of the timeline, looping unless told otherwise.
    void gotoFrameAndPlay(int startFrame);
    void gotoFrameAndPlay(int startFrame, bool loop);
    // Plays startFrame..endFrame once (stopping on endFrame) or looping (endFrame wraps to
    // startFrame). Frames are clamped to the timeline.
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop);
    // Plays a named range of the layout's "animations"; false (and a log line) when unknown.
    bool play(const std::string& animationName, bool loop);
    bool isAnimationInfoExists(const std::string& animationName) const;

    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    bool isPlaying() const { return playing_; }

    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    int getDuration() const { return data_ ? data_->duration : 0; }
    void setTimeSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float getTimeSpeed() const { return speed_; }

    using FrameEventCallback = std::function<void(const TimelineFrameEvent&)>;
    void setFrameEventCallFunc(FrameEventCallback callback) { onFrameEvent_ = std::move(callback); }
    void clearFrameEventCallFunc() { onFrameEvent_ = nullptr; }
    // Called each time playback reaches its end frame (every turn when looping).
    void setLastFrameCallFunc(std::function<void()> callback) { onLastFrame_ = std::move(callback); }
    void clearLastFrameCallFunc() { onLastFrame_ = nullptr; }

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    Timeline* clone() const override;

private:
    void resolveTargets();
    Node* resolve(const std::string& path, int tag) const;
    // Moves playback by `frames`; false when a callback restarted or stopped it meanwhile.
    bool advance(double frames);
    bool reachEnd();
    void applyFrame(double frame);
    void emitEventsUpTo(int frame);
    int clampFrame(int frame) const;

    std::shared_ptr<const TimelineData> data_;
    std::vector<RefPtr<Node>> trackNodes_;  // per track; null when the subtree lacks it
    std::vector<const TimelineKey*> lastFrameKeys_;  // per track: the frame change shown
    double position_ = 0;                   // in frames, fractional between frames
    int start_ = 0, end_ = 0;
    int lastEventFrame_ = -1;               // events up to this frame were reported
    bool loop_ = false;
    bool playing_ = false;
    bool shown_ = false;                    // a goto happened: values are applied
    float speed_ = 1;
    unsigned generation_ = 0;               // bumped by every goto/stop, to notice re-entry
    FrameEventCallback onFrameEvent_;
    std::function<void()> onLastFrame_;
};

}  // namespace eng

#pragma once
#include <vector>

#include "engine/anim/TrackEntry.h"

namespace eng {

class Skeleton;

// Plays animations on numbered tracks; a higher track overrides the bones and slots that
// it keys. Each track has a current entry and a queue. Listener calls are collected while
// time advances and run by `drain` (setAnimation, addAnimation and the clear calls drain at
// once); a listener may set, queue or clear animations itself.
class AnimationState {
public:
    AnimationState() = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track's current entry (which ends) and drops its queue. The returned
    // entry is kept at least until the end of the frame.
    TrackEntry* setAnimation(int track, const SkeletonClip* animation, bool loop);
    // Queues after the track's last entry: delay <= 0 takes over when that entry completes
    // (the loop in progress, for a loop) plus delay; delay > 0 takes over that many seconds
    // after that entry started. On an empty track it becomes current at once and waits
    // `delay` seconds before it plays.
    TrackEntry* addAnimation(int track, const SkeletonClip* animation, bool loop, float delay);
    TrackEntry* getCurrent(int track) const;
    void clearTrack(int track);
    void clearTracks();

    void update(float dt);
    void apply(Skeleton& skeleton) const;
    void applyBones(Skeleton& skeleton) const;
    void applySlots(Skeleton& skeleton) const;
    void drain();

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void setStartListener(TrackListener fn) { onStart_ = std::move(fn); }
    void setCompleteListener(TrackListener fn) { onComplete_ = std::move(fn); }
    void setEndListener(TrackListener fn) { onEnd_ = std::move(fn); }
    void setEventListener(TrackEventListener fn) { onEvent_ = std::move(fn); }

private:
    enum class Kind { Start, Complete, End, Event };
    struct Pending {
        Kind kind;
        RefPtr<TrackEntry> entry;
        const SkeletonEvent* event;
    };

    RefPtr<TrackEntry> makeEntry(int track, const SkeletonClip* animation, bool loop);
    void ensureTrack(int track);
    void advanceTrack(size_t track, double seconds);
    void playTo(TrackEntry& entry, double to);
    void queueEvents(TrackEntry& entry, double base, double from, double to, bool inclusive);
    void takeOverByNext(size_t track);
    void start(TrackEntry& entry);
    void finish(TrackEntry& entry);
    void post(Kind kind, TrackEntry& entry, const SkeletonEvent* event = nullptr);
    void dispatch(const Pending& pending);

    std::vector<RefPtr<TrackEntry>> tracks_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    float timeScale_ = 1;
    TrackListener onStart_, onComplete_, onEnd_;
    TrackEventListener onEvent_;
};

}  // namespace eng

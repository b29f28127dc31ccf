/*
 * Advances the entry on each track through time, hands over to queued entries, and records starts,
 * events, completions and ends in one pending list. update only moves time and fills that list;
 * drain later runs the listeners in the order posted, so no listener can change a track while it
 * is being advanced. The caller of update must therefore drain afterwards. apply and its two
 * halves read the current entries and change no playback state.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"

namespace eng {
namespace {
// A very long frame over a very short loop does not fire thousands of completions.
constexpr long kMaxLoopsPerStep = 100;
// Bounds the handovers one track makes in a single update; time left over at the cap is dropped.
constexpr int kMaxTakeOversPerStep = 1000;
}  // namespace

RefPtr<TrackEntry> AnimationState::makeEntry(int track, const SkeletonClip* animation, bool loop) {
    auto* raw = new TrackEntry(track, animation, loop);
    RefPtr<TrackEntry> entry(raw);
    // The RefPtr holds its own reference by now, so the one that came with new is given back.
    raw->release();
    // The caller's raw pointer stays good for the rest of the frame, whatever listeners do.
    raw->retain();
    raw->autorelease();
    return entry;
}

void AnimationState::ensureTrack(int track) {
    // Tracks only grow, and new ones start empty. The index must not be negative, since the cast
    // would turn it into a huge size; both callers check first.
    if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
}

TrackEntry* AnimationState::setAnimation(int track, const SkeletonClip* animation, bool loop) {
    if (track < 0 || !animation) return nullptr;
    ensureTrack(track);
    RefPtr<TrackEntry> entry = makeEntry(track, animation, loop);
    RefPtr<TrackEntry> old = tracks_[size_t(track)];
    // The new entry is in place before any listener runs, so an End listener that asks for the
    // current entry gets the new one. End of the old entry is posted before Start of the new.
    tracks_[size_t(track)] = entry;
    if (old) {
        old->next_ = nullptr;  // queued entries never started: they go quietly
        finish(*old);
    }
    start(*entry);
    drain();
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int track, const SkeletonClip* animation, bool loop, float delay) {
    if (track < 0 || !animation) return nullptr;
    ensureTrack(track);
    RefPtr<TrackEntry> entry = makeEntry(track, animation, loop);
    TrackEntry* last = tracks_[size_t(track)].get();
    if (!last) {
        tracks_[size_t(track)] = entry;
        entry->delay_ = std::max(delay, 0.0f);
        // The Start listeners run in the drain below, so one attached to the returned entry
        // afterwards misses this Start unless an outer drain is already running.
        if (entry->delay_ <= 0) start(*entry);
        drain();
        return entry.get();
    }
    while (last->next_) last = last->next_.get();
    // Turns a relative delay into a track time of the previous entry. For a 2 second loop at track
    // time 4.5, delay 0 gives 2 * (1 + 2) = 6, the end of the loop in progress, and delay -0.5
    // gives 5.5. A one-shot already past its end uses its present time.
    if (delay <= 0) {
        double duration = last->getDuration();
        if (duration <= 0)
            delay += float(last->trackTime_);
        else if (last->loop_)
            delay += float(duration * (1 + std::floor(last->trackTime_ / duration)));
        else
            delay += float(std::max(duration, last->trackTime_));
    }
    entry->delay_ = delay;
    last->next_ = entry;
    return entry.get();
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || size_t(track) >= tracks_.size()) return nullptr;
    return tracks_[size_t(track)].get();
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || size_t(track) >= tracks_.size() || !tracks_[size_t(track)]) return;
    RefPtr<TrackEntry> old = tracks_[size_t(track)];
    // The track is emptied before End is posted, so a listener may put a new animation on it.
    tracks_[size_t(track)] = nullptr;
    old->next_ = nullptr;
    finish(*old);
    drain();
}

void AnimationState::clearTracks() {
    bool wasDraining = draining_;
    // Holding the flag also keeps End listeners from refilling a track that this loop has yet to
    // clear. Called from inside a listener, the old value is true, and the outer drain delivers
    // the ends.
    draining_ = true;  // one drain for all tracks
    for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(int(i));
    draining_ = wasDraining;
    drain();
}

void AnimationState::update(float dt) {
    double seconds = double(dt) * timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) advanceTrack(i, seconds);
}

void AnimationState::advanceTrack(size_t track, double seconds) {
    for (int guard = 0; guard < kMaxTakeOversPerStep && tracks_[track]; ++guard) {
        TrackEntry& entry = *tracks_[track];
        if (!entry.started_) {
            // For a waiting current entry the delay is seconds still to wait, whereas for a queued
            // one it is a track time of the entry before it. The entry's own time scale does not
            // affect the wait.
            if (entry.delay_ > seconds) {
                entry.delay_ -= float(seconds);
                return;
            }
            seconds -= entry.delay_;
            entry.delay_ = 0;
            start(entry);
        }
        double to = entry.trackTime_ + seconds * entry.timeScale_;
        TrackEntry* next = entry.next_.get();
        if (!next || to < next->delay_) {
            playTo(entry, to);
            return;
        }
        // The entry may already be past the next one's delay; the maximum keeps its track time
        // from running backwards.
        double switchAt = std::max(double(next->delay_), entry.trackTime_);
        playTo(entry, switchAt);
        // An entry that stands still leaves no time over, which also avoids dividing by zero.
        seconds = entry.timeScale_ > 0 ? (to - switchAt) / entry.timeScale_ : 0;
        takeOverByNext(track);
    }
}

void AnimationState::playTo(TrackEntry& entry, double to) {
    double from = entry.trackTime_;
    // Later steps leave out their starting time, so an event exactly on the border of two steps is
    // posted once.
    bool inclusive = !entry.advanced_;  // events at the very start are still due
    entry.advanced_ = true;
    entry.trackTime_ = to;
    double duration = entry.getDuration();
    if (!entry.loop_ || duration <= 0) {
        queueEvents(entry, 0, from, std::min(to, std::max(duration, 0.0)), inclusive);
        // The flag makes a one-shot, or a clip without length, complete a single time although its
        // track time keeps growing.
        if (!entry.completed_ && to >= duration) {
            entry.completed_ = true;
            post(Kind::Complete, entry);
        }
        return;
    }
    // Walks each loop the step touches. With duration 2, going from 1.5 to 4.5 visits loops 0, 1
    // and 2 and posts Complete for the ends at 2 and 4.
    long first = std::max(0L, long(std::floor(from / duration)));
    long last = long(std::floor(to / duration));
    // Past the cap the oldest loops are skipped, along with their events and completions.
    first = std::max(first, last - kMaxLoopsPerStep);
    for (long k = first; k <= last; ++k) {
        double base = double(k) * duration;
        queueEvents(entry, base, from, to, inclusive);
        double end = base + duration;
        // Excluding the start and including the end reports a loop end that falls on a step border
        // just once.
        if (end > from && end <= to) {
            entry.completed_ = true;
            post(Kind::Complete, entry);
        }
    }
}

void AnimationState::queueEvents(TrackEntry& entry, double base, double from, double to, bool inclusive) {
    double duration = entry.getDuration();
    for (const SkeletonEvent& event : entry.animation_->getEvents()) {
        // Stopping here relies on the clip listing its events in time order.
        if (entry.loop_ && event.time > duration) break;  // never reached in a loop
        double at = base + event.time;
        bool after = inclusive ? at >= from : at > from;
        if (after && at <= to) post(Kind::Event, entry, &event);
    }
}

void AnimationState::takeOverByNext(size_t track) {
    // Local references keep both entries alive while the link between them is cut.
    RefPtr<TrackEntry> old = tracks_[track];
    RefPtr<TrackEntry> next = old->next_;
    old->next_ = nullptr;
    tracks_[track] = next;
    next->delay_ = 0;
    finish(*old);
    start(*next);
}

void AnimationState::start(TrackEntry& entry) {
    entry.started_ = true;
    post(Kind::Start, entry);
}

void AnimationState::finish(TrackEntry& entry) {
    // An entry that was still waiting had no Start, so it gets no End.
    if (entry.started_) post(Kind::End, entry);
}

void AnimationState::post(Kind kind, TrackEntry& entry, const SkeletonEvent* event) {
    // The entry is held until its listeners have run, but the event is a plain pointer, so the
    // clip must outlive the drain.
    pending_.push_back(Pending{kind, RefPtr<TrackEntry>(&entry), event});
}

void AnimationState::apply(Skeleton& skeleton) const {
    applyBones(skeleton);
    applySlots(skeleton);
}

void AnimationState::applyBones(Skeleton& skeleton) const {
    for (const RefPtr<TrackEntry>& entry : tracks_)
        if (entry && entry->started_) entry->animation_->applyBones(skeleton, entry->getAnimationTime());
}

void AnimationState::applySlots(Skeleton& skeleton) const {
    for (const RefPtr<TrackEntry>& entry : tracks_)
        if (entry && entry->started_) entry->animation_->applySlots(skeleton, entry->getAnimationTime());
}

void AnimationState::drain() {
    if (draining_) return;  // the outer drain picks up what listeners add
    draining_ = true;
    // The size is read again on each pass, so calls posted by listeners run in this same loop. The
    // list is cleared only afterwards, which keeps the index valid.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending pending = pending_[i];  // listeners may grow the list
        dispatch(pending);
    }
    pending_.clear();
    draining_ = false;
}

void AnimationState::dispatch(const Pending& p) {
    TrackEntry* e = p.entry.get();
    // Copies: a listener may replace itself while it runs.
    auto call = [e](TrackListener own, TrackListener global) {
        // The entry's own listener runs before the one set for the whole state.
        if (own) own(e);
        if (global) global(e);
    };
    switch (p.kind) {
        case Kind::Start: call(e->onStart_, onStart_); break;
        case Kind::Complete: call(e->onComplete_, onComplete_); break;
        case Kind::End: call(e->onEnd_, onEnd_); break;
        case Kind::Event: {
            TrackEventListener own = e->onEvent_, global = onEvent_;
            if (own) own(e, p.event);
            if (global) global(e, p.event);
            break;
        }
    }
}

}  // namespace eng

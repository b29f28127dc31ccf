/*
 * Drives per-frame updates and keyed timers from update(), which runs queued functions first, then
 * updates, then timers. While dispatchDepth_ is above zero, removals only set a flag and additions
 * go to the end of the vectors, so callbacks can schedule and unschedule without disturbing the
 * running loops. sweep() later erases, deletes and sorts. Targets are compared by address and not
 * kept alive, so their schedules must be dropped before they are destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace eng {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (Timer* t : timers_) delete t;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, ScheduleCallback callback) {
    auto shared = std::make_shared<const ScheduleCallback>(std::move(callback));
    for (UpdateEntry& e : updates_) {
        if (e.target == target && !e.removed) {
            unsorted_ = unsorted_ || e.priority != priority;  // sorted again at the next sweep
            e.priority = priority;
            e.callback = std::move(shared);
            return;
        }
    }
    bool targetPaused = paused || isTargetPaused(target);
    UpdateEntry entry{target, priority, targetPaused, false, nextOrder_++, std::move(shared)};
    // The binary search below needs a sorted vector, so an unsorted one also takes this path;
    // outside a dispatch it is swept at once.
    if (dispatchDepth_ > 0 || unsorted_) {
        // Appended: the loop in progress must not run it this frame; the sweep sorts it in.
        updates_.push_back(std::move(entry));
        unsorted_ = true;
        if (dispatchDepth_ == 0) sweep();
        return;
    }
    // After every entry of the same priority, as a stable sort would put it.
    auto after = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                  [](int p, const UpdateEntry& e) { return p < e.priority; });
    // With priorities 0, 0, 5, a new 0 goes in at index 2, behind its equals.
    updates_.insert(after, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    for (UpdateEntry& e : updates_)
        if (e.target == target) e.removed = true;
    // During a dispatch the flag is enough: the loop skips the entry and update() sweeps at the
    // end.
    if (dispatchDepth_ == 0) sweep();
}

void Scheduler::schedule(ScheduleCallback callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    Timer* t = findTimer(key, target);
    // A timer that schedules its own key again from its callback starts afresh: otherwise a
    // once-timer that asks to run again would end with the firing that asked.
    if (t && t->firing) {
        // Only flagged, because fireTimer() is still using the object. findTimer() skips it from
        // now on, so the key belongs to the new timer.
        t->removed = true;
        t = nullptr;
    }
    if (t) {
        // Only the interval and the callback change here; elapsed time, delay, repeat count and
        // pause state carry on as they were.
        t->interval = std::max(0.0f, interval);
        t->callback = std::make_shared<const ScheduleCallback>(std::move(callback));
        return;
    }
    // Without a delay the timer starts with delayDone set, so its first firing comes after one
    // full interval, or on its next step if the interval is 0.
    timers_.push_back(new Timer{target, key, std::max(0.0f, interval), std::max(0.0f, delay), repeat, 0, 0.0,
                                delay <= 0.0f, paused || isTargetPaused(target), false,
                                std::make_shared<const ScheduleCallback>(std::move(callback))});
}

void Scheduler::schedule(ScheduleCallback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(ScheduleCallback callback, void* target, float delay, const std::string& key) {
    // Repeat 0 finishes the timer after one firing, as the count of 1 already exceeds it.
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (Timer* t : timers_)
        if (t->target == target && t->key == key) t->removed = true;
    if (dispatchDepth_ == 0) sweep();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (Timer* t : timers_)
        if (t->target == target) t->removed = true;
    for (UpdateEntry& e : updates_)
        if (e.target == target) e.removed = true;
    if (dispatchDepth_ == 0) sweep();
}

void Scheduler::forgetTarget(void* target) {
    unscheduleAllForTarget(target);
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAllTimersForTarget(void* target) {
    for (Timer* t : timers_)
        if (t->target == target) t->removed = true;
    if (dispatchDepth_ == 0) sweep();
}

void Scheduler::unscheduleAll() {
    for (Timer* t : timers_) t->removed = true;
    for (UpdateEntry& e : updates_) e.removed = true;
    if (dispatchDepth_ == 0) sweep();
}

// Looks at keyed timers only: a target with just a per-frame update gives false.
bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) {
    for (Timer* t : timers_)
        if (!t->removed && t->target == target && t->key == key) return t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const Timer* t : timers_)
        if (!t->removed && t->target == target && t->key == key) return t;
    return nullptr;
}

void Scheduler::pauseTarget(void* target) {
    // Remembered apart from the entries, so that anything newly scheduled for this target starts
    // paused too.
    pausedTargets_.insert(target);
    for (Timer* t : timers_)
        if (t->target == target) t->paused = true;
    for (UpdateEntry& e : updates_)
        if (e.target == target) e.paused = true;
}

// Also clears a pause that came from the `paused` argument when scheduling.
void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(target);
    for (Timer* t : timers_)
        if (t->target == target) t->paused = false;
    for (UpdateEntry& e : updates_)
        if (e.target == target) e.paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::performInNextFrame(std::function<void()> fn) { nextFrame_.push_back(std::move(fn)); }

void Scheduler::update(float dt) {
    // Updates and timers both see scaled time: at 0.5, a timer of 1 second takes 2 seconds of
    // incoming time.
    dt *= timeScale_;
    ++dispatchDepth_;
    if (!nextFrame_.empty()) {
        std::vector<std::function<void()>> pending;
        // Swapped out first, so a function that queues another one does not grow the vector being
        // walked; the new one waits for the next update.
        pending.swap(nextFrame_);
        for (auto& fn : pending) fn();
    }
    runUpdates(dt);
    runTimers(dt);
    --dispatchDepth_;
    // A nested update() leaves the sweep to the outermost call, whose loops still use the entries.
    if (dispatchDepth_ == 0) sweep();
}

void Scheduler::runUpdates(float dt) {
    // Entries added during the loop are appended and wait for the next frame.
    size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        if (updates_[i].removed || updates_[i].paused) continue;
        auto cb = updates_[i].callback;  // the entry may move if the vector grows
        (*cb)(dt);
    }
}

void Scheduler::runTimers(float dt) {
    // Timers added by a callback wait for the next frame. The vector holds pointers, so its growth
    // does not move the timer being stepped.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i];
        if (t->removed || t->paused) continue;
        if (!stepTimer(*t, dt)) t->removed = true;
    }
}

// Example with delay 0.5, interval 0.2 and a step of 1.0: the delay firing leaves 0.5, two
// interval firings bring that to 0.1, and this rest carries over to the next frame.
bool Scheduler::stepTimer(Timer& t, float dt) {
    if (!t.delayDone) {
        t.elapsed += dt;
        // The small tolerance lets a timer fire on time when the summed frame times fall just
        // short through rounding.
        if (t.elapsed + 1e-7 < t.delay) return true;
        t.elapsed -= t.delay;
        t.delayDone = true;
        if (!fireTimer(t, t.delay)) return false;  // the first firing ends the delay
        // An every-frame timer drops the leftover time; in the loop below, subtracting 0 would
        // never use it up and the timer would fire up to the cap.
        if (t.interval <= 0.0f) {
            t.elapsed = 0;
            return true;
        }
    } else if (t.interval <= 0.0f) {
        return fireTimer(t, dt);
    } else {
        t.elapsed += dt;
    }
    int firings = 0;
    // The pause flag is read again on each pass, so a callback that pauses its own target ends the
    // catch-up.
    while (t.elapsed + 1e-7 >= t.interval && !t.removed && !t.paused) {
        t.elapsed -= t.interval;
        if (!fireTimer(t, t.interval)) return false;
        if (++firings >= kMaxCatchUp) {
            // At the cap the backlog is thrown away, not spread over later frames.
            t.elapsed = 0;
            break;
        }
    }
    return true;
}

bool Scheduler::fireTimer(Timer& t, float dt) {
    auto cb = t.callback;  // the callback may reschedule or unschedule itself
    ++t.fired;
    t.firing = true;
    (*cb)(dt);
    t.firing = false;
    // The timer can still be read after its callback, since an unschedule during dispatch only
    // flags it.
    if (t.removed) return false;
    // `repeat` counts firings after the first: with 2, the third firing gives 3 > 2 and ends the
    // timer.
    if (t.repeat != kRepeatForever && t.fired > t.repeat) return false;
    return true;
}

// Must run only outside a dispatch, because it moves update entries and deletes timers that the
// loops may hold.
void Scheduler::sweep() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
                   updates_.end());
    if (unsorted_) {
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
        unsorted_ = false;
    }
    // The predicate frees each removed timer as it is tested; the tail left behind may hold stale
    // pointers, which erase() drops without following them.
    auto end = std::remove_if(timers_.begin(), timers_.end(), [](Timer* t) {
        if (t->removed) {
            delete t;
            return true;
        }
        return false;
    });
    timers_.erase(end, timers_.end());
}

}  // namespace eng

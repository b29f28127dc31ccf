#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

using ScheduleCallback = std::function<void(float)>;

// Runs per-frame updates and timed callbacks. Timers catch up: a timer with interval i fires
// once for every i seconds that have passed, each call getting i as its delta, so a 0.01 s
// timer fires 100 times per simulated second whatever the frame rate. A single long stall is
// capped at `kMaxCatchUp` firings per frame for each timer.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;
    static constexpr int kMaxCatchUp = 1000;

    Scheduler();
    ~Scheduler();

    void update(float dt);

    // Per-frame update of a target; lower priority runs first, ties in order of scheduling.
    void scheduleUpdate(void* target, int priority, bool paused, ScheduleCallback callback);
    void unscheduleUpdate(void* target);

    // A keyed timer: fires after `delay`, then every `interval` (0 = every frame) for
    // `repeat` more times (kRepeatForever to never stop). Re-scheduling a key updates it.
    void schedule(ScheduleCallback callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(ScheduleCallback callback, void* target, float interval, bool paused, const std::string& key);
    void scheduleOnce(ScheduleCallback callback, void* target, float delay, const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAllTimersForTarget(void* target);  // keeps the per-frame update
    void unscheduleAll();
    // A target going away: its schedules and its paused state, so that a later target at the
    // same address starts clean and the paused set does not grow with every node made.
    void forgetTarget(void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Runs a function on the next update (from any code running on the main thread).
    void performInNextFrame(std::function<void()> fn);

private:
    struct UpdateEntry {
        void* target;
        int priority;
        bool paused;
        bool removed;
        unsigned long long order;
        // Shared, so a call in progress keeps its callback when the entry moves or is replaced.
        std::shared_ptr<const ScheduleCallback> callback;
    };
    struct Timer {
        void* target;
        std::string key;
        float interval;
        float delay;
        unsigned repeat;      // further firings after the first
        unsigned fired;
        double elapsed;
        bool delayDone;
        bool paused;
        bool removed;
        std::shared_ptr<const ScheduleCallback> callback;
        bool firing = false;  // its callback runs now
    };

    void runUpdates(float dt);
    void runTimers(float dt);
    bool stepTimer(Timer& timer, float dt);   // false once the timer is finished
    bool fireTimer(Timer& timer, float dt);   // false once the timer is finished
    void sweep();
    Timer* findTimer(const std::string& key, const void* target);
    const Timer* findTimer(const std::string& key, const void* target) const;

    std::vector<UpdateEntry> updates_;  // by priority, unless `unsorted_`
    bool unsorted_ = false;
    std::vector<Timer*> timers_;
    std::unordered_set<void*> pausedTargets_;
    std::vector<std::function<void()>> nextFrame_;
    float timeScale_ = 1.0f;
    unsigned long long nextOrder_ = 0;
    int dispatchDepth_ = 0;
};

}  // namespace eng

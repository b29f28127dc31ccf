/*
 * Keeps jobs sorted by due time and runs them one after another on a worker thread. The mutex
 * guards the queue and busy_, wake_ tells the worker of new jobs, and idle_ tells waitIdle that a
 * job has ended.
 */
#include "engine/platform/DelayedCalls.h"

namespace eng {

DelayedCalls::DelayedCalls() : thread_([this](std::stop_token stop) { run(stop); }) {}

DelayedCalls::~DelayedCalls() {
    thread_.request_stop();
    thread_.join();
}

void DelayedCalls::post(Clock::duration delay, Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Jobs with the same due time stay in the order they were posted.
        jobs_.emplace(Clock::now() + delay, std::move(job));
    }
    wake_.notify_all();
}

bool DelayedCalls::waitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return jobs_.empty() && !busy_; });
}

// Returns with the lock held once the earliest job is due; false when asked to stop.
bool DelayedCalls::waitForDueJob(std::unique_lock<std::mutex>& lock, std::stop_token stop) {
    while (!stop.stop_requested()) {
        if (jobs_.empty()) {
            wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
            continue;
        }
        Clock::time_point due = jobs_.begin()->first;
        if (Clock::now() >= due) {
            return true;
        }
        // Wake early when a job due sooner arrives.
        wake_.wait_until(lock, stop, due, [this, due] { return jobs_.begin()->first < due; });
    }
    return false;
}

void DelayedCalls::run(std::stop_token stop) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (waitForDueJob(lock, stop)) {
        Job job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        // Set under the same lock that took the job out, so waitIdle cannot see an empty queue and
        // miss the running job.
        busy_ = true;
        // Unlocked while the job runs, so it can post further jobs.
        lock.unlock();
        job(stop);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace eng

#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>

namespace eng {

// One worker thread that runs jobs once their delay has passed, in due order. Destruction asks
// the running job to stop (through its stop token), drops the jobs not yet due and joins.
class DelayedCalls {
public:
    using Clock = std::chrono::steady_clock;
    using Job = std::function<void(std::stop_token)>;

    DelayedCalls();
    ~DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    void post(Clock::duration delay, Job job);
    // True once no job is waiting or running; false when the time-out came first.
    bool waitIdle(std::chrono::milliseconds timeout);

private:
    void run(std::stop_token stop);
    bool waitForDueJob(std::unique_lock<std::mutex>& lock, std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::multimap<Clock::time_point, Job> jobs_;
    bool busy_ = false;
    std::jthread thread_;  // last, so it starts after and stops before everything above
};

}  // namespace eng

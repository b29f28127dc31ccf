/*
 * Checks that delayed jobs run by due time, that destruction cancels what is left, and that a job
 * can post another. Jobs run on another thread, so results are shared through a mutex or atomics.
 */
#include "engine/platform/DelayedCalls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/platform/WaitUntil.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

TEST(DelayedCalls, RunsJobsInDueOrderNotPostOrder) {
    std::mutex mutex;
    std::vector<int> order;
    DelayedCalls calls;
    auto record = [&](int n) {
        // The number is copied because record's parameter is gone when the job runs.
        return [&, n](std::stop_token) {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(n);
        };
    };
    calls.post(60ms, record(3));
    calls.post(30ms, record(2));
    calls.post(0ms, record(1));
    ASSERT_TRUE(calls.waitIdle(10s));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(DelayedCalls, DestructionDropsJobsNotYetDueAndStopsTheRunningOne) {
    std::atomic<bool> running{false};
    std::atomic<bool> sawStop{false};
    std::atomic<bool> lateJobRan{false};
    {
        DelayedCalls calls;
        calls.post(0ms, [&](std::stop_token stop) {
            running = true;
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(1ms);
            }
            sawStop = true;
        });
        calls.post(1h, [&](std::stop_token) { lateJobRan = true; });
        // Without this wait, destruction could come before the first job starts, and it would
        // never see the stop request.
        ASSERT_TRUE(test::waitUntil([&] { return running.load(); }));
    }
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(lateJobRan);
}

TEST(DelayedCalls, JobsMayPostMoreJobs) {
    std::atomic<int> ran{0};
    DelayedCalls calls;
    calls.post(0ms, [&](std::stop_token) {
        ++ran;
        calls.post(5ms, [&](std::stop_token) { ++ran; });
    });
    // The first job posts the second while still running, so the queue is not idle between them.
    ASSERT_TRUE(calls.waitIdle(10s));
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace eng

#pragma once
// The floor of a drawn frame: writing the 720 x 1280 32-bit canvas once. Frame benchmarks
// time one copy beside each frame, in the same run, and report the frame as a multiple of it,
// so that the load of a shared machine cancels out of the figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

class CanvasCopy {
public:
    static constexpr size_t kBytes = size_t(720) * 1280 * 4;

    CanvasCopy() : from_(kBytes, 0x5a), to_(kBytes, 0) {}

    // Seconds one copy of the canvas took.
    double time() {
        auto start = std::chrono::steady_clock::now();
        std::memcpy(to_.data(), from_.data(), kBytes);
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::vector<uint8_t> from_, to_;
};

// Times `frame` once an iteration (manual time) with one canvas copy beside it, and reports
// the copy's time and the frame's multiple of it as counters.
template <typename Frame>
void timeFramesAgainstCopy(benchmark::State& state, Frame&& frame) {
    CanvasCopy copy;
    double frames = 0, copies = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frame();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames += seconds;
        copies += copy.time();
    }
    double n = double(state.iterations());
    state.counters["copy_ms"] = benchmark::Counter(n > 0 ? 1e3 * copies / n : 0);
    state.counters["x_copy"] = benchmark::Counter(copies > 0 ? frames / copies : 0);
}

#pragma once
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/DelayedCalls.h"
#include "engine/platform/Host.h"
#include "engine/platform/NativeCallbacks.h"
#include "engine/platform/SandboxSettings.h"

namespace eng {

// The desktop's stand-in for the phone app: logs every call in one line and, as the settings
// say, answers purchase and rewarded-video requests through the game's callbacks after a delay,
// from its own thread, as a phone host would. Right after construction it reports whether
// videos are available (they are unless videos are declined), since the game asks for a video
// only once one has been reported ready.
class SandboxHost : public Host {
public:
    SandboxHost(SandboxSettings settings, NativeCallbacks callbacks);
    // Answers not yet given are dropped; a question being asked is abandoned.
    ~SandboxHost() override = default;

    bool callVoid(const HostMethod& method, const HostArgs& args) override;
    // The sandbox has no sibling app to ask: every int query fails its look-up.
    std::optional<int> callInt(const HostMethod& method, const HostArgs& args) override;

    // For tests: true once every answer has been given (or declined).
    bool waitIdle(std::chrono::milliseconds timeout);
    // Frame-timed only: the frames' time moves on; the answers due by then are given, in
    // order, on the calling thread.
    void advance(double seconds);

private:
    struct DueAnswer {
        double due;
        std::function<void()> deliver;
    };

    void onMessage(int code);
    void answer(SandboxAnswer mode, const std::string& request, std::function<void()> deliver);
    // Gives the answer once the delay has passed, in real time or in the frames' time.
    void deliverLater(std::function<void()> deliver);
    double delaySeconds() const;
    DelayedCalls::Clock::duration delay() const;

    const SandboxSettings settings_;
    const NativeCallbacks callbacks_;
    std::mutex dueMutex_;
    double frameSeconds_ = 0;  // the frames' time so far
    std::vector<DueAnswer> due_;
    DelayedCalls worker_;  // last: joined before the members its jobs read go away
};

}  // namespace eng

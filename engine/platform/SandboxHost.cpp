/*
 * Plays the host application on the desktop: it logs calls and answers purchase and rewarded-video
 * messages through the game's callbacks. A message goes from callVoid() to onMessage(), which
 * finds the request, then to answer(), which settles yes or no, and a yes goes on to
 * deliverLater(). From there the callback runs on the worker after a real-time delay or, with
 * frameTimed set, inside advance() once enough frame time has been added. dueMutex_ guards due_
 * and frameSeconds_.
 */
#include "engine/platform/SandboxHost.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/TerminalAsker.h"

namespace eng {
namespace {
const HostMethod kSendMessage{"quillon/CJni", "vexilSendMessage", "(I)V"};
}

SandboxHost::SandboxHost(SandboxSettings settings, NativeCallbacks callbacks)
    : settings_(std::move(settings)), callbacks_(callbacks) {
    // Videos are announced as ready for Ask as well as for Approve; the question comes only when
    // one is requested.
    jint status = settings_.videos == SandboxAnswer::Decline ? 0 : 1;
    deliverLater([this, status] {
        if (callbacks_.sendVideoStatus) {
            callbacks_.sendVideoStatus(nullptr, nullptr, status);
        }
    });
}

bool SandboxHost::callVoid(const HostMethod& method, const HostArgs& args) {
    log("sandbox host: %s", describe({method, args}).c_str());
    // Any method is reported as found, but only this message with a single int has an effect.
    if (method == kSendMessage && args.size() == 1 && std::holds_alternative<int>(args[0])) {
        onMessage(std::get<int>(args[0]));
    }
    return true;
}

std::optional<int> SandboxHost::callInt(const HostMethod& method, const HostArgs& args) {
    log("sandbox host: %s -> not found", describe({method, args}).c_str());
    return std::nullopt;
}

// Asks the worker only; callbacks waiting in due_ need advance() to run.
bool SandboxHost::waitIdle(std::chrono::milliseconds timeout) { return worker_.waitIdle(timeout); }

void SandboxHost::onMessage(int code) {
    // A code found in both tables counts as a purchase; one in neither gets no answer.
    if (auto item = settings_.purchaseItems.find(code); item != settings_.purchaseItems.end()) {
        jint product = item->second;
        std::string request = "purchase of product " + std::to_string(product) + " (message " +
                              std::to_string(code) + ")";
        answer(settings_.purchases, request, [this, product] {
            if (callbacks_.notifyItemBought) {
                callbacks_.notifyItemBought(nullptr, nullptr, product);
            }
        });
    } else if (settings_.videoCodes.contains(code)) {
        answer(settings_.videos, "rewarded video (message " + std::to_string(code) + ")", [this] {
            if (callbacks_.sendVideoWatched) {
                callbacks_.sendVideoWatched(nullptr, nullptr);
            }
        });
    }
}

// The decision comes at once (a question is asked on the worker, never on the caller's thread);
// the callback follows after the delay, like a store confirming a payment.
void SandboxHost::answer(SandboxAnswer mode, const std::string& request, std::function<void()> deliver) {
    auto decided = [this, request, deliver](bool yes) {
        log("sandbox host: %s %s", request.c_str(), yes ? "approved" : "declined");
        if (yes) {
            deliverLater(deliver);
        }
    };
    if (mode != SandboxAnswer::Ask && settings_.frameTimed) {
        decided(mode == SandboxAnswer::Approve);  // counted from this frame on
        return;
    }
    // Questions take this path even when frameTimed is set, so deliverLater() can run on the
    // worker too.
    worker_.post({}, [this, mode, request, decided](std::stop_token stop) {
        bool yes = mode == SandboxAnswer::Approve;
        if (mode == SandboxAnswer::Ask) {
            std::string question = "Complete the " + request + "?";
            yes = settings_.ask ? settings_.ask(question, stop) : askOnTerminal(question, stop);
        }
        // Once a stop is requested the answer is dropped, neither logged nor delivered.
        if (stop.stop_requested()) {
            return;
        }
        decided(yes);
    });
}

void SandboxHost::deliverLater(std::function<void()> deliver) {
    if (!settings_.frameTimed) {
        worker_.post(delay(), [deliver = std::move(deliver)](std::stop_token) { deliver(); });
        return;
    }
    std::lock_guard<std::mutex> lock(dueMutex_);
    // At frame time 3.5 with a delay of 2, the callback falls due at 5.5.
    due_.push_back({frameSeconds_ + delaySeconds(), std::move(deliver)});
}

void SandboxHost::advance(double seconds) {
    // Due callbacks are moved out under the lock and run after its release, so one that sends a
    // new message can reach deliverLater() without a deadlock. What it queues waits for a later
    // advance().
    std::vector<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> lock(dueMutex_);
        frameSeconds_ += seconds;
        // A hair of rounding must not cost a whole frame: 60 frames of 1/60 s make a second.
        const double reached = frameSeconds_ + 1e-9;
        auto keep = due_.begin();
        for (auto it = due_.begin(); it != due_.end(); ++it) {
            if (it->due <= reached) {
                now.push_back(std::move(it->deliver));
            } else {
                *keep++ = std::move(*it);
            }
        }
        due_.erase(keep, due_.end());
    }
    for (const std::function<void()>& deliver : now) {
        deliver();
    }
}

double SandboxHost::delaySeconds() const {
    double seconds = settings_.delaySeconds;
    // NaN would slip through the comparison and std::min, so isfinite has to catch it; infinity
    // also becomes 0, not the cap below.
    if (!std::isfinite(seconds) || seconds < 0) {
        seconds = 0;
    }
    return std::min(seconds, 86400.0);  // keeps the time point arithmetic in range
}

DelayedCalls::Clock::duration SandboxHost::delay() const {
    return std::chrono::duration_cast<DelayedCalls::Clock::duration>(std::chrono::duration<double>(delaySeconds()));
}

}  // namespace eng

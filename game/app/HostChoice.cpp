/*
 * Builds the platform host the game talks to, from plain strings or from environment variables.
 * Unknown or malformed values are logged and replaced by a default, so makeHost always returns a
 * host. A sandbox host can then be tied to the frame loop with driveSandboxByFrames, which needs
 * the Director's scheduler.
 */
#include "game/app/HostChoice.h"

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Log.h"
#include "engine/platform/NullHost.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/SandboxHost.h"
#include "game/shop/HostCallbacks.h"

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // therefore look the same to the callers.
    return value ? value : "";
}

// The desktop stands in for a phone whose player pays and watches: both are approved unless
// the environment says otherwise.
eng::SandboxAnswer answerFrom(const char* what, const std::string& text) {
    if (text.empty()) {
        return eng::SandboxAnswer::Approve;
    }
    std::optional<eng::SandboxAnswer> answer = eng::parseSandboxAnswer(text);
    if (!answer) {
        eng::log("host: %s '%s' is not approve, decline or ask; approving", what, text.c_str());
        return eng::SandboxAnswer::Approve;
    }
    return *answer;
}

double delayFrom(const std::string& text) {
    if (text.empty()) {
        return 1.0;
    }
    char* end = nullptr;
    double seconds = std::strtod(text.c_str(), &end);
    // Refuses text with no number at its start, text with something left after it, such as "2s",
    // and values out of range. The range is written as a negated test so that "nan", which strtod
    // accepts, is refused too.
    if (end == text.c_str() || *end != '\0' || !(seconds >= 0 && seconds <= 3600)) {
        eng::log("host: delay '%s' is not a number of seconds from 0 to 3600; using 1", text.c_str());
        return 1.0;
    }
    return seconds;
}

}  // namespace

std::shared_ptr<eng::Host> makeHost(const std::string& kind, const std::string& purchases,
                                    const std::string& videos, const std::string& delay, bool frameTimed) {
    // The null and recording hosts return before the other settings are read, so bad values among
    // those are not logged for them.
    if (kind == "null") {
        return std::make_shared<eng::NullHost>();
    }
    if (kind == "recording") {
        return std::make_shared<eng::RecordingHost>();
    }
    // An empty kind means the sandbox and is not logged; another unknown name also gets the
    // sandbox, with a message.
    if (!kind.empty() && kind != "sandbox") {
        eng::log("host: '%s' is not sandbox, recording or null; using the sandbox", kind.c_str());
    }
    eng::SandboxSettings settings;
    settings.purchases = answerFrom("purchases", purchases);
    settings.videos = answerFrom("videos", videos);
    settings.delaySeconds = delayFrom(delay);
    settings.frameTimed = frameTimed;
    return std::make_shared<eng::SandboxHost>(settings, gameHostCallbacks());
}

std::shared_ptr<eng::Host> makeHostFromEnvironment(bool frameTimed) {
    return makeHost(environment("QUILLON_HOST"), environment("QUILLON_PURCHASES"), environment("QUILLON_VIDEOS"),
                    environment("QUILLON_HOST_DELAY"), frameTimed);
}

void driveSandboxByFrames(const std::shared_ptr<eng::Host>& host) {
    // The cast gives null for the other kinds of host, and for them nothing is scheduled.
    auto sandbox = std::dynamic_pointer_cast<eng::SandboxHost>(host);
    if (!sandbox) {
        return;
    }
    // The callback holds a weak pointer, so the scheduler does not keep the host alive; once the
    // host is gone, the callback does nothing.
    std::weak_ptr<eng::SandboxHost> weak = sandbox;
    eng::Director::getInstance()->getScheduler()->scheduleUpdate(sandbox.get(), 0, false, [weak](float dt) {
        if (std::shared_ptr<eng::SandboxHost> alive = weak.lock()) {
            alive->advance(dt);
        }
    });
}

/*
 * Keeps the list of calls and two answer tables behind one mutex, so calls may arrive on one
 * thread while a test reads or fills them on another.
 */
#include "engine/platform/RecordingHost.h"

namespace eng {

bool RecordingHost::callVoid(const HostMethod& method, const HostArgs& args) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back({method, args});
    return true;
}

std::optional<int> RecordingHost::callInt(const HostMethod& method, const HostArgs& args) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back({method, args});
    // With 5 set for the arguments {1} and 9 for any arguments, {1} gives 5 and {2} gives 9.
    if (auto exact = exactAnswers_.find({method, args}); exact != exactAnswers_.end()) {
        return exact->second;
    }
    if (auto any = anyAnswers_.find(method); any != anyAnswers_.end()) {
        return any->second;
    }
    return std::nullopt;
}

void RecordingHost::setIntAnswer(const HostMethod& method, const HostArgs& args, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    exactAnswers_[{method, args}] = value;
}

void RecordingHost::setIntAnswer(const HostMethod& method, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    anyAnswers_[method] = value;
}

std::vector<HostCall> RecordingHost::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returned as a copy, so later calls do not change what the caller holds.
    return calls_;
}

void RecordingHost::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The answers set so far stay in force.
    calls_.clear();
}

}  // namespace eng

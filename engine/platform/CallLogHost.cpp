#include "engine/platform/CallLogHost.h"

#include "engine/platform/NullHost.h"

namespace eng {

CallLogHost::CallLogHost(std::shared_ptr<Host> inner)
    : inner_(inner ? std::move(inner) : std::make_shared<NullHost>()) {}

// The call takes its place before the inner host runs, and the inner host runs outside the
// lock: it may call back into the game, which may call the host again.
bool CallLogHost::callVoid(const HostMethod& method, const HostArgs& args) {
    size_t at = record({method, args});
    bool found = inner_->callVoid(method, args);
    complete(at, found, std::nullopt);
    return found;
}

std::optional<int> CallLogHost::callInt(const HostMethod& method, const HostArgs& args) {
    size_t at = record({method, args});
    std::optional<int> answer = inner_->callInt(method, args);
    complete(at, answer.has_value(), answer);
    return answer;
}

size_t CallLogHost::record(HostCall call) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({std::move(call), false, std::nullopt});
    return entries_.size() - 1;
}

void CallLogHost::complete(size_t at, bool found, std::optional<int> answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_[at].found = found;
    entries_[at].answer = answer;
}

std::vector<CallLogHost::Entry> CallLogHost::entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

}  // namespace eng

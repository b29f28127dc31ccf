#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/Host.h"

namespace eng {

// A host for tests: has every void method and records every call in order; int queries are
// answered from a table the test fills (a query with no answer fails its look-up, and is still
// recorded). Thread-safe.
class RecordingHost : public Host {
public:
    bool callVoid(const HostMethod& method, const HostArgs& args) override;
    std::optional<int> callInt(const HostMethod& method, const HostArgs& args) override;

    // Answer for these exact arguments; takes precedence over the any-arguments answer.
    void setIntAnswer(const HostMethod& method, const HostArgs& args, int value);
    // Answer whatever the arguments.
    void setIntAnswer(const HostMethod& method, int value);

    std::vector<HostCall> calls() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<HostCall> calls_;
    std::map<std::pair<HostMethod, HostArgs>, int> exactAnswers_;
    std::map<HostMethod, int> anyAnswers_;
};

}  // namespace eng

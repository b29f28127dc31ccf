#pragma once
#include <memory>
#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/platform/Host.h"

namespace eng {

// Wraps a host: every call is written down in order, with what the host answered, and then
// passed on unchanged, so a run can report what the game asked of its host without changing
// how the host behaves. Thread-safe.
class CallLogHost : public Host {
public:
    struct Entry {
        HostCall call;
        bool found = false;          // the host had the method
        std::optional<int> answer;   // int queries: what came back
    };

    // A null inner host is a host without methods.
    explicit CallLogHost(std::shared_ptr<Host> inner);

    bool callVoid(const HostMethod& method, const HostArgs& args) override;
    std::optional<int> callInt(const HostMethod& method, const HostArgs& args) override;

    std::vector<Entry> entries() const;
    const std::shared_ptr<Host>& inner() const { return inner_; }

private:
    size_t record(HostCall call);
    void complete(size_t at, bool found, std::optional<int> answer);

    std::shared_ptr<Host> inner_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace eng

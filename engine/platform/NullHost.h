#pragma once
#include "engine/platform/Host.h"

namespace eng {

// A host that has none of the methods, like one built without the bridge class.
class NullHost : public Host {
public:
    bool callVoid(const HostMethod& method, const HostArgs& args) override;
    std::optional<int> callInt(const HostMethod& method, const HostArgs& args) override;
};

}  // namespace eng

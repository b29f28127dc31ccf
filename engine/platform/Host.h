#pragma once
#include <optional>

#include "engine/platform/HostCall.h"

namespace eng {

// The application that hosts the game. Each call looks the static method up first; a host that
// lacks it answers false / nullopt and nothing is called. Arguments already match the signature.
class Host {
public:
    virtual ~Host() = default;
    // A method returning void; false when the look-up failed.
    virtual bool callVoid(const HostMethod& method, const HostArgs& args) = 0;
    // A method returning int; nullopt when the look-up failed.
    virtual std::optional<int> callInt(const HostMethod& method, const HostArgs& args) = 0;
};

}  // namespace eng

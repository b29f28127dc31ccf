#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Host.h"

namespace eng {

// The game's only way to the host application: static methods looked up by class path, method
// name and signature on every call. Every failure (no such method, arguments that do not fit the
// signature, a host that throws) is swallowed: void calls become no-ops, int queries nullopt.
// Callable from any thread; the installed host is shared, so replacing it mid-call is safe.
class HostBridge {
public:
    // Installs the host (null: a NullHost) and returns the previous one.
    static std::shared_ptr<Host> install(std::shared_ptr<Host> host);
    static std::shared_ptr<Host> installed();

    static void callStaticVoid(const std::string& className, const std::string& method,
                               const std::string& signature, const HostArgs& args = {});
    static std::optional<int> callStaticInt(const std::string& className, const std::string& method,
                                            const std::string& signature, const HostArgs& args = {});

private:
    static bool fits(const HostMethod& method, const HostArgs& args, bool wantsInt);
};

}  // namespace eng

#include "engine/platform/HostBridge.h"

#include <mutex>

#include "engine/platform/JniSignature.h"
#include "engine/platform/Log.h"
#include "engine/platform/NullHost.h"

namespace eng {
namespace {
std::mutex& hostMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<Host>& hostSlot() {
    static std::shared_ptr<Host> host = std::make_shared<NullHost>();
    return host;
}
}  // namespace

std::shared_ptr<Host> HostBridge::install(std::shared_ptr<Host> host) {
    if (!host) {
        host = std::make_shared<NullHost>();
    }
    std::lock_guard<std::mutex> lock(hostMutex());
    std::swap(host, hostSlot());
    return host;
}

std::shared_ptr<Host> HostBridge::installed() {
    std::lock_guard<std::mutex> lock(hostMutex());
    return hostSlot();
}

// A call that does not fit its own signature is the caller's mistake, so it gets a log line;
// a missing method is normal (hosts differ) and stays silent.
bool HostBridge::fits(const HostMethod& method, const HostArgs& args, bool wantsInt) {
    std::optional<JniSignature> signature = JniSignature::parse(method.signature);
    bool ok = signature && signature->accepts(args) &&
              (signature->result() == JniSignature::Type::Int) == wantsInt;
    if (!ok) {
        log("host bridge: call does not fit its signature: %s", describe({method, args}).c_str());
    }
    return ok;
}

void HostBridge::callStaticVoid(const std::string& className, const std::string& method,
                                const std::string& signature, const HostArgs& args) {
    HostMethod target{className, method, signature};
    if (!fits(target, args, false)) {
        return;
    }
    try {
        installed()->callVoid(target, args);
    } catch (...) {
        // The host's trouble must never reach the game.
    }
}

std::optional<int> HostBridge::callStaticInt(const std::string& className, const std::string& method,
                                             const std::string& signature, const HostArgs& args) {
    HostMethod target{className, method, signature};
    if (!fits(target, args, true)) {
        return std::nullopt;
    }
    try {
        return installed()->callInt(target, args);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace eng

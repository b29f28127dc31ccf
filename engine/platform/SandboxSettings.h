#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>

namespace eng {

// How the desktop sandbox answers what a phone's store or ad network would decide.
enum class SandboxAnswer { Approve, Decline, Ask };

// "approve", "decline" or "ask"; nullopt for anything else.
std::optional<SandboxAnswer> parseSandboxAnswer(std::string_view text);

struct SandboxSettings {
    // Asked on the sandbox's own thread; must give up (answer false) once stop is requested.
    using Asker = std::function<bool(const std::string& question, std::stop_token stop)>;

    SandboxAnswer purchases = SandboxAnswer::Approve;
    SandboxAnswer videos = SandboxAnswer::Approve;
    double delaySeconds = 1.0;  // between the decision and the callback
    // The delay counts the seconds that SandboxHost::advance is given (the frames of a run
    // without a window) instead of real time; the callbacks then come from advance's thread.
    bool frameTimed = false;
    // Message code of a purchase request -> product id reported back.
    std::map<int, int> purchaseItems = defaultPurchaseItems();
    // Message codes that ask for a rewarded video.
    std::set<int> videoCodes = {8};
    Asker ask;  // empty: ask on the terminal

    // The store's and the piggy bank's request codes and the products they stand for.
    static std::map<int, int> defaultPurchaseItems();
};

}  // namespace eng

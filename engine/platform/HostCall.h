#pragma once
#include <compare>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// One argument of a host call: the host's static methods take ints and strings only.
using HostArg = std::variant<int, std::string>;
using HostArgs = std::vector<HostArg>;

// A static method of the host, named the way the host looks it up.
struct HostMethod {
    std::string className;  // "quillon/CJni"
    std::string name;       // "vexilSendMessage"
    std::string signature;  // "(I)V"
    auto operator<=>(const HostMethod&) const = default;
};

struct HostCall {
    HostMethod method;
    HostArgs args;
    bool operator==(const HostCall&) const = default;
};

// One line for logs: quillon/CJni.onEvent(Ljava/lang/String;Ljava/lang/String;)V "a", "b"
std::string describe(const HostCall& call);

}  // namespace eng

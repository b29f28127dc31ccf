/*
 * Writes a host call as one log line, with strings in quotes and ints bare.
 */
#include "engine/platform/HostCall.h"

namespace eng {

std::string describe(const HostCall& call) {
    std::string line = call.method.className + "." + call.method.name + call.method.signature;
    // A space goes before the first argument, a comma before later ones.
    const char* separator = " ";
    for (const HostArg& arg : call.args) {
        line += separator;
        separator = ", ";
        if (const int* n = std::get_if<int>(&arg)) {
            line += std::to_string(*n);
        } else {
            line += "\"" + std::get<std::string>(arg) + "\"";
        }
    }
    return line;
}

}  // namespace eng

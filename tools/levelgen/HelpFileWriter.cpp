/*
 * Builds a level's property list as one string, entry by entry in a fixed order, from the shots,
 * stars and fills that the generator has already worked out.
 */
#include "HelpFileWriter.h"

#include <cstdio>

namespace {
// Key and value go in without XML escaping, so callers must pass text free of markup characters,
// as the numbers and commas here are.
void pair(std::string& out, const std::string& key, const std::string& value) {
    out += "    <key>" + key + "</key>\n    <string>" + value + "</string>\n";
}
}  // namespace

std::string HelpFileWriter::text(const GeneratedLevel& level) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                      "<!--this is xml comment-->\n<dict>\n";
    pair(out, "remainCount", std::to_string(level.helpShots));
    std::string stars;
    // The separator follows the last number too: "100, 200, 300, ".
    for (int s : level.stars) stars += std::to_string(s) + ", ";
    pair(out, "star", stars);
    std::string fills;
    for (double f : level.fills) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%0.2f, ", f);
        fills += buf;
    }
    pair(out, "bombFill", fills);
    std::string empty;
    // One zero per shot, so 3 shots give "0, 0, 0, "; the same string serves all sequences.
    for (int i = 0; i < level.helpShots; ++i) empty += "0, ";
    for (int k = 1; k <= kSequences; ++k) pair(out, "bubbleOrder" + std::to_string(k), empty);
    out += "</dict>\n</plist>\n";
    return out;
}

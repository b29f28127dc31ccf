/*
 * Loads bitmap font descriptions and answers glyph and kerning look-ups from them. getOrLoad
 * resolves the name, looks in the cache and otherwise reads the whole file; init then feeds the
 * text line by line to parseLine, which splits each line with fieldsOf and fills the members.
 * Look-ups read those members and change nothing.
 */
#include "engine/render/BMFontConfiguration.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/RefPtr.h"
#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"

namespace eng {
namespace {

// Keyed by resolved path, so two names that lead to the same file share one configuration. The map
// holds a reference to each entry until purgeCache; a caller that keeps the pointer beyond a purge
// needs a reference of its own.
std::map<std::string, RefPtr<BMFontConfiguration>>& cache() {
    static std::map<std::string, RefPtr<BMFontConfiguration>> configurations;
    return configurations;
}

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fieldsOf(const std::string& line, std::string& tag) {
    std::map<std::string, std::string> fields;
    size_t i = 0, n = line.size();
    auto skipSpace = [&] { while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
    skipSpace();
    size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
    tag = line.substr(start, i - start);
    // From `char id=65 x=2` this yields id "65" and x "2", with "char" already taken as the tag. A
    // repeated key keeps its last value.
    while (i < n) {
        skipSpace();
        size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ') ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        // A word without '=' is dropped; the next round skips the space it stopped at, so the loop
        // still moves on.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line. i then becomes n + 1, which is why the
            // scans test i < n before they read.
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t valueStart = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        if (!key.empty()) fields[key] = value;
    }
    return fields;
}

// A missing key and text that does not start with a number both give 0, so parseLine can't tell
// them from a written 0.
int number(const std::map<std::string, std::string>& fields, const char* key) {
    auto it = fields.find(key);
    if (it == fields.end()) return 0;
    long v = std::strtol(it->second.c_str(), nullptr, 10);
    // Half the int range leaves room for adding two parsed values without overflow, and lets the
    // "info" branch take the absolute value of any result.
    return int(std::max(long(INT_MIN / 2), std::min(long(INT_MAX / 2), v)));
}

}  // namespace

BMFontConfiguration* BMFontConfiguration::getOrLoad(const std::string& fntFile) {
    std::string fullPath = resolveAssetPath(fntFile);
    if (fullPath.empty()) {
        log("bitmap font: '%s' not found", fntFile.c_str());
        return nullptr;
    }
    auto it = cache().find(fullPath);
    if (it != cache().end()) return it->second.get();
    std::ifstream in(fullPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    BMFontConfiguration* config = makeRef<BMFontConfiguration>(fullPath, text.str());
    // Failures are not cached, so a later call reads the file again and logs again.
    if (!config) {
        log("bitmap font: '%s' is not a usable .fnt file", fntFile.c_str());
        return nullptr;
    }
    cache()[fullPath] = config;
    return config;
}

void BMFontConfiguration::purgeCache() { cache().clear(); }

bool BMFontConfiguration::init(const std::string& fullPath, const std::string& text) {
    std::string directory = assetDirectoryOf(fullPath);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) parseLine(line, directory);
    bool anyPage = false;
    // pages_ can hold empty names for ids that were skipped, so its size alone does not prove that
    // a page exists.
    for (const std::string& page : pages_) anyPage = anyPage || !page.empty();
    return hasCommon_ && anyPage;
}

void BMFontConfiguration::parseLine(const std::string& line, const std::string& directory) {
    std::string tag;
    std::map<std::string, std::string> f = fieldsOf(line, tag);
    if (tag == "info") {
        fontSize_ = std::abs(number(f, "size"));
    } else if (tag == "common") {
        hasCommon_ = true;
        lineHeight_ = number(f, "lineHeight");
        base_ = number(f, "base");
    } else if (tag == "page") {
        int id = number(f, "id");
        // The range check comes before the resize, so a wild id can't make the vector huge or wrap
        // around when converted to size_t.
        if (id < 0 || id > 255 || f["file"].empty()) return;
        // If id 2 comes first, the vector grows to three entries, with 0 and 1 empty until their
        // own lines arrive.
        if (pages_.size() <= size_t(id)) pages_.resize(size_t(id) + 1);
        pages_[size_t(id)] = directory + f["file"];
    } else if (tag == "char") {
        Glyph g;
        g.rect = Rect(float(number(f, "x")), float(number(f, "y")), float(number(f, "width")), float(number(f, "height")));
        g.xOffset = number(f, "xoffset");
        g.yOffset = number(f, "yoffset");
        g.xAdvance = number(f, "xadvance");
        g.page = number(f, "page");
        glyphs_[number(f, "id")] = g;
    } else if (tag == "kerning") {
        // The order of the pair matters: a line for first=65 second=86 says nothing about 86
        // followed by 65.
        kerning_[{number(f, "first"), number(f, "second")}] = number(f, "amount");
    }
}

// The pointer leads into this configuration's own map and must not outlive it.
const BMFontConfiguration::Glyph* BMFontConfiguration::getGlyph(int codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BMFontConfiguration::getKerning(int first, int second) const {
    auto it = kerning_.find({first, second});
    return it == kerning_.end() ? 0 : it->second;
}

}  // namespace eng

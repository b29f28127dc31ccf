/*
 * Turns a level's help file into numbers: load picks a reader, fetches the dictionary and hands it
 * to parse, which splits each value into tokens and converts them. Bad input never stops a level
 * from loading, since a missing file, a missing key or a bad number ends in empty, zero or clamped
 * data. The installed reader is the only shared state.
 */
#include "game/board/LevelHelpFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "game/board/LevelHelpSource.h"

namespace {
// Created on first use, so it is ready whenever setReader or load is first called; it stays empty
// until a reader is set.
LevelHelpFile::Reader& installedReader() {
    static LevelHelpFile::Reader reader;
    return reader;
}

bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::vector<int> intTokens(const std::string& text) {
    std::vector<int> values;
    for (const std::string& token : LevelHelpFile::splitTokens(text)) values.push_back(LevelHelpFile::parseInt(token));
    return values;
}
}  // namespace

// File numbers start at 1: index 0 reads help_1.xml.
std::string LevelHelpFile::pathForLevel(int levelIndex) {
    char path[48];
    std::snprintf(path, sizeof path, "vardel/help_%d.xml", levelIndex + 1);
    return path;
}

void LevelHelpFile::setReader(Reader reader) { installedReader() = std::move(reader); }

LevelHelpData LevelHelpFile::load(int levelIndex) {
    std::string path = pathForLevel(levelIndex);
    const Reader& reader = installedReader() ? installedReader() : LevelHelpSource::assetReader();
    std::optional<Dictionary> dictionary = reader(path);
    // An empty dictionary is treated like a missing file.
    if (!dictionary || dictionary->empty()) {
        eng::log("level help file %s is missing or unreadable; using the level table's values", path.c_str());
        return {};
    }
    return parse(*dictionary, path);
}

LevelHelpData LevelHelpFile::parse(const Dictionary& dictionary, const std::string& path) {
    LevelHelpData data;
    if (auto it = dictionary.find("remainCount"); it != dictionary.end()) {
        std::vector<int> shots = intTokens(it->second);
        // The emptiness test must come first, as a value of only separators yields no tokens.
        if (shots.empty() || shots[0] <= 0) {
            eng::log("level help file %s: remainCount \"%s\" is not a shot count", path.c_str(), it->second.c_str());
        } else if (shots[0] > kMaxShots) {
            eng::log("level help file %s: remainCount %d is more than a level can play; using %d", path.c_str(),
                     shots[0], kMaxShots);
            data.remainCount = kMaxShots;
        } else {
            data.remainCount = shots[0];
        }
    }
    if (auto it = dictionary.find("star"); it != dictionary.end()) data.star = intTokens(it->second);
    if (auto it = dictionary.find("bombFill"); it != dictionary.end()) {
        for (const std::string& token : splitTokens(it->second)) data.bombFill.push_back(parseFloat(token));
    }
    for (int k = 1; k <= kSequences; ++k) {
        // Keys count from 1 and the array from 0: bubbleOrder1 fills entry 0.
        if (auto it = dictionary.find("bubbleOrder" + std::to_string(k)); it != dictionary.end())
            data.bubbleOrders[k - 1] = intTokens(it->second);
    }
    return data;
}

// Runs of separators give no empty tokens: "3,, 5" becomes "3" and "5".
std::vector<std::string> LevelHelpFile::splitTokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i])) ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

int LevelHelpFile::parseInt(const std::string& token) {
    errno = 0;
    // strtol itself stops at the limits of long, so the clamps below also hold for numbers too big
    // for long.
    long v = std::strtol(token.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

float LevelHelpFile::parseFloat(const std::string& token) {
    float v = std::strtof(token.c_str(), nullptr);
    // Overflow, "inf" and "nan" all become 0.
    return std::isfinite(v) ? v : 0.0f;
}

// The tenth is rounded down: from index 50 on, 25 gives 23 and 21 gives 19, while 20 stays 20.
int LevelHelpFile::shotsForLevel(int levelIndex, int value) {
    return (levelIndex >= 50 && value >= 21) ? value - value / 10 : value;
}

#pragma once
#include <set>
#include <string>

// What a res folder offers to code that names assets: its files, and the frames of every
// sprite sheet in it (a ".png" name is satisfied by either).
class ResIndex {
public:
    explicit ResIndex(std::string resDir);
    bool has(const std::string& assetPath) const;
    bool hasFile(const std::string& assetPath) const;
    const std::set<std::string>& frames() const { return frames_; }

private:
    std::string resDir_;
    std::set<std::string> frames_;
};

#pragma once
#include <map>
#include <set>
#include <string>

// What the art manifests of content/art will put into res: loose picture files and the frames
// of each sprite sheet. Skeletons are checked against it, so they need not wait for the paint.
class ArtIndex {
public:
    // Reads images.json and every sheets/*.json of the folder.
    bool load(const std::string& artDir, std::string& error);

    bool hasFile(const std::string& resPath) const { return files_.count(resPath) > 0; }
    // Null when no manifest writes that sheet (a .plist path under res).
    const std::set<std::string>* sheetFrames(const std::string& resPath) const;

private:
    bool loadManifest(const std::string& path, std::string& error);

    std::set<std::string> files_;
    std::map<std::string, std::set<std::string>> sheets_;
};

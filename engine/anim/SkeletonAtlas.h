#pragma once
#include <map>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

// The picture side of a skeleton: a small text file listing page pictures, named
// rectangles cut from them and sprite sheets (format in content/skeletons/README.md).
class SkeletonAtlas {
public:
    // False, with a log line, when the file is missing or a line cannot be read.
    bool load(const std::string& atlasFile);
    bool parse(const std::string& text, const std::string& directory, const std::string& label);

    // The picture an attachment names: a region or page of this atlas, else a sheet frame,
    // else an image file next to the atlas or on the search paths. Null when none exists.
    SpriteFrame* findPicture(const std::string& name) const;
    const std::string& getDirectory() const { return directory_; }

private:
    bool parseLine(const std::string& line, std::string& error);
    bool addPage(const std::string& file, std::string& error);
    bool addRegion(const std::string& name, float x, float y, float w, float h, std::string& error);

    std::string directory_;
    std::string label_;  // the atlas file, for log lines
    bool hasPage_ = false;
    bool hasSheet_ = false;
    RefPtr<Texture2D> page_;  // null when the page picture is missing
    std::map<std::string, RefPtr<SpriteFrame>> regions_;
};

}  // namespace eng

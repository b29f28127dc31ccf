#pragma once
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/Value.h"

namespace eng {


// Sprite frames by name, filled from packed sheets (an XML plist with a "frames" dictionary
// and a "metadata" dictionary naming the texture next to the plist). Formats 0 to 3 of the
// common sheet packer are read. Director-independent, like the texture cache.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Adds every frame of the sheet; the texture is the one the metadata names (else the plist
    // name with ".png"). A sheet already loaded is not read again. A missing or damaged plist,
    // or a missing texture, logs and adds nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name, or nullptr (with a log line).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }
    size_t getSpriteFrameCount() const { return frames_.size(); }

    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames the sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Drops frames nobody but the cache holds.
    void removeUnusedSpriteFrames();

private:
    bool readSheet(const std::string& plist, std::string& fullPath, ValueMap& root) const;
    void addFramesFromSheet(const std::string& fullPath, const ValueMap& root, Texture2D* texture);
    void forgetIncompleteSheets();

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;  // looked up by name for every bubble drawn
    std::map<std::string, std::vector<std::string>> framesBySheet_;
};

}  // namespace eng

/*
 * Resolves a name found inside an asset to a path or a sprite frame, stopping at the first place
 * that has it. The frame cache is asked before the disk, so a cached frame hides an image file of
 * the same name.
 */
#include "engine/render/PictureLookup.h"

#include "engine/render/AssetPath.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace eng {

std::string findFileNear(const std::string& name, const std::string& directory) {
    if (name.empty()) return {};
    if (!directory.empty() && name.front() != '/') {
        // The two are joined as they stand, so directory must end with its separator.
        std::string near = resolveAssetPath(directory + name);
        if (!near.empty()) return near;
    }
    return resolveAssetPath(name);
}

SpriteFrame* findPicture(const std::string& name, const std::string& directory) {
    if (name.empty()) return nullptr;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (frames->hasSpriteFrame(name)) return frames->getSpriteFrameByName(name);
    std::string path = findFileNear(name, directory);
    if (path.empty()) return nullptr;
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) return nullptr;
    return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

}  // namespace eng

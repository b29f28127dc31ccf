#include "engine/render/PictureLookup.h"

#include "engine/render/AssetPath.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace eng {

std::string findFileNear(const std::string& name, const std::string& directory) {
    if (name.empty()) return {};
    FileUtils* files = FileUtils::getInstance();
    if (!directory.empty() && name.front() != '/' && files->isFileExist(directory + name))
        return files->fullPathForFilename(directory + name);
    if (files->isFileExist(name)) return files->fullPathForFilename(name);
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

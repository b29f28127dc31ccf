/*
 * Keeps one texture per key, so repeated requests for a picture share it. addImage() has two
 * steps: found_ leads from the requested name to a full path, and textures_ from that path to the
 * texture. found_ merely saves the file search and is dropped whenever the file service's look-up
 * version changes. The textures themselves stay until one of the remove methods takes them out.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {
// Reset to null by destroyInstance(), so a later getInstance() starts a new, empty cache.
TextureCache* gTextureCache = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!gTextureCache) gTextureCache = new TextureCache();
    return gTextureCache;
}

void TextureCache::destroyInstance() {
    delete gTextureCache;
    gTextureCache = nullptr;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    uint64_t version = FileUtils::getInstance()->getLookupVersion();
    if (version != foundVersion_) {
        found_.clear();
        foundVersion_ = version;
    }
    if (auto known = found_.find(path); known != found_.end()) {
        auto it = textures_.find(known->second);
        // If the texture has been removed since, the name goes through the full search again.
        if (it != textures_.end()) return it->second.get();
    }
    std::string fullPath = resolveAssetPath(path);
    if (fullPath.empty()) {
        log("texture cache: image '%s' not found", path.c_str());
        return nullptr;
    }
    found_[path] = fullPath;
    // Two names can lead to the same file; the second one gets the texture already loaded.
    auto it = textures_.find(fullPath);
    if (it != textures_.end()) return it->second.get();
    Texture2D* texture = Texture2D::createWithFile(fullPath);
    // A failed load is not stored in textures_, so the next request tries the file again.
    if (!texture) return nullptr;  // Texture2D has logged why
    textures_[fullPath] = texture;
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) return;
    textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The key is tried as it stands first, for pictures added under a name of their own, and then
    // as a file name. Nothing is loaded here.
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
    std::string fullPath = resolveAssetPath(key);
    it = fullPath.empty() ? textures_.end() : textures_.find(fullPath);
    return it != textures_.end() ? it->second.get() : nullptr;
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& [key, cached] : textures_)
        if (cached.get() == texture) return key;
    return {};
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The scan goes on after a match because one texture may sit under several keys. The pointer
    // is only compared, so it does not matter if an erase frees the texture.
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.erase(key) > 0) return;
    std::string fullPath = resolveAssetPath(key);
    if (!fullPath.empty()) textures_.erase(fullPath);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache's own reference is the last one.
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    found_.clear();
}

}  // namespace eng

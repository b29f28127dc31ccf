#pragma once
#include <map>
#include <unordered_map>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace eng {

// Textures by key, shared by every sprite that shows the same picture. Files are keyed by
// their resolved full path; in-memory pictures by the key they were added under. It does not
// depend on the Director, so sheets can load before the first scene exists.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The texture of an image file (found through the asset search); loaded once.
    // A missing or unreadable image logs and gives nullptr.
    Texture2D* addImage(const std::string& path);
    // Registers a texture made elsewhere (painted in memory, downloaded) under a key.
    void addTexture(Texture2D* texture, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key a texture is cached under, or "" when it is not cached.
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

private:
    std::map<std::string, RefPtr<Texture2D>> textures_;
    // The full path each name asked of addImage found, while the file service's look-up
    // stays the same and that texture is cached.
    std::unordered_map<std::string, std::string> found_;
    uint64_t foundVersion_ = 0;
};

}  // namespace eng

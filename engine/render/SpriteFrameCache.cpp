/*
 * Keeps sprite frames by name and fills them from packed sheets. Each addSpriteFramesWithFile
 * overload skips a loaded sheet, obtains a texture, has readSheet parse the plist, and hands both
 * to addFramesFromSheet. Two maps work together: one holds the frames by name, the other records
 * under the sheet's resolved path which names it added. Removing single frames or groups of them
 * ends in forgetIncompleteSheets, which keeps the second map in line with the first.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {
// Created by the first getInstance and deleted by destroyInstance. A getInstance after that starts
// with an empty cache, and pointers to the earlier one are dangling.
SpriteFrameCache* gFrameCache = nullptr;

// The numbers of a packer string such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(const std::string& text) {
    // strtof is tried at each position; where it consumes nothing, one character is skipped.
    // Braces and commas fall away like this, while a sign stays with its number: "{-3,4}" gives -3
    // and 4.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        float value = std::strtof(p, &end);
        if (end != p) {
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

const Value& entry(const ValueMap& d, const char* key) {
    auto it = d.find(key);
    // A missing key gives the shared null value, so lookups can be chained without checks.
    // Otherwise the reference points into the map, which has to outlive it.
    return it == d.end() ? Value::Null : it->second;
}

Rect rectOf(const ValueMap& d, const char* key) {
    std::vector<float> n = numbersIn(entry(d, key).asString());
    // Anything but exactly four numbers becomes the zero rectangle, which readFrame then rejects
    // as having no area.
    return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

Vec2 vecOf(const ValueMap& d, const char* key) {
    std::vector<float> n = numbersIn(entry(d, key).asString());
    return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size sizeOf(const ValueMap& d, const char* key) {
    Vec2 p = vecOf(d, key);
    return Size(p.x, p.y);
}

float floatOf(const ValueMap& d, const char* key) { return entry(d, key).asFloat(); }

bool boolOf(const ValueMap& d, const char* key) { return entry(d, key).asBool(); }

// One frame description in the layout of the sheet's format; false when it is unusable.
struct FrameInfo {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

bool readFrame(const ValueMap& d, int format, FrameInfo& f) {
    if (format == 0) {
        // Format 0 keeps each number under its own key; the later formats pack them into brace
        // strings.
        f.rect = Rect(floatOf(d, "x"), floatOf(d, "y"), floatOf(d, "width"), floatOf(d, "height"));
        f.offset = Vec2(floatOf(d, "offsetX"), floatOf(d, "offsetY"));
        // A negative original size is read as its magnitude.
        f.originalSize = Size(std::abs(floatOf(d, "originalWidth")), std::abs(floatOf(d, "originalHeight")));
    } else if (format == 1 || format == 2) {
        f.rect = rectOf(d, "frame");
        // A "rotated" key counts only in format 2; in format 1 it is ignored.
        f.rotated = format == 2 && boolOf(d, "rotated");
        f.offset = vecOf(d, "offset");
        f.originalSize = sizeOf(d, "sourceSize");
    } else if (format == 3) {
        f.rect = rectOf(d, "textureRect");
        f.rotated = boolOf(d, "textureRotated");
        f.offset = vecOf(d, "spriteOffset");
        f.originalSize = sizeOf(d, "spriteSourceSize");
    } else {
        // An unknown format makes every frame of the sheet unusable, and each is logged by the
        // caller.
        return false;
    }
    // Without a usable original size the picture counts as untrimmed and measures what its
    // rectangle measures.
    if (f.originalSize.width <= 0 || f.originalSize.height <= 0) f.originalSize = f.rect.size;
    return f.rect.size.width > 0 && f.rect.size.height > 0;
}

int sheetFormat(const ValueMap& root) { return entry(entry(root, "metadata").asValueMap(), "format").asInt(); }

std::string textureNameFor(const std::string& fullPath, const ValueMap& root) {
    const ValueMap& meta = entry(root, "metadata").asValueMap();
    // The first name present wins: "textureFileName", then "realTextureFileName", both taken
    // relative to the sheet's directory. With neither, the sheet's extension is replaced, so
    // "ui/bubbles.plist" leads to "ui/bubbles.png".
    std::string name = entry(meta, "textureFileName").asString();
    if (name.empty()) name = entry(meta, "realTextureFileName").asString();
    if (!name.empty()) return assetDirectoryOf(fullPath) + name;
    size_t dot = fullPath.find_last_of('.');
    return (dot == std::string::npos ? fullPath : fullPath.substr(0, dot)) + ".png";
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!gFrameCache) gFrameCache = new SpriteFrameCache();
    return gFrameCache;
}

void SpriteFrameCache::destroyInstance() {
    delete gFrameCache;
    gFrameCache = nullptr;
}

bool SpriteFrameCache::readSheet(const std::string& plist, std::string& fullPath, ValueMap& root) const {
    // The resolved path is handed back as well, because it is the key under which the sheet is
    // recorded; different spellings that resolve to one path count as one sheet.
    fullPath = resolveAssetPath(plist);
    if (fullPath.empty()) {
        log("sprite frames: sheet '%s' not found", plist.c_str());
        return false;
    }
    root = FileUtils::getInstance()->getValueMapFromFile(fullPath);  // logs what is damaged
    if (entry(root, "frames").getType() != Value::Type::MAP) {
        log("sprite frames: sheet '%s' has no frames", plist.c_str());
        return false;
    }
    return true;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string fullPath;
    ValueMap root;
    // The loaded check comes first, so a repeated call parses no plist. readSheet must succeed
    // before the next line, which takes the texture's name from the parsed root.
    if (isSpriteFramesWithFileLoaded(plist) || !readSheet(plist, fullPath, root)) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(textureNameFor(fullPath, root));
    if (!texture) {
        log("sprite frames: sheet '%s' lacks its texture", plist.c_str());
        return;
    }
    addFramesFromSheet(fullPath, root, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // Checked here as well as in the overload called below, so that a loaded sheet does not cause
    // its texture to be loaded again.
    if (isSpriteFramesWithFileLoaded(plist)) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        log("sprite frames: sheet '%s' lacks its texture", plist.c_str());
        return;
    }
    addSpriteFramesWithFile(plist, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    std::string fullPath;
    ValueMap root;
    if (!texture || isSpriteFramesWithFileLoaded(plist) || !readSheet(plist, fullPath, root)) return;
    addFramesFromSheet(fullPath, root, texture);
}

void SpriteFrameCache::addFramesFromSheet(const std::string& fullPath, const ValueMap& root, Texture2D* texture) {
    int format = sheetFormat(root);
    // Indexing creates the record at once, so from here on the sheet counts as loaded, even if
    // some of its frames turn out unreadable.
    std::vector<std::string>& added = framesBySheet_[fullPath];
    for (const auto& [name, description] : entry(root, "frames").asValueMap()) {
        FrameInfo info;
        if (description.getType() != Value::Type::MAP || !readFrame(description.asValueMap(), format, info)) {
            log("sprite frames: frame '%s' in '%s' is unreadable", name.c_str(), fullPath.c_str());
            // One bad frame is skipped; the rest of the sheet is still added.
            continue;
        }
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, info.rect, info.rotated, info.offset, info.originalSize);
        addSpriteFrame(frame, name);
        added.push_back(name);
        if (format != 3) continue;
        for (const Value& alias : entry(description.asValueMap(), "aliases").asValueVector()) {
            if (alias.asString().empty()) continue;
            // An alias is a second name for the same frame object, not a copy. It is recorded with
            // the sheet too, so removing the sheet removes its aliases.
            addSpriteFrame(frame, alias.asString());
            added.push_back(alias.asString());
        }
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    std::string fullPath = resolveAssetPath(plist);
    return !fullPath.empty() && framesBySheet_.count(fullPath) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // A name already in use now leads to the new frame; the cache lets go of the old one.
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // The pointer is borrowed from the cache. A caller that keeps it past a removal has to hold
    // its own reference.
    if (it != frames_.end()) return it->second.get();
    log("sprite frames: no frame named '%s'", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesBySheet_.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
    forgetIncompleteSheets();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = framesBySheet_.find(resolveAssetPath(plist));
    if (it == framesBySheet_.end()) return;
    // The recorded names include aliases. The path is resolved the same way as on loading, so the
    // same record is found.
    for (const std::string& name : it->second) frames_.erase(name);
    framesBySheet_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // erase returns the next iterator, which keeps the loop valid while entries disappear.
        it = it->second->getTexture() == texture ? frames_.erase(it) : std::next(it);
    }
    forgetIncompleteSheets();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 means the map's own RefPtr is the sole holder. A sprite showing the frame
        // holds another reference, so its frame stays.
        it = it->second->getReferenceCount() == 1 ? frames_.erase(it) : std::next(it);
    }
    forgetIncompleteSheets();
}

void SpriteFrameCache::forgetIncompleteSheets() {
    // A sheet that lost frames counts as not loaded, so loading it again brings them back.
    for (auto it = framesBySheet_.begin(); it != framesBySheet_.end();) {
        bool complete = true;
        // If a sheet recorded a, b and c and b is gone, the whole record goes. Frames a and c stay
        // available by name, and loading the sheet again replaces them along with b.
        for (const std::string& name : it->second) complete = complete && frames_.count(name) > 0;
        it = complete ? std::next(it) : framesBySheet_.erase(it);
    }
}

}  // namespace eng

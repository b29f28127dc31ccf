/*
 * Reads a small line-based text into a map from picture names to sprite frames, then answers
 * lookups from that map. load finds the file and passes its text to parse, which hands each line
 * to parseLine. Line order matters: a page line sets the current page, and the region lines after
 * it cut from that page. Sheets go to the shared SpriteFrameCache instead of the map. A malformed
 * line fails the load, while a picture that cannot be found is only logged.
 */
#include "engine/anim/SkeletonAtlas.h"

#include <sstream>

#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/render/PictureLookup.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace eng {

bool SkeletonAtlas::load(const std::string& atlasFile) {
    std::string path = findFileNear(atlasFile, "");
    if (path.empty()) {
        log("skeleton atlas: '%s' not found", atlasFile.c_str());
        return false;
    }
    return parse(FileUtils::getInstance()->getStringFromFile(path), assetDirectoryOf(path), atlasFile);
}

bool SkeletonAtlas::parse(const std::string& text, const std::string& directory, const std::string& label) {
    // Set before the first line is read, because page and sheet names are looked up relative to
    // this directory.
    directory_ = directory;
    label_ = label;
    std::istringstream lines(text);
    std::string line, error;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!parseLine(line, error)) {
            log("skeleton atlas: '%s' line %d: %s", label.c_str(), number, error.c_str());
            return false;
        }
    }
    // Pictures may still come from files beside it, so the skeleton loads; but an atlas that
    // lists nothing is almost always an emptied file.
    if (!hasPage_ && !hasSheet_) log("skeleton atlas: '%s' lists no page or sheet", label.c_str());
    return true;
}

bool SkeletonAtlas::parseLine(const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::string keyword;
    if (!(in >> keyword) || keyword.front() == '#') return true;
    std::string name, rest;
    if (keyword == "page" || keyword == "sheet") {
        // The second read succeeds only when another word follows, so a file name containing a
        // space is refused.
        if (!(in >> name) || (in >> rest)) {
            error = keyword + " takes one file name";
            return false;
        }
        if (keyword == "page") return addPage(name, error);
        hasSheet_ = true;
        std::string path = findFileNear(name, directory_);
        if (path.empty()) log("skeleton atlas: '%s': sheet '%s' not found", label_.c_str(), name.c_str());
        else SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
        return true;
    }
    if (keyword == "region") {
        float x, y, w, h;
        if (!(in >> name >> x >> y >> w >> h) || (in >> rest)) {
            error = "region takes a name, x, y, width and height";
            return false;
        }
        return addRegion(name, x, y, w, h, error);
    }
    error = "unknown line '" + keyword + "'";
    return false;
}

bool SkeletonAtlas::addPage(const std::string& file, std::string& /*error*/) {
    // Set even when the picture turns out to be missing, so the page's regions are still accepted.
    // Clearing page_ keeps them from being cut out of the previous page.
    hasPage_ = true;
    page_ = nullptr;
    std::string path = findFileNear(file, directory_);
    Texture2D* texture = path.empty() ? nullptr : TextureCache::getInstance()->addImage(path);
    if (!texture) {
        // The skeleton still loads; what this page shows is simply not drawn.
        log("skeleton atlas: '%s': page picture '%s' not found or unreadable", label_.c_str(), file.c_str());
        return true;
    }
    page_ = texture;
    // The whole page is a picture too, under the file name as the atlas writes it.
    regions_[file] = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    return true;
}

bool SkeletonAtlas::addRegion(const std::string& name, float x, float y, float w, float h, std::string& error) {
    if (!hasPage_) {
        error = "region before any page";
        return false;
    }
    if (x < 0 || y < 0 || w <= 0 || h <= 0) {
        error = "region '" + name + "' has no area";
        return false;
    }
    if (!page_) return true;
    // Touching the edge is allowed: on a page 256 pixels wide, x 200 with width 56 fits and width
    // 57 fails.
    if (x + w > float(page_->getPixelsWide()) || y + h > float(page_->getPixelsHigh())) {
        error = "region '" + name + "' lies outside its page";
        return false;
    }
    regions_[name] = SpriteFrame::createWithTexture(page_.get(), Rect(x, y, w, h));
    return true;
}

SpriteFrame* SkeletonAtlas::findPicture(const std::string& name) const {
    auto it = regions_.find(name);
    if (it != regions_.end()) return it->second.get();
    // The qualifier is needed: inside the class, the plain name would mean this method.
    return eng::findPicture(name, directory_);
}

}  // namespace eng

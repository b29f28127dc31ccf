#include "engine/render/AssetPath.h"

#include "engine/storage/FileUtils.h"

namespace eng {

std::string resolveAssetPath(const std::string& name) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    // A name found through the search paths is a file already; an absolute one is not checked.
    if (full.empty() || (full == name && !FileUtils::getInstance()->isFileExist(full))) return std::string();
    return full;
}

std::string assetDirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace eng

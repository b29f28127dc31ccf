#include "engine/render/AssetPath.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/FileUtils.h"

namespace eng {

std::string resolveAssetPath(const std::string& name) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    std::error_code ec;
    return !full.empty() && std::filesystem::is_regular_file(full, ec) ? full : std::string();
}

std::string assetDirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace eng

#include "engine/render/AssetPath.h"

#include <filesystem>
#include <system_error>

namespace eng {
namespace {
std::vector<std::string>& searchPaths() {
    static std::vector<std::string> paths;
    return paths;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

std::string resolveAssetPath(const std::string& name) {
    if (name.empty()) return {};
    if (isFile(name)) return name;
    if (name.front() == '/') return {};
    for (const std::string& dir : searchPaths()) {
        std::string candidate = dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
        if (isFile(candidate)) return candidate;
    }
    return {};
}

void addAssetSearchPath(const std::string& directory) { searchPaths().push_back(directory); }

void clearAssetSearchPaths() { searchPaths().clear(); }

const std::vector<std::string>& getAssetSearchPaths() { return searchPaths(); }

std::string assetDirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace eng

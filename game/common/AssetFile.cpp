#include "game/common/AssetFile.h"

#include <fstream>
#include <iterator>

namespace {
std::string& rootDir() {
#ifdef QUILLON_RES_DIR
    static std::string dir = QUILLON_RES_DIR;
#else
    static std::string dir = "res";
#endif
    return dir;
}
}  // namespace

bool AssetFile::read(const std::string& path, std::string& bytes) {
    std::ifstream in(resolve(path), std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string AssetFile::resolve(const std::string& path) {
    if (path.empty() || path[0] == '/' || rootDir().empty()) {
        return path;
    }
    return rootDir() + "/" + path;
}

void AssetFile::setRoot(const std::string& root) {
    rootDir() = root;
}

const std::string& AssetFile::root() {
    return rootDir();
}

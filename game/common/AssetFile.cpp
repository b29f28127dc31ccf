#include "game/common/AssetFile.h"

#include <fstream>
#include <iterator>

#include "engine/storage/FileUtils.h"

namespace {
// "" until a caller sets one: then the res folder beside the running program.
std::string& rootDir() {
    static std::string dir;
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
    if (!path.empty() && path[0] == '/') {
        return path;
    }
    std::string root = rootDir();
    if (root.empty()) {
        // The same res folder the engine's "res" search path names, wherever the program is.
        root = eng::FileUtils::getInstance()->getResourceRoot();
        if (!root.empty() && root.back() != '/') {
            root += '/';
        }
        root += "res";
    }
    return root + "/" + path;
}

void AssetFile::setRoot(const std::string& root) {
    rootDir() = root;
}

const std::string& AssetFile::root() {
    return rootDir();
}

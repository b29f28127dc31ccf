/*
 * Registers the directory with the file utilities, then walks their whole list and passes on
 * whatever the asset paths lack, so directories registered earlier are carried over too.
 */
#include "game/common/ResourcePaths.h"

#include <algorithm>

#include "engine/render/AssetPath.h"
#include "engine/storage/FileUtils.h"

void addResourceSearchPath(const std::string& path) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->addSearchPath(path);
    const std::vector<std::string>& known = eng::getAssetSearchPaths();
    for (const std::string& directory : files->getSearchPaths()) {
        if (std::find(known.begin(), known.end(), directory) == known.end()) {
            eng::addAssetSearchPath(directory);
        }
    }
}

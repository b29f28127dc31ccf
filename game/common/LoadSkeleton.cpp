/*
 * Reads skeleton files on first request and shares the result through one map held by a single
 * instance.
 */
#include "game/common/LoadSkeleton.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonReader.h"

LoadSkeleton* LoadSkeleton::getInstance() {
    static LoadSkeleton instance;
    return &instance;
}

eng::SkeletonData* LoadSkeleton::getSkeletonData(const std::string& directory, const std::string& skeletonFile,
                                                 const std::string& atlasFile) {
    // The atlas is not part of the key: asking again for the same skeleton with another atlas
    // returns the data first read.
    const std::string key = directory + skeletonFile;
    auto found = cache_.find(key);
    if (found != cache_.end()) {
        return found->second.get();
    }
    eng::SkeletonReader reader;
    eng::RefPtr<eng::SkeletonData> data(reader.readFiles(key, directory + atlasFile));
    cache_.emplace(key, data);
    return data.get();
}

void LoadSkeleton::ClearCache() { cache_.clear(); }

#pragma once
#include <map>
#include <string>

#include "engine/core/RefPtr.h"

namespace eng {
class SkeletonData;
}

// Skeleton data by directory + skeleton file, loaded once for the whole run.
class LoadSkeleton {
public:
    static LoadSkeleton* getInstance();

    // The cached data, or the data read now from directory + skeleton file with the atlas
    // directory + atlas file. A file that cannot be read is cached as null and not retried.
    eng::SkeletonData* getSkeletonData(const std::string& directory, const std::string& skeletonFile,
                                       const std::string& atlasFile);
    void ClearCache();
    std::size_t size() const { return cache_.size(); }

private:
    std::map<std::string, eng::RefPtr<eng::SkeletonData>> cache_;
};

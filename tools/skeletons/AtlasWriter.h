#pragma once
#include <string>
#include <vector>

#include "tools/skeletons/ArtIndex.h"
#include "tools/skeletons/SkeletonCheck.h"
#include "tools/skeletons/SkeletonSource.h"

// The atlas of a skeleton: a `sheet` line for each sheet it lists and a `page` line for each
// loose picture its attachments name. Every picture must be a frame of a listed sheet or a
// picture file that content/art makes, next to the atlas or at the root of res.
class AtlasWriter {
public:
    static bool build(const SkeletonOutput& skeleton, const std::vector<SkeletonCheck::Picture>& pictures,
                      const ArtIndex& art, const std::string& sourceName, std::string& text, std::string& error);
};

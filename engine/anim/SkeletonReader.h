#pragma once
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"

namespace eng {

// Reads our JSON skeleton format (content/skeletons/README.md) into SkeletonData.
// Positions and sizes are multiplied by `scale`. Any structural fault rejects the whole file
// with one log line naming it.
class SkeletonReader {
public:
    explicit SkeletonReader(float scale = 1) : scale_(scale) {}

    // Null, with a log line, for a missing or damaged file.
    SkeletonData* readFiles(const std::string& skeletonFile, const std::string& atlasFile);
    SkeletonData* readFile(const std::string& skeletonFile, const SkeletonAtlas& atlas);
    SkeletonData* readJson(const std::string& text, const SkeletonAtlas& atlas, const std::string& label);

private:
    using Json = nlohmann::json;
    void readBones(const Json& root, SkeletonData& data) const;
    void readSlots(const Json& root, SkeletonData& data) const;
    void readSkins(const Json& root, SkeletonData& data);
    Attachment readAttachment(const std::string& name, const Json& json);
    void readEvents(const Json& root, SkeletonData& data) const;
    void readAnimations(const Json& root, SkeletonData& data) const;
    std::unique_ptr<SkeletonClip> readAnimation(const std::string& name, const Json& json,
                                                const SkeletonData& data) const;
    SkeletonClip::BoneTimeline readBoneTimeline(int bone, const Json& json, float& end) const;
    SkeletonClip::SlotTimeline readSlotTimeline(int slot, const Json& json, float& end) const;
    std::vector<SkeletonEvent> readEventKeys(const Json& json, const SkeletonData& data, float& end) const;

    float scale_;
    const SkeletonAtlas* atlas_ = nullptr;
    std::set<std::string> missingPictures_;
};

}  // namespace eng

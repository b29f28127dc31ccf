#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/BoneData.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/Skin.h"
#include "engine/anim/SlotData.h"
#include "engine/core/Ref.h"

namespace eng {

// Everything a skeleton file holds: bones, slots, skins with their resolved pictures,
// events and animations. Shared by every SkeletonAnimation made from it, and never changed
// after loading.
class SkeletonData : public Ref {
public:
    // Reads a skeleton file and its atlas (see content/skeletons/README.md); positions and
    // sizes are multiplied by `scale`. Null, with a log line, when either file is missing
    // or damaged.
    static SkeletonData* createFromFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                         float scale = 1);
    bool init() { return true; }

    const std::vector<BoneData>& getBones() const { return bones_; }
    const std::vector<SlotData>& getSlots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& getSkins() const { return skins_; }
    const std::vector<std::unique_ptr<SkeletonClip>>& getAnimations() const { return animations_; }
    const std::vector<SkeletonEvent>& getEvents() const { return events_; }

    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    const BoneData* findBone(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    // The skin named "default", or null.
    Skin* getDefaultSkin() const { return findSkin("default"); }
    const SkeletonClip* findAnimation(const std::string& name) const;
    const SkeletonEvent* findEvent(const std::string& name) const;

    // Used by the reader while building.
    void addBone(BoneData bone);
    void addSlot(SlotData slot);
    Skin* addSkin(const std::string& name);
    void addEvent(SkeletonEvent event) { events_.push_back(std::move(event)); }
    void addAnimation(std::unique_ptr<SkeletonClip> clip) { animations_.push_back(std::move(clip)); }

private:
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    std::vector<std::unique_ptr<SkeletonClip>> animations_;
    std::vector<SkeletonEvent> events_;
};

}  // namespace eng

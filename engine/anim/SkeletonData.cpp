/*
 * Holds the loaded parts in vectors and finds them by name with a linear scan, returning -1 or
 * null when nothing matches. The add methods fill the vectors during reading; bones and slots are
 * numbered by their position, which the index lookups and the timelines rely on.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/SkeletonReader.h"

namespace eng {

SkeletonData* SkeletonData::createFromFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                            float scale) {
    return SkeletonReader(scale).readFiles(skeletonFile, atlasFile);
}

int SkeletonData::findBoneIndex(const std::string& name) const {
    for (const BoneData& bone : bones_)
        if (bone.name == name) return bone.index;
    return -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    for (const SlotData& slot : slots_)
        if (slot.name == name) return slot.index;
    return -1;
}

// The pointer goes into the vector, so adding another bone can invalidate it.
const BoneData* SkeletonData::findBone(const std::string& name) const {
    int i = findBoneIndex(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

const SlotData* SkeletonData::findSlot(const std::string& name) const {
    int i = findSlotIndex(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& skin : skins_)
        if (skin->getName() == name) return skin.get();
    return nullptr;
}

const SkeletonClip* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& clip : animations_)
        if (clip->getName() == name) return clip.get();
    return nullptr;
}

const SkeletonEvent* SkeletonData::findEvent(const std::string& name) const {
    for (const SkeletonEvent& event : events_)
        if (event.name == name) return &event;
    return nullptr;
}

void SkeletonData::addBone(BoneData bone) {
    // Any index the caller set is overwritten: findBone uses this number to subscript bones_.
    bone.index = int(bones_.size());
    bones_.push_back(std::move(bone));
}

void SkeletonData::addSlot(SlotData slot) {
    slot.index = int(slots_.size());
    slots_.push_back(std::move(slot));
}

Skin* SkeletonData::addSkin(const std::string& name) {
    // A repeated name gives back the skin already there, so attachments gather in one skin.
    if (Skin* existing = findSkin(name)) return existing;
    skins_.push_back(std::make_unique<Skin>(name));
    return skins_.back().get();
}

}  // namespace eng

/*
 * Builds the bones and slots of one skeleton instance from shared data and resolves attachment
 * names through the chosen skin, then the default one. Pose changes touch local values only;
 * updateWorldTransform must run before world transforms are read.
 */
#include "engine/anim/Skeleton.h"

#include "engine/platform/Log.h"

namespace eng {

Skeleton::Skeleton(SkeletonData* data) : data_(data) {
    // Reserved up front: bones and slots point at each other by address.
    bones_.reserve(data->getBones().size());
    // A parent must come before its children in the data, because its address is taken while the
    // vector is still being filled.
    for (const BoneData& bone : data->getBones())
        bones_.emplace_back(bone, bone.parent >= 0 ? &bones_[size_t(bone.parent)] : nullptr);
    slots_.reserve(data->getSlots().size());
    for (const SlotData& slot : data->getSlots()) slots_.emplace_back(slot, &bones_[size_t(slot.bone)]);
    setToSetupPose();
}

Bone* Skeleton::findBone(const std::string& name) {
    int i = data_->findBoneIndex(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

Slot* Skeleton::findSlot(const std::string& name) {
    int i = data_->findSlotIndex(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

// The chosen skin may be partial: whatever it lacks comes from the default skin, and null means
// neither has it.
const Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (skin_)
        if (const Attachment* found = skin_->getAttachment(slotIndex, name)) return found;
    const Skin* fallback = data_->getDefaultSkin();
    return fallback ? fallback->getAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = name.empty() ? nullptr : data_->findSkin(name);
    if (!name.empty() && !skin) {
        log("skeleton: no skin '%s'", name.c_str());
        return false;
    }
    // Must be set before the loop, as getAttachment looks in the current skin.
    skin_ = skin;
    for (Slot& slot : slots_) {
        // Empty slots stay empty, and a slot whose attachment name is in neither skin becomes
        // empty.
        if (const Attachment* shown = slot.getAttachment())
            slot.setAttachment(getAttachment(slot.getData().index, shown->name));
    }
    return true;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) {
        log("skeleton: no slot '%s'", slotName.c_str());
        return false;
    }
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    const Attachment* attachment = getAttachment(slot->getData().index, attachmentName);
    if (!attachment) {
        log("skeleton: slot '%s' has no attachment '%s'", slotName.c_str(), attachmentName.c_str());
        return false;
    }
    slot->setAttachment(attachment);
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones_) bone.setToSetupPose();
}

// Names are looked up through the current skin, so a reset keeps the chosen skin. A set-up name
// that cannot be found leaves the slot empty.
void Skeleton::setSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        const SlotData& data = slot.getData();
        slot.setColor(data.color);
        slot.setAttachment(data.attachmentName.empty() ? nullptr : getAttachment(data.index, data.attachmentName));
    }
}

void Skeleton::updateWorldTransform() {
    // One pass from front to back is enough, since parents are stored ahead of their children.
    for (Bone& bone : bones_) bone.updateWorldTransform();
}

}  // namespace eng

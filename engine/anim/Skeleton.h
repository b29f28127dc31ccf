#pragma once
#include <string>
#include <vector>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Slot.h"
#include "engine/core/RefPtr.h"

namespace eng {

// One posed instance of skeleton data: bones, slots and the chosen skin.
class Skeleton {
public:
    explicit Skeleton(SkeletonData* data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    SkeletonData* getData() const { return data_.get(); }
    std::vector<Bone>& getBones() { return bones_; }
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    // Switches to the named skin ("" for none): every slot showing an attachment takes the
    // one of the same name from the new skin (or the default skin). False, with a log line
    // and nothing changed, for an unknown skin.
    bool setSkin(const std::string& name);
    const Skin* getSkin() const { return skin_; }
    // Shows the named attachment in the slot ("" hides it). False, nothing changed, when
    // the slot or the attachment is unknown.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // The attachment of that name for the slot: from the current skin, else the default skin.
    const Attachment* getAttachment(int slotIndex, const std::string& name) const;

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

private:
    RefPtr<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
};

}  // namespace eng

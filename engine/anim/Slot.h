#pragma once
#include "engine/anim/Attachment.h"
#include "engine/anim/SlotData.h"

namespace eng {

class Bone;

// A slot of a posed skeleton: the attachment it shows now (or none) and its colour.
class Slot {
public:
    Slot(const SlotData& data, Bone* bone) : data_(&data), bone_(bone), color_(data.color) {}

    const SlotData& getData() const { return *data_; }
    Bone* getBone() const { return bone_; }
    const Attachment* getAttachment() const { return attachment_; }
    // Null hides the slot. The attachment must belong to the skeleton's data.
    void setAttachment(const Attachment* attachment) { attachment_ = attachment; }
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }

private:
    const SlotData* data_;
    Bone* bone_;
    const Attachment* attachment_ = nullptr;
    Color4F color_;
};

}  // namespace eng

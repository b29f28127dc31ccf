/*
 * Stores and finds attachments by slot index and name together, so two slots can each hold one of
 * the same name.
 */
#include "engine/anim/Skin.h"

namespace eng {

void Skin::addAttachment(int slotIndex, Attachment attachment) {
    std::string name = attachment.name;
    // A second attachment under the same key overwrites the first in place, so pointers handed out
    // earlier then show the new one.
    attachments_[{slotIndex, name}] = std::move(attachment);
}

const Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    auto it = attachments_.find({slotIndex, name});
    return it == attachments_.end() ? nullptr : &it->second;
}

}  // namespace eng

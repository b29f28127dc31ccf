#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/anim/Attachment.h"

namespace eng {

// A named set of attachments, keyed by slot and attachment name.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }
    void addAttachment(int slotIndex, Attachment attachment);
    // The attachment stored for the slot under that name, or null.
    const Attachment* getAttachment(int slotIndex, const std::string& name) const;
    size_t getAttachmentCount() const { return attachments_.size(); }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment> attachments_;
};

}  // namespace eng

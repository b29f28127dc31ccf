#pragma once
#include <string>

#include "engine/core/Color.h"

namespace eng {

// A slot of the set-up pose: where on which bone an attachment hangs, in drawing order.
struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    std::string attachmentName;  // empty: nothing shown in the set-up pose
    Color4F color;
};

}  // namespace eng

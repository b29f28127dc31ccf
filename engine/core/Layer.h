#pragma once
#include "engine/core/Node.h"

namespace eng {

// A full-canvas node whose position names its bottom-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace eng

#pragma once
#include "engine/core/Node.h"

namespace eng {

// The root of a running tree; sized to the design canvas.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace eng

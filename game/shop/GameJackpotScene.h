#pragma once
#include "engine/core/Layer.h"

namespace eng {
class Scene;
}

// The peg-board bonus scene; so far an empty screen that the loading scene can lead to.
class GameJackpotScene : public eng::Layer {
public:
    static eng::Scene* createScene();
    bool init() override;
};

#pragma once
#include "engine/core/Layer.h"

namespace eng {
class Scene;
}

// The in-level scene; so far only its creation, as the loading scene's level target, and its
// place as the running host scene of the shared popups.
class GameScene : public eng::Layer {
public:
    static eng::Scene* createScene();
    bool init() override;
};

#pragma once
#include "engine/core/Layer.h"

namespace eng {
class Scene;
}

// The dress-up scene; so far an empty screen that the loading scene can lead to.
class ClothesScene : public eng::Layer {
public:
    static eng::Scene* createScene();
};

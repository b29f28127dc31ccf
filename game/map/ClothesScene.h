#pragma once
#include "engine/core/Layer.h"

namespace eng {
class Scene;
}

// The dress-up game: a scene the loading scene can lead to, and the layer right of the map
// panel that the clothes tab slides in. So far an empty page.
class ClothesScene : public eng::Layer {
public:
    static eng::Scene* createScene();
    bool init() override;
    void show();
    void updateLanguageTexts();
    int getShowCount() const { return showCount_; }

private:
    int showCount_ = 0;
};

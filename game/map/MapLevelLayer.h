#pragma once
#include "engine/core/Color.h"
#include "engine/core/Layer.h"

namespace eng {
class Scene;
}

// The home map between levels. So far only its arrival: it learns whether it follows the
// start-up loading scene and which popup the returning screen asked for, and becomes the
// running host scene of the shared popups.
class MapLevelLayer : public eng::Layer {
public:
    // The plain sky the map shows until its screens are built.
    static constexpr eng::Color4B kSkyColour{96, 160, 220, 255};

    static eng::Scene* createScene();
    bool init() override;

    // The start-up loading scene led here: the start-up promotion may show.
    bool isStartUpArrival() const { return startUpArrival_; }
    // gameBackType as it was on arrival.
    int getArrivalBackType() const { return arrivalBackType_; }

private:
    bool startUpArrival_ = false;
    int arrivalBackType_ = 0;
};

#include "game/map/BuildLayer.h"

#include "engine/platform/Log.h"
#include "game/common/SharedInstance.h"

BuildLayer* BuildLayer::getInstance() { return SharedInstance<BuildLayer>::get(); }

void BuildLayer::destroyInstance() { SharedInstance<BuildLayer>::destroy(); }

bool BuildLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(eng::Size(720, 1280));
    return true;
}

void BuildLayer::InitActAction() { stopAllActions(); }

void BuildLayer::show(int mode, float delay, int target) {
    ++showCount_;
    eng::log("build: the building game is not built yet (%d, %.1f, %d)", mode, delay, target);
}

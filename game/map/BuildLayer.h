#pragma once
#include "engine/core/Layer.h"

// The building game's panel, left of the map panel. One for the whole run: each map takes it
// from the map before. The game itself is not built yet; the panel is the page the build tab
// slides in.
class BuildLayer : public eng::Layer {
public:
    static BuildLayer* getInstance();
    static void destroyInstance();

    bool init() override;
    // Rebuilds its animation for a new showing.
    void InitActAction();
    void show(int mode, float delay, int target);
    int getShowCount() const { return showCount_; }

private:
    int showCount_ = 0;
};

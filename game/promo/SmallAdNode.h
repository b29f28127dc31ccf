#pragma once
#include "engine/core/Node.h"

// The small promotion button that the map, the level and the jackpot scene host; made once at
// start-up and moved into whichever scene shows it. Hidden until its games' pictures arrive.
class SmallAdNode : public eng::Node {
public:
    static SmallAdNode* getInstance();
    bool init() override;

    // Shows it where showPlace says, when it is ready and ads may be shown.
    void show();
    // The one-second tick runs only between these, while a host holds it.
    void startRefresh();
    void stopRefresh();
    bool isRefreshing() const { return refreshing_; }
    // Ready, and the player has not bought the removal of ads (which forgets the readiness).
    static bool isNewGameReady();

    // Where it is hosted: -1 nowhere, 0 level HUD, 2 map or jackpot scene, 3 level scene.
    static int showPlace;
    static bool isReady;

private:
    void updateIcon(float dt);

    bool refreshing_ = false;
    int ticks_ = 0;
};

#pragma once
#include "engine/core/Node.h"

// The small promotion button that the map, the level and the jackpot scene host; made once at
// start-up and moved into whichever scene shows it. Hidden until its games' pictures arrive.
class SmallAdNode : public eng::Node {
public:
    static SmallAdNode* getInstance();
    bool init() override;

    // Where it is hosted: -1 nowhere, 0 level HUD, 2 map or jackpot scene, 3 level scene.
    static int showPlace;
    static bool isReady;
};

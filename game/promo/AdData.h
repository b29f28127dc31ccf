#pragma once
#include "engine/core/Node.h"

// Ad settings the maker's server could supply; nothing fills them, so the built-in defaults
// hold for the whole run.
class AdData : public eng::Node {
public:
    static AdData* getInstance();

    static bool getAdsEnabled() { return adsEnabled; }
    static bool isAdConfigReady() { return isReady; }
    static int getIterative() { return iterative; }
    static int getShowAdId() { return showAdId; }
    static int getIterativeOwn() { return iterativeOwn; }
    static int getOwnShowAdId() { return ownShowAdId; }
    static int getAdDelayHours() { return adDelayHours; }

private:
    static bool adsEnabled;
    static bool isReady;
    static int iterative;
    static int showAdId;
    static int iterativeOwn;
    static int ownShowAdId;
    static int adDelayHours;
};

#pragma once
#include "game/dialogs/ShowBuyToolType.h"

// What the level-start dialog asks of the map that hosts it (its parent).
class LevelStartHost {
public:
    virtual ~LevelStartHost() = default;

    // Opens the lives dialog over the level-start dialog.
    virtual void showBuyLivesLayer() = 0;
    // The no-video notice (kind 0 from the dialogs).
    virtual void showLimitAdsLayer(int kind) = 0;
    // The map's small promotion button, shown beside the dialog when no guide is up.
    virtual void showSmallAdNode() = 0;
    virtual void hideSmallAdNode() = 0;
    // Stops the map's per-frame update before it is left for a level.
    virtual void stopSchedule() = 0;

    // A pre-level booster with no stock: the booster purchase popup over the dialog.
    virtual void showBoostersBuyLayer(ShowBuyToolType kind) = 0;
};

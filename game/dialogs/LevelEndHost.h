#pragma once

// What the level-won and level-lost screens ask of the level scene that hosts them.
class LevelEndHost {
public:
    virtual ~LevelEndHost() = default;

    // Leaves the won level for the map (gameBackType is already 1).
    virtual void onBtnNext() = 0;
    // Replays the level through the map (gameBackType 5 or 3).
    virtual void onReplayButton() = 0;
    // Stops the level loop before the scene is left.
    virtual void stopSchedule() = 0;
    // The no-video notice.
    virtual void showLimitAdsLayer(int kind) = 0;
    // The piggy-bank popup in its full state (the level-won screen's 300 and 500 notices).
    virtual void showPiggyBankFull() = 0;
};

#pragma once

// What the prize wheel asks of the scene that opened it.
class TurntableHost {
public:
    virtual ~TurntableHost() = default;
    virtual void showStoreCoinsLayer() = 0;
    // The scene's coin counters show the stored coins again.
    virtual void updateCoinsLabels() = 0;
    // The free spin was used: its countdown starts over.
    virtual void resetFreeSpinTime() = 0;
    // A prize was added to the booster stock.
    virtual void updateToolCounts() = 0;
    // The wheel has closed; continuePlay when it ended on a blank sector.
    virtual void onTurntableClosed(bool continuePlay) = 0;
};

#pragma once

// What the board asks of the level scene when the fever effect ends: the scene hides its own
// fever overlay and the booster bar drops its seed multiplier. The scene that holds the board
// as a child implements it.
class FeverEffectHost {
public:
    virtual void hideFeverEffect() = 0;
    virtual void setSeedsState(int state) = 0;

protected:
    ~FeverEffectHost() = default;
};

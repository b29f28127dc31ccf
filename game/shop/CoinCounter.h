#pragma once

// One step of a coin label counting towards its target: a fifth of the gap while it is 11 or
// more, then single coins, and the last two at once, where the count settles.
struct CoinCounterStep {
    int shown = 0;
    bool settled = false;
    // On settling: the label's scale for the target's length (0 keeps the scale it has).
    float scale = 0;
};

CoinCounterStep stepCoinCounter(int shown, int target);
// The count-down after a spend: a tenth of the gap while it is 11 or more, then single coins
// until the label shows the target, where it settles; the scale is left alone.
CoinCounterStep stepCoinCounterDown(int shown, int target);
// The counter scale for a total: 0.7 from 100,000,000, 0.8 from 10,000,000, else 0 (keep).
float coinLabelScale(int total);

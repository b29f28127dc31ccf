#pragma once

// One step of the level-won screen's counters towards their targets (every 0.03 s). Big gaps
// close by a fraction of the gap, small ones snap; all divisions truncate toward zero.
struct CountUpStep {
    int value = 0;
    bool done = false;
};

// The score: a sixth of gaps of 7 or more, half of gaps 3 to 6, snaps under 3.
CountUpStep countUpScore(int shown, int target);
// The seeds: a fifth of gaps of 6 or more, half of gaps 3 to 5, snaps under 3.
CountUpStep countUpSeeds(int shown, int target);
// The feathers, only upward: 2 a step for gaps of 7 or more, 1 for 2 to 6, snaps under 2
// (and from above).
CountUpStep countUpFeathers(int shown, int target);

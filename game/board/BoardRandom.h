#pragma once

// The board's random choices use the C library generator; a few of them re-seed it first
// with the time of day in hundredths of a second, so that choices made within the same
// hundredth repeat.
class BoardRandom {
public:
    static unsigned timeOfDaySeed();
    static void reseedFromTimeOfDay();
    // A start frame 0 .. frames-1 from one draw, scaled from the generator's 31-bit range.
    static int scaledDraw(int frames);
};

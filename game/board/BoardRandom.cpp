/*
 * Seeds the C library generator from the clock and scales its draws to frame numbers.
 */
#include "game/board/BoardRandom.h"

#include <cstdlib>

#include "engine/platform/Clock.h"

unsigned BoardRandom::timeOfDaySeed() {
    timeval now = eng::Clock::now();
    return static_cast<unsigned>(static_cast<unsigned long long>(now.tv_sec) * 100ull +
                                 static_cast<unsigned long long>(now.tv_usec / 100));
}

void BoardRandom::reseedFromTimeOfDay() { std::srand(timeOfDaySeed()); }

int BoardRandom::scaledDraw(int frames) {
    double r = static_cast<double>(std::rand());
    // With 7 frames, a draw of 1073741824 gives 3.5, which is cut to 3.
    int index = static_cast<int>(r / 2147483648.0 * frames);
    return index < frames ? index : frames - 1;
}

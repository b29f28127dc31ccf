#pragma once

// Shares of the top star score, in percent, for the star bar. A level file without a positive
// top score (missing or damaged) has nothing to divide by: its thresholds then sit at the
// bar's end and any score fills the bar.
struct StarShare {
    int star1 = 0, star2 = 0, star3 = 0;

    // The score's share, uncapped.
    float scorePercent(int score) const {
        if (star3 <= 0) {
            return score > 0 ? 100.0f : 0.0f;
        }
        return static_cast<float>(score) / static_cast<float>(star3) * 100.0f;
    }
    // Where star 0, 1 or 2 is awarded.
    float thresholdPercent(int star) const {
        if (star3 <= 0 || star >= 2) {
            return 100.0f;
        }
        return static_cast<float>(star == 0 ? star1 : star2) / static_cast<float>(star3) * 100.0f;
    }
};

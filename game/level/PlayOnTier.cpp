/*
 * Maps the number of play-ons bought to a fixed row of price, badge, bonus, closing times and
 * statistic names, and separately decides whether a video may replace the purchase. Both are pure
 * functions of their arguments; the callers keep the counts.
 */
#include "game/level/PlayOnTier.h"

#include <algorithm>

PlayOnTier PlayOnTier::of(int bought) {
    // A count of -1 reads the first tier and 7 the last, so the default case below serves index 4
    // alone.
    const int index = std::clamp(bought, 0, kLastTier);
    switch (index) {
        case 0:
            // The values fill the struct by position, so a change in the order of its fields must
            // be made in every row.
            return {0, 99, 1, Bonus::None, 305, 0.25f, "out_of_move1_dialog_open", "out_of_move1_play_on"};
        case 1:
            return {1, 199, 2, Bonus::ColourBubble, 295, 0.5833333f, "out_of_move2_dialog_open",
                    "out_of_move2_play_on"};
        case 2:
            return {2, 299, 3, Bonus::Lightning, 295, 0.5833333f, "out_of_move3_dialog_open", "out_of_move3_play_on"};
        case 3:
            return {3, 299, 4, Bonus::Lightning, 295, 0.5833333f, "out_of_move4_dialog_open", "out_of_move4_play_on"};
        default:
            return {4, 299, 5, Bonus::LightningAndSwap, 295, 0.5833333f, "out_of_move5_dialog_open",
                    "out_of_move5_play_on"};
    }
}

bool isVideoPlayOnOffered(bool videoAvailable, int watchedEver, int leftThisAttempt) {
    // With 14 videos watched the offer still stands; with 15 it ends for good.
    return videoAvailable && watchedEver < PlayOnTier::kVideoPlayOnsEver && leftThisAttempt > 0;
}

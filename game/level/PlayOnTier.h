#pragma once

// The prices of playing on after the shots ran out, by the number of coin play-ons already
// bought in the attempt ("add_step_times"). The price shown is the price charged.
struct PlayOnTier {
    enum class Bonus { None, ColourBubble, Lightning, LightningAndSwap };

    int index = 0;  // 0 to 4; four and more play-ons share the last tier
    int price = 0;
    int badge = 1;  // the tier badge shown, 1 to 5
    Bonus bonus = Bonus::None;
    int closeFrame = 305;
    float closeDelay = 0.25f;
    const char* openStatistic = "";
    const char* playOnStatistic = "";

    static constexpr int kLastTier = 4;
    // The tier of a play-on after `bought` coin play-ons.
    static PlayOnTier of(int bought);
    // Play-on after a game over with shots left: always the first price.
    static constexpr int kShotsLeftPrice = 99;
    // A video play-on is offered at most this many times over all attempts.
    static constexpr int kVideoPlayOnsEver = 15;
};

// Whether the out-of-moves panel offers a video play-on: a video is ready, fewer than 15
// have been watched in all, and this attempt still has one.
bool isVideoPlayOnOffered(bool videoAvailable, int watchedEver, int leftThisAttempt);

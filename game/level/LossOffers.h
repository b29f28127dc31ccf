#pragma once

// The purchase offers a lost level earns, decided when a life is lost and left as stored keys
// and start times for the map to open on arrival: the special limited offer, coins and
// booster, the lives bundle, the bird bundle, the colour bubble and the two starter packs.
class LossOffers {
public:
    // levelIndex: the 0-based level that was lost; unlimited: an unlimited-lives period runs
    // (the lives bundle is then not considered).
    static void decide(int levelIndex, bool unlimited);

    // The level from which the special limited offer comes at threshold position p.
    static int specialOfferLevel(int position);
    // The losses after which the colour-bubble offer comes at threshold position i.
    static int colourBubbleLosses(int index);

private:
    static void specialLimitedOffer(int levelIndex, int now);
    static void coinsAndBooster(int levelIndex, int now);
    static void livesBundle(int levelIndex, int now);
    static void birdBundle(int now);
    static void colourBubble(int losses, int now);
    static void starterPacks(int losses, int levelIndex, int now);
};

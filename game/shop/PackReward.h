#pragma once
#include <optional>

// What a bought pack holds, for the packs that the scenes grant themselves (products 15 and
// up that CoinsData leaves as pending flags). The lives part depends on the scene's own lives
// state, so it is named here and applied by the scene.
enum class PackLivesRule { None, PlusFive, Unlimited, Bundle, Starter };

struct PackReward {
    int coins = 0;
    PackLivesRule lives = PackLivesRule::None;
    int unlimitedType = 0;  // the "lives_type" of an unlimited period
    int colorBubble = 0;
    int badBoon = 0;
    int superSwap = 0;
    int deleteFive = 0;
    int parrot = 0;
    int fireball = 0;
    int sparklingBlast = 0;
    int freeToolType = 0;  // a timed free-booster period of this kind (1 to 5), 0 none
    bool removeAds = false;
    bool coinsGranted = true;  // the coin counter is to be refreshed
};

// The pack of a product; none for the gift packs (0 to 4, granted by CoinsData) and for
// numbers that are no pack.
std::optional<PackReward> packRewardFor(int product);
// Writes the coins (capped), boosters, free-booster period (following on from a running one,
// FreeToolPeriod.h) and ad-free state at once.
void grantPackGoods(const PackReward& reward);

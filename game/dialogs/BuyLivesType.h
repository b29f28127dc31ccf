#pragma once

// The lives purchases of the lives dialog; the value is also the tag of each buy button.
enum class BuyLivesType : int {
    RefillLives = 0,
    ExtraMaxLife = 1,
    UnlimitedLives = 2,
};

inline constexpr int kBuyLivesTypeCount = 3;
// The ceiling that the one-more-maximum-life purchase raises the maximum to.
inline constexpr int kMaxLivesCeiling = 7;

// Coins shown on and charged for each purchase.
constexpr int buyLivesPrice(BuyLivesType type) {
    switch (type) {
        case BuyLivesType::RefillLives:
            return 99;
        case BuyLivesType::ExtraMaxLife:
            return 199;
        case BuyLivesType::UnlimitedLives:
            return 299;
    }
    return 0;
}

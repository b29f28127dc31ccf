#pragma once
#include <array>

// The product ids the host reports after a purchase.
enum PurchaseItem : int {
    kItemCoins150 = 1,
    kItemCoins10000 = 6,
    kItemGiftPack1 = 7,
    kItemGiftPack5 = 11,
    kItemStarterPack = 12,
    kItemFirstPurchase = 13,
    kItemPiggyBank = 14,
    kItemPlanetGift = 15,
    kItemSpecialLimitedOffer = 16,
    kItemLivesBundle = 17,
    kItemBirdBundle = 18,
    kItemColorBubble1 = 19,
    kItemColorBubble3 = 21,
    kItemDeleteFiveGift = 22,
    kItemExtraCoins1 = 23,
    kItemExtraCoins3 = 25,
    kItemDailyDelivery = 26,
    kItemPremiumDelivery = 27,
    kItemRemoveAds = 28,
    kItemCoinsGift1 = 29,
    kItemCoinsGift5 = 33,
    kItemSmallStarterPack = 34,
};

inline constexpr int kFirstPurchaseItem = 1;
inline constexpr int kLastPurchaseItem = 34;

constexpr bool isPurchaseItem(int id) { return id >= kFirstPurchaseItem && id <= kLastPurchaseItem; }
constexpr bool inItemRange(int id, int first, int last) { return id >= first && id <= last; }

// Coins of the coin packs 1 to 6.
inline constexpr std::array<int, 6> kCoinPackCoins = {150, 500, 1000, 2500, 5000, 10000};
inline constexpr int kFirstPurchaseCoins = 125;

// Gift packs 1 to 5 (products 7 to 11): coins, and the count of each of the six boosters.
inline constexpr int kGiftPackCount = 5;
inline constexpr std::array<int, kGiftPackCount> kGiftPackCoins = {200, 600, 1000, 2500, 5000};
inline constexpr std::array<int, kGiftPackCount> kGiftPackBoosters = {1, 1, 3, 5, 8};

// Coins of the extra-coins offers 1 to 3 (products 23 to 25).
inline constexpr std::array<int, 3> kExtraCoinsAmounts = {800, 1300, 3700};

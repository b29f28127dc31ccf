#pragma once
#include <array>

// The coin store's ten items (index = the buy button's tag) and how the list is laid out.
struct StoreItem {
    int number;             // the label: coins, or a price for the gift pack
    int message;            // the purchase request sent to the host
    const char* statistic;  // sent with it
    float baseY;            // place in the list before the layout case moves it
    int zOrder;
};

inline constexpr int kStoreItemCount = 10;
inline constexpr int kGiftItem = 6;           // carries the gift animation; never shown
inline constexpr int kFirstPurchaseIndex = 7;
inline constexpr int kPiggyIndex = 8;
inline constexpr int kDeleteFiveGiftIndex = 9;

extern const std::array<StoreItem, kStoreItemCount> kStoreItems;

// Requests that no store button carries but the handler still knows.
struct StoreRequest {
    int tag;
    int message;
    const char* statistic;
};
extern const std::array<StoreRequest, 6> kUnusedStoreRequests;

// One case of the list: which of items 7, 8 and 9 show, the list height, the shift of every
// item, and the items that sit elsewhere.
struct StoreLayout {
    bool showFirstPurchase = false;
    bool showPiggy = false;
    bool showGift = false;
    float height = 960;
    float offset = -320;
    float piggyDelta = 0;  // non-zero: the piggy item at base + this instead
    float giftDelta = 0;   // non-zero: the gift item at base + this instead
};

// hideFirstPurchase: "bFirstPurchase" is set, or fewer than five layout passes went before;
// piggyFull: the bank holds 500 or more and was opened once; lowLevel: highest level below 30.
StoreLayout storeLayoutFor(bool hideFirstPurchase, bool piggyFull, bool lowLevel);

// The offer wall is offered after the closing numbered k (from 0) of the process when this holds:
// the 4th, 8th, 12th and 16th of every 20.
bool offersOfferWallAfterClose(int k);

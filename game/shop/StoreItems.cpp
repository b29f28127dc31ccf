/*
 * Holds the fixed data and the pure decisions behind the coin store. One table gives each list
 * item its purchase request, place and draw order, and a second holds requests whose tags lie
 * outside the list. One function turns three player conditions into a list layout, another picks
 * the closings followed by the offer wall; neither keeps state.
 */
#include "game/shop/StoreItems.h"

// Rows are found by position, so moving one breaks both the button tags and the index constants
// for rows 6 to 9.
const std::array<StoreItem, kStoreItemCount> kStoreItems = {{
    {150, 51, "coins_store_buy1_taped", 612.56f, 17},
    {500, 52, "coins_store_buy2_taped", 766.74f, 16},
    {1000, 53, "coins_store_buy3_taped", 1255.23f, 12},
    {2500, 54, "coins_store_buy4_taped", 896.72f, 15},
    {5000, 55, "coins_store_buy5_taped", 932.1f, 14},
    {10000, 56, "coins_store_buy6_taped", 1149.3f, 13},
    {200, 57, "coins_store_buy7_taped", 1461.45f, 7},
    {125, 63, "coins_store_buy_firstpurchase_taped", 302.13f, 8},
    {0, 64, "coins_store_buy_biggy_bank_taped", 1710.0f, 9},
    {500, 72, "coins_store_buy_delect_five_bubbles_gift_taped", 84.55f, 10},
}};

const std::array<StoreRequest, 6> kUnusedStoreRequests = {{
    {10, 61, "coins_store_buy11_taped"},
    {17, 79, "coins_store_buy_gift_1_taped"},
    {18, 80, "coins_store_buy_gift_2_taped"},
    {19, 81, "coins_store_buy_gift_3_taped"},
    {20, 82, "coins_store_buy_gift_4_taped"},
    {21, 83, "coins_store_buy_gift_5_taped"},
}};

StoreLayout storeLayoutFor(bool hideFirstPurchase, bool piggyFull, bool lowLevel) {
    StoreLayout layout;
    layout.showFirstPurchase = !hideFirstPurchase;
    layout.showPiggy = piggyFull;
    layout.showGift = !lowLevel;
    // Packs the three conditions into one number, and the eight cases cover all its values. First
    // purchase hidden and bank full gives 4 + 2 = 0b110.
    const int key = (hideFirstPurchase ? 4 : 0) | (piggyFull ? 2 : 0) | (lowLevel ? 1 : 0);
    switch (key) {
        case 0b010: layout.height = 1600; layout.offset = -20; layout.piggyDelta = -320; break;
        case 0b001: layout.height = 960; layout.offset = -330; break;
        case 0b111: layout.height = 960; layout.offset = -580; layout.piggyDelta = -880; break;
        case 0b100: layout.height = 1130; layout.offset = -230; layout.giftDelta = -5; break;
        case 0b000: layout.height = 1300; layout.offset = -50; break;
        case 0b101: layout.height = 960; layout.offset = -320; break;
        case 0b011: layout.height = 1280; layout.offset = -320; layout.piggyDelta = -620; break;
        case 0b110:
            layout.height = 1350;
            layout.offset = -270;
            layout.piggyDelta = -570;
            layout.giftDelta = -50;
            break;
        default: break;
    }
    return layout;
}

// k = 19 passes the test by four but fails the one by five (19 % 5 is 4), which drops the fifth
// closing.
bool offersOfferWallAfterClose(int k) { return k % 5 != 4 && k % 4 == 3; }

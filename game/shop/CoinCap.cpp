/*
 * Credits gold up to the ceiling: 999,999,990 plus 50 gives 999,999,999.
 */
#include "game/shop/CoinCap.h"

#include <algorithm>
#include <climits>

int cappedGold(int total, long long amount) {
    long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, kMaxGoldCount));
}

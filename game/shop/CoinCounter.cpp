#include "game/shop/CoinCounter.h"

#include <cstdlib>

CoinCounterStep stepCoinCounter(int shown, int target) {
    long long diff = static_cast<long long>(target) - shown;
    long long gap = std::llabs(diff);
    if (gap >= 11) {
        return {static_cast<int>(shown + diff / 5), false, 0};
    }
    if (gap >= 3) {
        return {diff > 0 ? shown + 1 : shown - 1, false, 0};
    }
    return {target, true, coinLabelScale(target)};
}

float coinLabelScale(int total) {
    if (total >= 100'000'000) {
        return 0.7f;
    }
    if (total >= 10'000'000) {
        return 0.8f;
    }
    return 0;
}

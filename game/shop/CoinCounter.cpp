/*
 * Works out a rolling coin label step by step without keeping state; the caller passes the
 * returned value back in until settled is true.
 */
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

CoinCounterStep stepCoinCounterDown(int shown, int target) {
    long long diff = static_cast<long long>(shown) - target;
    long long gap = std::llabs(diff);
    // At a gap of 11 the division still gives 1, so the label keeps moving; from 100 to 0 the
    // first step shows 90.
    if (gap >= 11) {
        return {static_cast<int>(shown - diff / 10), false, 0};
    }
    if (gap >= 1) {
        return {diff > 0 ? shown - 1 : shown + 1, false, 0};
    }
    return {shown, true, 0};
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

#pragma once

// Every coin credit stops at this total; debits have no lower bound.
inline constexpr int kMaxGoldCount = 999'999'999;

// total + amount, at most kMaxGoldCount; worked out in 64 bits so that no sum wraps first,
// and never below the lowest int.
int cappedGold(int total, long long amount);

#pragma once
#include <array>

// What each star box holds, in the order the boxes are opened: box n uses row n - 1 and every
// box from the 150th on uses the last row. A row has nine reward slots, the types in columns
// 0 to 8 (a RewardType) and the amounts in columns 9 to 17; slots 1 and 3 are coins and slot 2
// is one booster, the others are empty.
inline constexpr int kBoxRewardRows = 150;
inline constexpr int kBoxRewardColumns = 18;
inline constexpr int kBoxRewardSlots = 9;
using BoxRewardRow = std::array<int, kBoxRewardColumns>;
extern const std::array<BoxRewardRow, kBoxRewardRows> boxRewardTable;

// The row of a box-open count, clamped into the table.
const BoxRewardRow& boxRewardRow(int index);
// Slot s (1 to 9) of a row.
inline int boxRewardType(const BoxRewardRow& row, int slot) { return row[static_cast<std::size_t>(slot - 1)]; }
inline int boxRewardAmount(const BoxRewardRow& row, int slot) { return row[static_cast<std::size_t>(slot + 8)]; }

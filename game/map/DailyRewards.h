#pragma once
#include <array>

// The kinds of reward the daily panel and the boxes give.
enum RewardType : int {
    kRewardCoins = 1,
    kRewardSuperSight = 2,
    kRewardSuperSwap = 3,
    kRewardColourBubble = 4,
    kRewardBadBoon = 5,
    kRewardDeath = 6,
    kRewardParrot = 7,
    kRewardDarkPowers = 8,
    kRewardLife = 9,
    kRewardDeleteFive = 10,
    kRewardSparklingBlast = 11,
    kRewardFireball = 12,
    kRewardLightning = 13,
    kRewardAddBubbles = 14,
};

// One day of the seven-day login cycle: what it gives and how its picture pops.
struct DailyRow {
    int type;
    float popScale1;
    float popScale2;
};
inline constexpr int kDailyDays = 7;
inline constexpr int kDailyCoins = 20;
inline constexpr std::array<DailyRow, kDailyDays> dailyTable = {{
    {kRewardCoins, 2.3f, 1.6f},
    {kRewardSuperSwap, 1.5f, 0.8f},
    {kRewardAddBubbles, 2.3f, 1.6f},
    {kRewardLightning, 2.3f, 1.6f},
    {kRewardBadBoon, 1.5f, 0.8f},
    {kRewardDeath, 1.5f, 0.8f},
    {kRewardColourBubble, 1.3f, 0.8f},
}};

// Adds `amount` to the booster counter of a kind 2 to 8 and returns true; false for any other
// kind (coins and lives are the map's own steps).
bool addBoosterReward(int type, int amount);
// The daily item of a kind other than coins: one of it, into its counter (a life is kept for
// later). False for coins and unknown kinds, which give the daily coins instead.
bool addDailyItem(int type);

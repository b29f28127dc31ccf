#pragma once
#include <string>

// The lives economy the map keeps: one life back every 1,800 s up to the maximum, and the
// unlimited-lives periods of "lives_type" 2 to 5, all counted from the stored "oldTime".
inline constexpr int kLifeRefillSeconds = 1800;

// "lives_type" 2 to 5; any other value is normal lives.
bool isUnlimitedPeriodType(int livesType);
// Seconds an unlimited period lasts: 2 a day, 3 six hours, 4 two hours per grant, 5 twelve
// hours; 0 for normal lives.
long long unlimitedPeriodSeconds(int livesType, int add2HRTimes);

struct LivesSnapshot {
    int lives = 5;
    int maxLives = 5;
    int livesType = 0;
    int add2HRTimes = 0;
};

// What one tick does, `elapsed` seconds after "oldTime".
struct LivesTick {
    int lives = 0;
    int benefitTimeSec = 0;    // seconds shown on the timer; 0 when nothing counts down
    bool livesChanged = false;  // lives written (and the count label with them)
    bool restamp = false;      // "oldTime" := now
    bool full = false;         // the lives are at their maximum: "full" shows, the timer hides
    bool periodEnded = false;  // an unlimited period ran out: "lives_type" := 0
};

LivesTick tickLives(const LivesSnapshot& state, long long elapsed);

// Seconds until the next life, as the lives bar shows them on arrival: never negative.
int secondsToNextLife(long long elapsed);

// "%02d:%02d" of minutes (mod 60) and seconds; unlimited periods "%02d:%02d:%02d".
std::string formatLifeTimer(int seconds);
std::string formatUnlimitedTimer(int seconds);

#pragma once

// Which popup greets the player on arriving at the map, from why they came back
// (gameBackType) and the state of their lives, boxes, piggy bank and daily reward. Pure: the
// map reads the state, asks, and carries the choice out.
enum class ArrivalPopup {
    None,
    BuildGuide,        // the hand guide on the build button
    RateDialog,
    LevelBox,          // at once
    PiggyBank,
    DailyPanel,
    LevelStartDialog,
    BuyLives,          // at once
};

struct ArrivalState {
    int backType = 0;
    int livesType = 0;
    int lives = 5;
    int maxLives = 5;
    int levelId = 0;
    int versions = 1;
    bool enjoyed = false;  // "bEnjoy"
    bool dailyDue = false;
    long long experience = 0;  // the three experience counters together
    int buildCount = 0;        // "buildCount3"
    bool firstBuildFull = false;
    int openBoxLevelIndex = 0;
    bool targetBoxOpened = false;  // "openBoxLevel_%d" of the current target
    bool piggyOpen = false;        // "biggyBankOpen"
    int bankCoins = 0;
    int showBiggyBankTimes = 0;      // read with the default of the versions
    int showBiggyBankGoldTimes = 1;
};

struct ArrivalChoice {
    ArrivalPopup popup = ArrivalPopup::None;
    float delay = 0;                     // before the popup opens (the level box and the lives popup open at once)
    bool levelDialogPending = false;     // open the level-start dialog when this popup closes
    bool dialogGiftFlag = false;         // the next level-start dialog opens with its gift
    bool suppressDialogAfterRating = false;
    bool clearDailyDue = false;
    bool blockLevelEntry = false;        // the level button waits for the delayed dialog
    bool restampOldTime = false;         // the refill timer starts with the first missing life
    bool levelToMax = false;             // the current level becomes the highest reached
    bool resetBackType = false;          // gameBackType := 0 (the build guide, once)
    bool rateWithoutClose = false;       // the rate dialog must be answered
    bool piggyFull = false;              // the piggy bank opens in its full state
    int storeBiggyBankTimesNow = -1;     // values to store, -1 none
    int storeBiggyBankTimesLater = -1;   // when the piggy bank opens
    int storeBiggyBankGoldTimesLater = -1;
    bool unlimitedBar = false;           // the lives bar shows the unlimited countdown
    bool refreshLivesBar = false;        // the lives bar shows the normal count and timer
};

inline constexpr float kArrivalDelay = 0.7f;
inline constexpr int kPiggyLevelStep = 30;
inline constexpr int kPiggyCoinStep = 300;
inline constexpr int kLastLevelId = 839;

ArrivalChoice chooseArrivalPopup(const ArrivalState& state);

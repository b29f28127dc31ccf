/*
 * Turns a snapshot of the player's state into one arrival choice: at most one popup, plus flags
 * and values for the caller to carry out. A due build guide wins over everything. Otherwise the
 * kind of lives picks chooseUnlimited or chooseNormal, and both hand the back types they don't
 * settle themselves to chooseByBackType. Nothing is stored here, so the same state gives the same
 * choice as long as the map tables agree. The helpers write into a shared ArrivalChoice, and the
 * order of their tests is the priority of the popups.
 */
#include "game/map/ArrivalChooser.h"

#include <algorithm>

#include "game/map/LivesClock.h"
#include "game/map/MapTables.h"

namespace {

// When buildStepThreshold has no value for the count, the guide is never due, however much
// experience there is.
bool buildGuideDue(const ArrivalState& s) {
    std::optional<int> threshold = buildStepThreshold(s.buildCount);
    return threshold && s.experience >= *threshold && !s.firstBuildFull;
}

// The level must lie from this box's target up to, but not including, the next one's. With targets
// 10 and 20, levels 10 to 19 qualify while the box is unopened.
bool levelBoxDue(const ArrivalState& s, int c) {
    const int target = levelBoxTarget(s.openBoxLevelIndex);
    const int next = levelBoxTarget(s.openBoxLevelIndex + 1);
    return target <= c && c < next && !s.targetBoxOpened;
}

// l and h are how often the bank has been offered by level and by gold. From version 2 on, a
// closed bank waits for a level: with l = 1 that is 30 * 1 + 20 = 50. An open one waits for coins:
// with h = 2, 600 of them.
bool piggyDue(const ArrivalState& s, int c, int l, int h) {
    if (s.versions >= 2) {
        return (c >= kPiggyLevelStep * l + 20 && !s.piggyOpen) ||
               (s.bankCoins >= kPiggyCoinStep * h && s.piggyOpen);
    }
    if (s.versions == 1) {
        return c == 6 || s.bankCoins > kPiggyCoinStep * l;
    }
    return false;
}

void choosePiggy(const ArrivalState& s, int l, int h, ArrivalChoice& choice) {
    choice.popup = ArrivalPopup::PiggyBank;
    // Full is judged against one step of 300 coins, not against the growing limit in piggyDue.
    choice.piggyFull = s.bankCoins >= kPiggyCoinStep;
    if (s.versions == 1) {
        // Version 1 stores its raised count at once; the other versions store theirs when the bank
        // opens, and only the counter that matches the state shown.
        choice.storeBiggyBankTimesNow = l + 1;
    } else if (choice.piggyFull) {
        choice.storeBiggyBankGoldTimesLater = h + 1;
    } else {
        choice.storeBiggyBankTimesLater = l + 1;
    }
    if (s.backType == 1) {
        choice.levelDialogPending = true;
    }
}

void openDialogLater(ArrivalChoice& choice) {
    choice.popup = ArrivalPopup::LevelStartDialog;
    // The level button is held back because the dialog opens after a delay, and a tap in between
    // could start a second entry.
    choice.blockLevelEntry = true;
}

// The daily panel when due; with `thenDialog` the level-start dialog follows it (or, when the
// panel is not due, opens instead).
void dailyOrDialog(const ArrivalState& s, bool thenDialog, ArrivalChoice& choice) {
    if (s.dailyDue) {
        choice.popup = ArrivalPopup::DailyPanel;
        choice.clearDailyDue = true;
        choice.levelDialogPending = thenDialog;
    } else if (thenDialog) {
        openDialogLater(choice);
    }
}

// After a won level (1: "next", 7: the won screen closed): first match wins.
void levelSequence(const ArrivalState& s, bool unlimited, ArrivalChoice& choice) {
    // Levels past the last count as the last one: 900 is treated as 839.
    const int c = std::min(s.levelId, kLastLevelId);
    const int l = s.showBiggyBankTimes;
    const int h = s.versions == 1 ? 0 : s.showBiggyBankGoldTimes;
    if (isRateMilestone(c) && !s.enjoyed) {
        choice.popup = ArrivalPopup::RateDialog;
        choice.rateWithoutClose = c == 101;
        // With normal lives, chooseNormal has already set this flag for back type 7, whichever
        // popup follows.
        if (s.backType == 7 && unlimited) {
            choice.suppressDialogAfterRating = true;
        }
    } else if (levelBoxDue(s, c)) {
        choice.popup = ArrivalPopup::LevelBox;
        choice.delay = 0;
        choice.levelDialogPending = true;
    } else if (piggyDue(s, c, l, h)) {
        choosePiggy(s, l, h, choice);
    } else {
        dailyOrDialog(s, s.backType == 1, choice);
    }
}

// The choices that do not depend on the kind of lives.
void chooseByBackType(const ArrivalState& s, bool unlimited, ArrivalChoice& choice) {
    switch (s.backType) {
        case 1:
        case 7:
            levelSequence(s, unlimited, choice);
            break;
        case 4:
            choice.levelToMax = true;
            openDialogLater(choice);
            break;
        case 5:
            choice.dialogGiftFlag = true;
            dailyOrDialog(s, true, choice);
            break;
        default:
            break;
    }
}

void chooseUnlimited(const ArrivalState& s, ArrivalChoice& choice) {
    choice.unlimitedBar = true;
    if (s.backType == 2) {
        dailyOrDialog(s, false, choice);
    } else {
        chooseByBackType(s, true, choice);
    }
}

void chooseNormal(const ArrivalState& s, ArrivalChoice& choice) {
    choice.refreshLivesBar = true;
    if (s.backType == 2 || s.backType == 3) {
        // True when exactly one life is missing, such as 4 of 5. At 3 of 5 the timer is already
        // running and must keep its stamp.
        choice.restampOldTime = s.lives == s.maxLives - 1;
        choice.dialogGiftFlag = s.backType == 3;
        // Running out of lives comes before the daily panel. With lives left, back type 3 opens no
        // popup and just passes on the gift flag.
        if (s.lives <= 0) {
            choice.popup = ArrivalPopup::BuyLives;
            choice.delay = 0;
        } else if (s.backType == 2) {
            dailyOrDialog(s, false, choice);
        }
        return;
    }
    if (s.backType == 7) {
        choice.suppressDialogAfterRating = true;
    }
    chooseByBackType(s, false, choice);
}

}  // namespace

ArrivalChoice chooseArrivalPopup(const ArrivalState& state) {
    ArrivalChoice choice;
    if (buildGuideDue(state)) {
        choice.popup = ArrivalPopup::BuildGuide;
        // Returning here leaves the delay at 0 and both lives bar flags off, and the daily reward
        // and the boxes are not looked at on this arrival.
        choice.resetBackType = true;
        return choice;
    }
    choice.delay = state.backType == 1 || state.backType == 7 ? 0 : kArrivalDelay;
    if (isUnlimitedPeriodType(state.livesType)) {
        chooseUnlimited(state, choice);
    } else {
        chooseNormal(state, choice);
    }
    if (choice.popup == ArrivalPopup::BuyLives || choice.popup == ArrivalPopup::LevelBox) {
        choice.delay = 0;
    }
    return choice;
}

/*
 * Feeds chooseArrivalPopup hand-made states and checks which popup the map should open on arrival,
 * with the flags and counters that go with it. The function takes a state and returns a choice, so
 * no map scene is needed. The tests start from arrival(backType), a state quiet enough that the
 * reason alone decides, and change single fields. Two tables cover the reasons and what goes ahead
 * of the level dialog; the later tests often change one state step by step.
 */
#include "game/map/ArrivalChooser.h"

#include <gtest/gtest.h>

namespace {

// Lives, livesType and the other fields not set here keep their ArrivalState defaults, so a
// changed default also changes what the tables below test.
ArrivalState arrival(int backType) {
    ArrivalState s;
    s.backType = backType;
    s.levelId = 8;  // no milestone, no box, no piggy bank
    s.versions = 12;
    s.enjoyed = true;
    s.openBoxLevelIndex = 0;
    s.showBiggyBankTimes = 0;
    return s;
}

struct Case {
    const char* what;
    ArrivalState state;
    ArrivalPopup popup;
    float delay;
    bool pending;
    bool gift;
    bool suppress;
};

// Works on its own copy and returns it, so a changed state can be written inside a table row. The
// change is a plain function pointer, which a lambda converts to only without captures.
ArrivalState with(ArrivalState s, void (*change)(ArrivalState&)) {
    change(s);
    return s;
}

TEST(ArrivalChooserTest, EachArrivalReasonOpensItsPopup) {
    using P = ArrivalPopup;
    // The daily panel goes in front of what would have opened. For reasons 1 and 5 that was the
    // level dialog, so it is marked pending; after reason 2 nothing was waiting and pending stays
    // false. With livesType 2 or 3, zero lives no longer lead to the BuyLives popup.
    const Case cases[] = {
        {"nothing recorded", arrival(0), P::None, 0.7f, false, false, false},
        {"unknown reason", arrival(6), P::None, 0.7f, false, false, false},
        {"won, next", arrival(1), P::LevelStartDialog, 0, false, false, false},
        {"won, next, daily due", with(arrival(1), [](ArrivalState& s) { s.dailyDue = true; }), P::DailyPanel, 0, true, false, false},
        {"lost, closed", arrival(2), P::None, 0.7f, false, false, false},
        {"lost, closed, daily due", with(arrival(2), [](ArrivalState& s) { s.dailyDue = true; }), P::DailyPanel, 0.7f, false, false, false},
        {"lost, no lives", with(arrival(2), [](ArrivalState& s) { s.lives = 0; }), P::BuyLives, 0, false, false, false},
        {"left, no lives", with(arrival(3), [](ArrivalState& s) { s.lives = 0; }), P::BuyLives, 0, false, true, false},
        {"left, lives", arrival(3), P::None, 0.7f, false, true, false},
        {"dress-up", arrival(4), P::LevelStartDialog, 0.7f, false, false, false},
        {"replay", arrival(5), P::LevelStartDialog, 0.7f, false, true, false},
        {"replay, daily due", with(arrival(5), [](ArrivalState& s) { s.dailyDue = true; }), P::DailyPanel, 0.7f, true, true, false},
        {"won screen closed", arrival(7), P::None, 0, false, false, true},
        {"won screen closed, daily", with(arrival(7), [](ArrivalState& s) { s.dailyDue = true; }), P::DailyPanel, 0, false, false, true},
        {"unlimited, lost", with(arrival(2), [](ArrivalState& s) { s.livesType = 3; s.lives = 0; }), P::None, 0.7f, false, false, false},
        {"unlimited, left", with(arrival(3), [](ArrivalState& s) { s.livesType = 2; s.lives = 0; }), P::None, 0.7f, false, false, false},
        {"unlimited, won", with(arrival(1), [](ArrivalState& s) { s.livesType = 4; }), P::LevelStartDialog, 0, false, false, false},
    };
    for (const Case& c : cases) {
        ArrivalChoice choice = chooseArrivalPopup(c.state);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choice.popup, c.popup);
        if (c.popup != P::None) {
            EXPECT_FLOAT_EQ(choice.delay, c.delay);
        }
        EXPECT_EQ(choice.levelDialogPending, c.pending);
        EXPECT_EQ(choice.dialogGiftFlag, c.gift);
        EXPECT_EQ(choice.suppressDialogAfterRating, c.suppress);
        // The expected bar comes from the state, not the table: livesType 2 to 5 shows the
        // unlimited bar, and other values refresh the normal one.
        EXPECT_EQ(choice.unlimitedBar, c.state.livesType >= 2 && c.state.livesType <= 5);
        EXPECT_EQ(choice.refreshLivesBar, !choice.unlimitedBar);
    }
}

TEST(ArrivalChooserTest, AfterAWinTheRateDialogLevelBoxAndPiggyBankComeFirst) {
    using P = ArrivalPopup;
    // Level 35 is due for both the box and the piggy bank; the box goes first, and the piggy bank
    // follows once targetBoxOpened is set. With versions 12 the piggy bank is due from level 30 x
    // times + 20: times 0 gives 20, while times 100 gives 3020 and keeps it away from level 850.
    const Case cases[] = {
        {"milestone 12", with(arrival(1), [](ArrivalState& s) { s.levelId = 12; s.enjoyed = false; }), P::RateDialog, 0, false, false, false},
        {"milestone 12, enjoyed", with(arrival(1), [](ArrivalState& s) { s.levelId = 12; s.openBoxLevelIndex = 1; }), P::LevelStartDialog, 0, false, false, false},
        {"milestone, screen closed", with(arrival(7), [](ArrivalState& s) { s.levelId = 12; s.enjoyed = false; }), P::RateDialog, 0, false, false, true},
        {"level 850 is 839: no milestone", with(arrival(1), [](ArrivalState& s) { s.levelId = 850; s.enjoyed = false; s.showBiggyBankTimes = 100; }), P::LevelStartDialog, 0, false, false, false},
        {"box target 30 reached", with(arrival(1), [](ArrivalState& s) { s.levelId = 35; s.openBoxLevelIndex = 2; }), P::LevelBox, 0, true, false, false},
        {"box already opened", with(arrival(1), [](ArrivalState& s) { s.levelId = 35; s.openBoxLevelIndex = 2; s.targetBoxOpened = true; }), P::PiggyBank, 0, true, false, false},
        {"versions 1, level 6", with(arrival(1), [](ArrivalState& s) { s.levelId = 6; s.versions = 1; s.showBiggyBankTimes = 1; }), P::PiggyBank, 0, true, false, false},
        {"versions 0: no piggy bank", with(arrival(1), [](ArrivalState& s) { s.levelId = 6; s.versions = 0; }), P::LevelStartDialog, 0, false, false, false},
        {"piggy, screen closed", with(arrival(7), [](ArrivalState& s) { s.levelId = 35; s.openBoxLevelIndex = 2; s.targetBoxOpened = true; }), P::PiggyBank, 0, false, false, true},
    };
    for (const Case& c : cases) {
        ArrivalChoice choice = chooseArrivalPopup(c.state);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choice.popup, c.popup);
        EXPECT_FLOAT_EQ(choice.delay, c.delay);
        EXPECT_EQ(choice.levelDialogPending, c.pending);
        EXPECT_EQ(choice.suppressDialogAfterRating, c.suppress);
    }
}

TEST(ArrivalChooserTest, TheRateDialogAtLevel101MustBeAnswered) {
    ArrivalState s = arrival(1);
    s.levelId = 101;
    s.enjoyed = false;
    EXPECT_TRUE(chooseArrivalPopup(s).rateWithoutClose);
    s.levelId = 94;
    EXPECT_FALSE(chooseArrivalPopup(s).rateWithoutClose);
}

TEST(ArrivalChooserTest, PiggyBankCountersAreRaisedByTheVersionsRules) {
    ArrivalState s = arrival(1);
    s.levelId = 6;
    s.versions = 1;
    s.showBiggyBankTimes = 1;
    ArrivalChoice v1 = chooseArrivalPopup(s);
    EXPECT_EQ(v1.storeBiggyBankTimesNow, 2);
    EXPECT_FALSE(v1.piggyFull);

    s.versions = 12;
    // Level 50 meets the limit exactly. The raised count of 2 goes into the Later field and Now
    // stays at -1, unlike versions 1 above, where Now carried it.
    s.levelId = 50;  // 30 x 1 + 20
    s.showBiggyBankTimes = 1;
    ArrivalChoice filling = chooseArrivalPopup(s);
    EXPECT_EQ(filling.popup, ArrivalPopup::PiggyBank);
    EXPECT_EQ(filling.storeBiggyBankTimesLater, 2);
    EXPECT_EQ(filling.storeBiggyBankTimesNow, -1);

    // Level 8 is under the limit of 50, so the open bank with its 600 coins is what brings the
    // popup here. Its separate gold counter goes from 2 to 3.
    s.levelId = 8;
    s.piggyOpen = true;
    s.bankCoins = 600;
    s.showBiggyBankGoldTimes = 2;
    ArrivalChoice full = chooseArrivalPopup(s);
    EXPECT_EQ(full.popup, ArrivalPopup::PiggyBank);
    EXPECT_TRUE(full.piggyFull);
    EXPECT_EQ(full.storeBiggyBankGoldTimesLater, 3);
}

TEST(ArrivalChooserTest, TheBuildGuideComesOnceAndTakesTheArrivalReason) {
    ArrivalState s = arrival(1);
    s.experience = 6000;
    ArrivalChoice guide = chooseArrivalPopup(s);
    EXPECT_EQ(guide.popup, ArrivalPopup::BuildGuide);
    EXPECT_TRUE(guide.resetBackType);
    EXPECT_FALSE(guide.refreshLivesBar);
    s.firstBuildFull = true;
    EXPECT_EQ(chooseArrivalPopup(s).popup, ArrivalPopup::LevelStartDialog);
    s.firstBuildFull = false;
    s.buildCount = 24;  // every building finished: no table entry to reach
    // Far more experience than the 6000 that was enough above, so a lack of it is not what keeps
    // the guide away.
    s.experience = 1'000'000;
    EXPECT_EQ(chooseArrivalPopup(s).popup, ArrivalPopup::LevelStartDialog);
}

TEST(ArrivalChooserTest, TheRefillTimerStartsWithTheFirstMissingLife) {
    ArrivalState s = arrival(2);
    // Four lives mean the first one has just gone and the timer must start now. At three it is
    // already running, and a new stamp would throw away the time waited so far.
    s.lives = 4;
    EXPECT_TRUE(chooseArrivalPopup(s).restampOldTime);
    s.lives = 3;
    EXPECT_FALSE(chooseArrivalPopup(s).restampOldTime);
    s.backType = 3;
    s.lives = 4;
    EXPECT_TRUE(chooseArrivalPopup(s).restampOldTime);
    s.backType = 4;
    EXPECT_FALSE(chooseArrivalPopup(s).restampOldTime);
    EXPECT_TRUE(chooseArrivalPopup(s).levelToMax);
}

TEST(ArrivalChooserTest, ADelayedDialogBlocksTheLevelButtonUntilItOpens) {
    // Reason 1 has a delay of 0 and is blocked too: the block comes with the level dialog, however
    // short its delay.
    for (int backType : {1, 4, 5}) {
        ArrivalChoice choice = chooseArrivalPopup(arrival(backType));
        EXPECT_EQ(choice.popup, ArrivalPopup::LevelStartDialog) << backType;
        EXPECT_TRUE(choice.blockLevelEntry) << backType;
    }
    EXPECT_FALSE(chooseArrivalPopup(arrival(2)).blockLevelEntry);
}

}  // namespace

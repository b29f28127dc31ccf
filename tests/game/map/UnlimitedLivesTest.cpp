/*
 * Checks which of two unlimited-lives periods is kept and how many seconds a period has left. Both
 * functions take the current time as an argument, so the tests decide what "now" is. A period is
 * written as type, start stamp and count; the count matters for type 4, whose length is the count
 * times two hours, while types 2, 3 and 5 last 24, 6 and 12 hours.
 */
#include "game/map/UnlimitedLives.h"

#include <gtest/gtest.h>

#include "game/common/GameTestStore.h"

namespace {

class UnlimitedLivesTest : public GameTestStore {};

// Of the running period and the granted one, the later end is kept; the two-hour bonus grows a
// running two-hour period and otherwise starts from one grant.
TEST_F(UnlimitedLivesTest, AGrantKeepsWhicheverPeriodEndsLater) {
    // One reading serves the calls and the expected stamps, so a clock that ticks during the test
    // cannot make them differ.
    const int kNow = getTimeStampSeconds();
    struct Case {
        const char* what;
        UnlimitedPeriod running;
        int grant;
        UnlimitedPeriod after;
    };
    // Ten minutes are left of a day after 85800 of its 86400 seconds, so six new hours end later
    // and replace it. A two-hour bonus on a running type 4 raises the count and keeps the stamp:
    // one hour left becomes three. At exactly 7200 seconds that period is over, so the bonus
    // starts again from now with a count of 1.
    const Case cases[] = {
        {"a day from normal lives", {0, stampBefore(100), 0}, 2, {2, kNow, 0}},
        {"a day in 5 h left of six hours", {3, stampBefore(3600), 0}, 2, {2, kNow, 0}},
        {"a day in 30 h of two-hour lives", {4, kNow, 15}, 2, {4, kNow, 15}},
        {"six hours in a day's period", {2, stampBefore(3600), 0}, 3, {2, stampBefore(3600), 0}},
        {"six hours with ten minutes of a day left", {2, stampBefore(85800), 0}, 3, {3, kNow, 0}},
        {"twelve hours in a running twelve hours", {5, stampBefore(1), 0}, 5, {5, kNow, 0}},
        {"two hours on running two-hour lives", {4, stampBefore(3600), 1}, 4, {4, stampBefore(3600), 2}},
        {"two hours after two-hour lives ran out", {4, stampBefore(7200), 1}, 4, {4, kNow, 1}},
        {"two hours with a stale count", {0, stampBefore(50), 3}, 4, {4, kNow, 1}},
        {"two hours in a 12 h period", {5, stampBefore(3600), 0}, 4, {5, stampBefore(3600), 0}},
        {"two hours at the end of a 12 h period", {5, stampBefore(43000), 0}, 4, {4, kNow, 1}},
        {"a type that is no period", {3, stampBefore(3600), 0}, 0, {3, stampBefore(3600), 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(laterUnlimitedPeriod(c.running, c.grant, kNow), c.after) << c.what;
    }
}

TEST_F(UnlimitedLivesTest, SecondsLeftCountFromTheStampAndNeverGoBelowZero) {
    const int kNow = getTimeStampSeconds();
    // Six hours are 21600 seconds, less the 600 gone. The next line has three two-hour grants, 3 *
    // 7200.
    EXPECT_EQ(unlimitedSecondsLeft({3, stampBefore(600), 0}, kNow), 21000);
    EXPECT_EQ(unlimitedSecondsLeft({4, kNow, 3}, kNow), 21600);
    EXPECT_EQ(unlimitedSecondsLeft({2, stampBefore(90000), 0}, kNow), 0);
    // Types 0 and 7 have no length, so nothing is left even with a stamp of this very second.
    EXPECT_EQ(unlimitedSecondsLeft({0, kNow, 0}, kNow), 0);
    EXPECT_EQ(unlimitedSecondsLeft({7, kNow, 0}, kNow), 0);
}

}  // namespace

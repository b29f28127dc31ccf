#pragma once

// Unlimited-lives periods as the store keeps them ("lives_type", "oldTime", "add2HRTimes"),
// and the one rule every grant of a period follows: a grant never ends or shortens a period
// that runs; of the running period and the granted one, the one that ends later is kept.
struct UnlimitedPeriod {
    int livesType = 0;
    int oldTime = 0;
    int add2HRTimes = 0;

    bool operator==(const UnlimitedPeriod&) const = default;
};

// Seconds the period still runs at `now` (0 for normal lives or a period that is over).
long long unlimitedSecondsLeft(const UnlimitedPeriod& period, int now);

// The period after a grant of `grantType` at `now`. Types 2, 3 and 5 run their own length from
// now; the two-hour bonus (type 4) adds two hours to a running two-hour period, and otherwise
// runs two hours from now (counting from one grant). Whichever ends later is kept: a grant
// that would end sooner leaves the running period as it is.
UnlimitedPeriod laterUnlimitedPeriod(const UnlimitedPeriod& running, int grantType, int now);

// The stored period.
UnlimitedPeriod storedUnlimitedPeriod();
// Grants a period of `grantType` now by the rule above, stores what runs then, and fills the
// lives to the maximum. Returns the period that runs.
UnlimitedPeriod grantUnlimitedLives(int grantType);
// True while a stored period runs.
bool unlimitedPeriodRuns();

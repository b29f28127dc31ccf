#pragma once

// The stored "lives_type": 0 normal lives; 2 to 5 are unlimited-lives periods, in which no
// life is taken and the lives stay at the maximum.
bool isUnlimitedLivesType(int livesType);
// The same for the stored value.
bool hasUnlimitedLives();
// During an unlimited-lives period the lives are topped up to the maximum.
void fillLivesWhenUnlimited();

// Seconds left of the running unlimited-lives period at the second stamp `now`; 0 when none runs.
long long unlimitedSecondsLeft(int now);
// Grants an unlimited-lives period of `livesType` (2, 3 or 5) starting at `now` and fills the
// lives. A grant never ends or shortens a running period: when that one ends later it is kept.
// True when the new period was stored.
bool grantUnlimitedPeriod(int livesType, int now);
// Two hours of unlimited lives bought with coins: they add up while a two-hour period runs; a
// longer period that is running is kept. True when the two hours were stored.
bool grantTwoHourLives(int now);

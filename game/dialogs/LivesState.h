#pragma once

// The stored "lives_type": 0 normal lives; 2 to 5 are unlimited-lives periods, in which no
// life is taken and the lives stay at the maximum.
bool isUnlimitedLivesType(int livesType);
// The same for the stored value.
bool hasUnlimitedLives();
// During an unlimited-lives period the lives are topped up to the maximum.
void fillLivesWhenUnlimited();

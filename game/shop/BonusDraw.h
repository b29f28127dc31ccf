#pragma once
#include <functional>

// The random draws of the bonus games (the wheel's turn, the jackpot's booster roll and guest):
// std::rand, which --seed seeds, unless a test has put its own source in.
namespace bonus_draw {

// One draw in 0 .. RAND_MAX.
int next();
// Tests only: draws come from `source` until it is reset with an empty function.
void setSource(std::function<int()> source);

}  // namespace bonus_draw

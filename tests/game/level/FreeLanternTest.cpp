#include <gtest/gtest.h>

#include "game/level/LevelEndTest.h"

namespace levelendtest {
namespace {

class FreeLanternTest : public LevelEndTest {};

// Until the booster purchase popup exists, a lantern that costs nothing goes to the cannon at
// once; one with a price is neither sold nor charged.
TEST_F(FreeLanternTest, ALanternThatCostsNothingIsLoadedAndOneWithAPriceChargesNothing) {
    enterLevel(30);
    for (float t = 0; t < 30 && !level->levelRunning; t += 0.1f) runner.advance(0.1f);
    ASSERT_TRUE(level->levelRunning);
    UserData::getInstance()->setGoldCount(500);
    level->showBoostersBuyLayer(ShowBuyToolType::GreenLantern, 100);
    runner.advance(1.6);
    EXPECT_FALSE(level->bubbleLayer->greenLanternLoaded);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 500);
    level->showBoostersBuyLayer(ShowBuyToolType::RedLantern, 0);
    runner.advance(1.6);
    EXPECT_TRUE(level->bubbleLayer->redLanternLoaded);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 500);
}

}  // namespace
}  // namespace levelendtest

/*
 * Checks that a test parameter is drawn from the parity of the clock's second, stored under a
 * "test_param_" key and kept from then on, and that a flag counts as set only when its stored
 * value is 1.
 */
#include "game/common/AbTest.h"

#include <gtest/gtest.h>

#include "game/common/GameTestStore.h"

namespace {

using AbTestTest = GameTestStore;

TEST_F(AbTestTest, ParameterIsDrawnFromTheSecondOnceAndKept) {
    eng::Clock::setLocal(2026, 5, 17, 13, 45, 10);  // even second
    EXPECT_EQ(getTestParam("x", false), 1);
    EXPECT_EQ(store().getIntegerForKey("test_param_x"), 1);
    eng::Clock::advance(1);  // odd second: the stored value stands
    EXPECT_EQ(getTestParam("x", false), 1);
    // The clock still stands at second 11, so y draws 2 while x keeps its 1.
    EXPECT_EQ(getTestParam("y", false), 2);
}

TEST_F(AbTestTest, KeepZeroReturnsTheStoredZero) {
    EXPECT_EQ(getTestParam("z", true), 0);
    EXPECT_FALSE(store().hasKey("test_param_z"));
}

TEST_F(AbTestTest, FlagsAreSetOnlyByValueOne) {
    EXPECT_FALSE(isTestFlagSet("a"));
    setTestFlag("a");
    EXPECT_TRUE(isTestFlagSet("a"));
    store().setIntegerForKey("test_b", 2);
    EXPECT_FALSE(isTestFlagSet("b"));
}

}  // namespace

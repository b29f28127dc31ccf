/*
 * Exercises the free helper functions with small arrays whose results can be worked out by hand.
 * The random helpers are checked by their range, or by a request that leaves only one possible set
 * of values. For bad requests the tests expect a quiet fallback, such as 0 or an untouched buffer,
 * and in two cases a log line as well. The file helpers run on GameTestStore.
 */
#include "game/common/Utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "game/common/GameTestStore.h"
#include "game/common/IntObject.h"

namespace {

TEST(UtilitiesTest, DistinctRandomValuesCoverTheWholeRange) {
    int values[4] = {};
    // The upper limit 5 is excluded and 0 isn't used, so four distinct values must be exactly 1 to
    // 4. Sorting then makes the random order irrelevant.
    fillDistinctRandomValues(values, 4, 5);
    std::vector<int> sorted(values, values + 4);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
}

TEST(UtilitiesTest, ImpossibleDistinctRequestIsRefused) {
    eng::test::LogCapture log;
    int values[5] = {9, 9, 9, 9, 9};
    // Five distinct values can't be drawn from four numbers. The call returns 0 and leaves the
    // buffer alone, as it does for a count of 0.
    EXPECT_EQ(fillDistinctRandomValues(values, 5, 5), 0);  // only 1..4 exist
    EXPECT_EQ(fillDistinctRandomValues(values, 0, 5), 0);
    EXPECT_EQ(values[0], 9);
    EXPECT_TRUE(log.contains("fillDistinctRandomValues"));
}

TEST(UtilitiesTest, RandomIntRange) {
    // The argument has three meanings: below zero gives 0, zero gives 0 to 999, and a positive n
    // gives 0 to n - 1.
    EXPECT_EQ(randomInt(-1), 0);
    for (int i = 0; i < 200; ++i) {
        int any = randomInt(0);
        int small = randomInt(7);
        EXPECT_GE(any, 0);
        EXPECT_LE(any, 999);
        EXPECT_GE(small, 0);
        EXPECT_LT(small, 7);
    }
}

TEST(UtilitiesTest, ExtremeIndexesTakeTheFirstOnTies) {
    const int values[] = {3, 9, 1, 9, 1};
    EXPECT_EQ(indexOfMax(values, 5), 1);
    EXPECT_EQ(indexOfMin(values, 5), 2);
    EXPECT_EQ(indexOfMax(values, 1), 0);
    EXPECT_TRUE(isNotInArray(4, values, 5));
    EXPECT_FALSE(isNotInArray(9, values, 5));
}

TEST(UtilitiesTest, FallDistancesCountTheHolesAbove) {
    // 3 x 3, cell r * 3 + c
    const int grid[9] = {
        -1, 5, 5,
        5, -1, 5,
        -1, 5, 5,
    };
    int counts[3] = {};
    int out[9] = {};
    // -1 marks a hole. counts gets the holes of each column, and out tells how far each filled
    // cell moves towards row 0. In column 0 the cell in row 1 has one hole above it, so out[3] is
    // 1; the hole in row 2 doesn't affect it. Holes themselves get 0.
    EXPECT_TRUE(computeFallDistances(grid, 3, 3, counts, out));
    EXPECT_EQ(std::vector<int>(counts, counts + 3), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(std::vector<int>(out, out + 9), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 1, 0}));

    // Without a hole nothing has to fall, which the return value reports as false.
    const int full[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(computeFallDistances(full, 3, 3, counts, out));
}

TEST(UtilitiesTest, ColourGridHoldsColoursWithoutRowTriples) {
    std::srand(7);
    int grid[6 * 6];
    fillColourGrid(grid, 6, 6);
    for (int v : grid) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 5);
    }
}

TEST(UtilitiesTest, IntObjectsComeBackInReverseOrder) {
    eng::test::LogCapture log;
    std::vector<IntObject*> list;
    pushIntObject(list, 4);
    pushIntObject(list, 8);
    EXPECT_EQ(popIntObject(list), 8);
    EXPECT_EQ(popIntObject(list), 4);
    // An empty list gives 0 and a log line, so from the return value alone it can't be told from a
    // stored 0.
    EXPECT_EQ(popIntObject(list), 0);
    EXPECT_TRUE(log.contains("empty"));
}

using UtilitiesFileTest = GameTestStore;

TEST_F(UtilitiesFileTest, RecordsRoundTripAndShortFilesAreNotRead) {
    const int written[3] = {7, -2, 40};
    writeIntsToFile("scores.bin", written, sizeof(int), 3);
    int read[3] = {};
    getDataFromFile("scores.bin", read, sizeof(int), 3);
    EXPECT_EQ(std::vector<int>(read, read + 3), (std::vector<int>{7, -2, 40}));

    // The file holds three ints and four are wanted. The ones show that nothing is copied in that
    // case: a partial read would put 7 into more[0].
    int more[4] = {1, 1, 1, 1};
    getDataFromFile("scores.bin", more, sizeof(int), 4);  // asks for more than the file holds
    EXPECT_EQ(more[0], 1);
    getDataFromFile("missing.bin", more, sizeof(int), 1);
    EXPECT_EQ(more[0], 1);
}

}  // namespace

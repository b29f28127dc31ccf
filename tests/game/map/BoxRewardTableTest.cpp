/*
 * Checks the box reward table in two ways: the pattern that every row must keep, and chosen rows
 * by exact value, along with how boxRewardRow treats an index outside the table.
 */
#include "game/map/BoxRewardTable.h"

#include <gtest/gtest.h>

namespace {

TEST(BoxRewardTableTest, EveryRowIsCoinsABoosterAndCoins) {
    for (int r = 0; r < kBoxRewardRows; ++r) {
        // Reads the array itself, since boxRewardRow would turn a bad index into the first or last
        // row. Slots count from 1.
        const BoxRewardRow& row = boxRewardTable[static_cast<std::size_t>(r)];
        EXPECT_EQ(boxRewardType(row, 1), 1) << r;
        EXPECT_EQ(boxRewardType(row, 3), 1) << r;
        EXPECT_GE(boxRewardType(row, 2), 2) << r;
        EXPECT_LE(boxRewardType(row, 2), 8) << r;
        EXPECT_EQ(boxRewardAmount(row, 2), 1) << r;
        EXPECT_GT(boxRewardAmount(row, 1), 0) << r;
        EXPECT_GT(boxRewardAmount(row, 3), 0) << r;
        for (int s = 4; s <= kBoxRewardSlots; ++s) {
            EXPECT_EQ(boxRewardType(row, s), 0) << r << " slot " << s;
            EXPECT_EQ(boxRewardAmount(row, s), 0) << r << " slot " << s;
        }
    }
}

TEST(BoxRewardTableTest, RowsAsTheyAreFixed) {
    struct Case {
        int row, booster, coins1, coins3;
    };
    const Case cases[] = {{0, 4, 12, 11}, {8, 7, 28, 31}, {79, 3, 16, 18}, {106, 5, 13, 26},
                          {112, 3, 6, 9}, {148, 8, 11, 27}, {149, 3, 16, 18}};
    for (const Case& c : cases) {
        const BoxRewardRow& row = boxRewardRow(c.row);
        EXPECT_EQ(boxRewardType(row, 2), c.booster) << c.row;
        EXPECT_EQ(boxRewardAmount(row, 1), c.coins1) << c.row;
        EXPECT_EQ(boxRewardAmount(row, 3), c.coins3) << c.row;
    }
    // These 21 rows repeat the values of row 149: booster 3, coins 16 and 18. The two checks after
    // the loop compare addresses, so an equal copy would not pass there.
    for (int r = 79; r <= 99; ++r) {
        EXPECT_EQ(boxRewardRow(r), boxRewardRow(149)) << r;
    }
    EXPECT_EQ(&boxRewardRow(150), &boxRewardRow(149)) << "past the table: the last row";
    EXPECT_EQ(&boxRewardRow(-1), &boxRewardRow(0));
}

}  // namespace

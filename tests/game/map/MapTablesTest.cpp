/*
 * Checks the map's lookup tables at and beyond their ends, then the check that resets daily
 * counters when the day changes. The table tests are plain calls that need no store. The day check
 * works on stored settings, so each of its rows starts from a fresh store, writes the old day and
 * year, fills the counters, runs the check and reads the same keys back.
 */
#include "game/map/MapTables.h"

#include <gtest/gtest.h>

#include "game/common/GameTestStore.h"
#include "game/common/Settings.h"
#include "game/map/MapDayCheck.h"

namespace {

TEST(MapTablesTest, TheBuildingCounterNeverReadsPastItsTable) {
    EXPECT_EQ(buildStepThreshold(0), 6000);
    EXPECT_EQ(buildStepThreshold(23), 137000);
    // Index 23 is the last with a threshold. One past it, a negative index and a far larger one
    // all give an empty optional, so callers must test the result before using it.
    EXPECT_EQ(buildStepThreshold(24), std::nullopt);  // all buildings finished
    EXPECT_EQ(buildStepThreshold(-1), std::nullopt);
    EXPECT_EQ(buildStepThreshold(1000), std::nullopt);
}

TEST(MapTablesTest, LevelBoxTargetsAndRateMilestones) {
    // The indexes checked up to 98 follow (index + 1) * 10, so 83 gives 840. Index 99 leaves that
    // pattern: it gives 1100, not 1000.
    EXPECT_EQ(levelBoxTarget(0), 10);
    EXPECT_EQ(levelBoxTarget(83), 840);
    EXPECT_EQ(levelBoxTarget(98), 990);
    EXPECT_EQ(levelBoxTarget(99), 1100);
    EXPECT_EQ(levelBoxTarget(100), 1100);  // the next target after the last stays the last
    EXPECT_TRUE(isRateMilestone(6));
    EXPECT_TRUE(isRateMilestone(101));
    EXPECT_FALSE(isRateMilestone(7));
}

class MapDayCheckTest : public GameTestStore {};

// "yearDay" keeps the day of the year as saves hold it; a missing key is a day never checked,
// and "curYear" (the year of the last visit) tells the same day of another year.
TEST_F(MapDayCheckTest, OnlyADayOtherThanTheStoredOneResetsTheDailyCounters) {
    struct Case {
        const char* what;
        int storedDay;  // -1: the key was never written
        int lastYear;   // "curYear"; 0: never written
        int year;
        int day;
        bool reset;
    };
    const Case cases[] = {
        {"a first check only stores the day", -1, 0, 2026, 200, false},
        {"a first check on 1 January", -1, 0, 2026, 0, false},
        {"a returning player on the stored day", 200, 2026, 2026, 200, false},
        {"a save from before the year was kept", 200, 0, 2026, 200, false},
        {"1 January stored, 1 January again", 0, 2026, 2026, 0, false},
        {"the next day", 200, 2026, 2026, 201, true},
        {"1 January after 31 December", 364, 2025, 2026, 0, true},
        {"the same day a year later", 200, 2025, 2026, 200, true},
        {"1 January stored, the day after", 0, 2026, 2026, 1, true},
    };
    for (const Case& c : cases) {
        freshStore();
        // Day 0 is a real stored day, 1 January, so it is written; only -1 leaves the key missing.
        if (c.storedDay >= 0) {
            setIntSetting("yearDay", c.storedDay);
        }
        if (c.lastYear != 0) {
            setIntSetting("curYear", c.lastYear);
        }
        for (const char* key : {"watchVideoTime", "watchShoppingVideoTime", "watchFreeCoinsVideoTime",
                                "play_show_free_booster_times", "showWatchAllBallTimes", "upToTimes",
                                "watchFreeCoinsVideoTime_2"}) {
            // A start value other than 0 lets a reset counter be told from an untouched one.
            setIntSetting(key, 3);
        }
        EXPECT_EQ(runMapDayCheck(c.year, c.day), c.reset) << c.what;
        for (const char* key : {"watchVideoTime", "watchShoppingVideoTime", "watchFreeCoinsVideoTime",
                                "play_show_free_booster_times", "showWatchAllBallTimes", "upToTimes",
                                "watchFreeCoinsVideoTime_2"}) {
            // The fallback of -1 is neither 0 nor 3, so a key that has vanished fails in both
            // kinds of row.
            EXPECT_EQ(getIntSetting(key, -1), c.reset ? 0 : 3) << c.what << ": " << key;
        }
        // Today's day must be stored after every check, with or without a reset.
        EXPECT_EQ(getIntSetting("yearDay", -1), c.day) << c.what;
    }
}

}  // namespace

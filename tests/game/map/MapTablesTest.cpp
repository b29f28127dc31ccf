#include "game/map/MapTables.h"

#include <gtest/gtest.h>

#include "game/common/GameTestStore.h"
#include "game/common/Settings.h"
#include "game/map/MapDayCheck.h"

namespace {

TEST(MapTablesTest, TheBuildingCounterNeverReadsPastItsTable) {
    EXPECT_EQ(buildStepThreshold(0), 6000);
    EXPECT_EQ(buildStepThreshold(23), 137000);
    EXPECT_EQ(buildStepThreshold(24), std::nullopt);  // all buildings finished
    EXPECT_EQ(buildStepThreshold(-1), std::nullopt);
    EXPECT_EQ(buildStepThreshold(1000), std::nullopt);
}

TEST(MapTablesTest, LevelBoxTargetsAndRateMilestones) {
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

TEST_F(MapDayCheckTest, OneJanuaryIsADayLikeAnyOther) {
    setIntSetting("watchVideoTime", 4);
    EXPECT_FALSE(runMapDayCheck(2026, 0));  // first check: only stored
    EXPECT_NE(getIntSetting("yearDay", 0), 0);
    EXPECT_EQ(getIntSetting("watchVideoTime", -1), 4);
    EXPECT_FALSE(runMapDayCheck(2026, 0));  // the same day again
    EXPECT_TRUE(runMapDayCheck(2026, 1));
    EXPECT_EQ(getIntSetting("watchVideoTime", -1), 0);
}

TEST_F(MapDayCheckTest, EveryNewDayResetsTheDailyCounters) {
    struct Step {
        int year;
        int day;
        bool reset;
    };
    const Step steps[] = {{2025, 364, false}, {2026, 0, true}, {2026, 0, false}, {2027, 0, true}, {2027, 200, true}};
    for (const Step& s : steps) {
        for (const char* key : {"watchVideoTime", "watchShoppingVideoTime", "watchFreeCoinsVideoTime",
                                "play_show_free_booster_times", "showWatchAllBallTimes"}) {
            setIntSetting(key, 3);
        }
        EXPECT_EQ(runMapDayCheck(s.year, s.day), s.reset) << s.year << "/" << s.day;
        EXPECT_EQ(getIntSetting("showWatchAllBallTimes", -1), s.reset ? 0 : 3);
        EXPECT_EQ(getIntSetting("yearDay", 0), mapDayStamp(s.year, s.day));
    }
}

}  // namespace

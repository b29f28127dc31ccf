/*
 * Runs the building panel against a real map and checks user data, panel widgets and the map's own
 * build bar after the same tap. Each test writes its building count and experience first and then
 * brings up the map, because opening the tab or collecting on the map folds the experience and
 * fixes the starting state. From there the engine clock drives the build: completion comes 0.2 s
 * after the tap, the next site about 2 s after that, and the map's refresh at 3 s. The thresholds
 * behind the numbers are 6000 for the first building, 10000 for the second, 14000 for the third
 * and 137000 for the 24th.
 */
#include "game/map/BuildLayer.h"

#include <gtest/gtest.h>

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/MapTestFixture.h"

namespace {

using maptest::MapTest;

// The building panel on a real map, opened by its tab; the engine clock runs the build.
class BuildLayerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        UserData* user = UserData::getInstance();
        user->setLevelId(8);
        user->setMaxLevelId(8);
        user->setLivesNum(5);
        user->setOldTime(now());
        setBoolSetting("firstBuildFull", true);  // no first-build guide from the arrival
    }
    // The panel is reached through a static instance, so it is destroyed after each test;
    // otherwise the next test could meet the previous one's panel.
    void TearDown() override {
        BuildLayer::destroyInstance();
        MapTest::TearDown();
    }
    // Call this after the user data is set, since opening the tab already folds the experience. It
    // also fills the member map, which the tests read afterwards for the map's bar and red dot.
    BuildLayer* openBuildTab() {
        map = addMap();
        runner.runFrames(2);
        map->onBtnBuildTouch(nullptr, eng::Widget::TouchEventType::ENDED);
        runner.advance(0.5);
        return BuildLayer::getInstance();
    }
    // Calls the handler directly, past the engine's touch dispatch, so the enabled state has to be
    // asserted here. A failed ASSERT leaves only this helper; the calling test carries on.
    void tapBuild(BuildLayer* build) {
        ASSERT_TRUE(build->getBuildButton()->isEnabled());
        build->onBtnOkTouch(build->getBuildButton(), eng::Widget::TouchEventType::ENDED);
    }
    MapLevelLayer* map = nullptr;
};

// The 2000 uncollected points join the 1000 already in the building: 3000 of the first threshold
// of 6000 is 50%, and the button stays disabled. The uncollected counter must drop to 0, or the
// same points would be counted again at the next opening.
TEST_F(BuildLayerTest, ExperienceNotYetCollectedIsKeptWhenTheTabOpens) {
    UserData* user = UserData::getInstance();
    user->setExperienceCount(2000);
    user->setCurExperienceCount(1000);
    BuildLayer* build = openBuildTab();
    EXPECT_EQ(user->getExperienceCount(), 0);
    EXPECT_EQ(user->getCurExperienceCount(), 3000);
    EXPECT_EQ(build->getPercentLabel()->getString(), "50%");
    EXPECT_FALSE(build->getBuildButton()->isEnabled());
}

// The pool of 10000 is exactly the second building's threshold, so completion moves it over whole:
// pool 0, current 10000. The user data changes at once, while the ring and labels catch up in the
// following seconds.
TEST_F(BuildLayerTest, APoolOfTheNextThresholdMakesTheNextBuildingReadyAtOnce) {
    UserData* user = UserData::getInstance();
    user->setCurExperienceCount(6000);
    user->setRemainExperienceCount(10000);
    BuildLayer* build = openBuildTab();
    EXPECT_TRUE(build->getCheckMark()->isVisible());
    tapBuild(build);
    runner.advance(0.3);
    EXPECT_EQ(user->getBuildCount3(), 1);
    EXPECT_TRUE(getBoolSetting("jacket_buy_2", 0));
    EXPECT_EQ(build->getPool(), 0);
    EXPECT_EQ(user->getRemainExperienceCount(), 0);
    EXPECT_EQ(user->getCurExperienceCount(), 10000);
    EXPECT_FALSE(build->getWorkerPanel()->isVisible()) << "moving to the next site";
    runner.advance(2.0);
    EXPECT_TRUE(build->getWorkerPanel()->isVisible());
    runner.advance(2.0);
    EXPECT_FLOAT_EQ(build->getProgressRing()->getPercentage(), 100);
    EXPECT_TRUE(build->getBuildButton()->isEnabled()) << "Ready again";
    EXPECT_TRUE(build->getCheckMark()->isVisible());
    EXPECT_EQ(build->getPoolLabel()->getString(), "0");
    EXPECT_TRUE(build->getFinishedBuilding(0)->isVisible());
}

// The map's bar is checked apart from the panel because it lags behind: at 2.05 s after the
// completion the panel already shows the new site at 0%, yet the map still says 100%.
TEST_F(BuildLayerTest, AnEmptyPoolLeavesTheNextSiteAtZeroAndTheMapBarFollows) {
    UserData* user = UserData::getInstance();
    user->setCurExperienceCount(6000);
    user->setRemainExperienceCount(0);
    BuildLayer* build = openBuildTab();
    EXPECT_TRUE(map->getBuildRedDot()->isVisible());
    tapBuild(build);
    runner.advance(0.25);
    EXPECT_FALSE(build->getWorkerPanel()->isVisible());
    runner.advance(2.0);  // 2 s after the completion, which came 0.2 s after the tap
    EXPECT_TRUE(build->getWorkerPanel()->isVisible());
    EXPECT_EQ(build->getPercentLabel()->getString(), "0%");
    EXPECT_EQ(map->getBuildProgressLabel()->getString(), "100%") << "the map waits for its refresh";
    runner.advance(1.0);  // 3 s after the completion
    EXPECT_EQ(map->getBuildProgressLabel()->getString(), "0%");
    EXPECT_FALSE(map->getBuildRedDot()->isVisible());
    EXPECT_TRUE(getBoolSetting("firstClothes", 0)) << "the first building unlocks the clothes tab";
    EXPECT_TRUE(getBoolSetting("bShowFarm", 0));
    EXPECT_NE(map->getButtonGuide(), nullptr);
}

// Three points against the third building's 14000 raise the ring by about 0.02%, which is still
// enough for one star but not for a second.
TEST_F(BuildLayerTest, ThreePointsPouredIntoAFreshBuildingFlyOneStar) {
    UserData* user = UserData::getInstance();
    user->setBuildCount3(1);
    user->setCurExperienceCount(10000);
    user->setRemainExperienceCount(3);
    BuildLayer* build = openBuildTab();
    tapBuild(build);
    runner.advance(2.25);  // the pour starts 2 s after the completion
    // Either sign is accepted, because the star may be waiting in its action sequence before it
    // becomes visible.
    EXPECT_TRUE(build->getFlyStar(0)->isVisible() || build->getFlyStar(0)->getNumberOfRunningActions() > 0);
    EXPECT_EQ(build->getFlyStar(1)->getNumberOfRunningActions(), 0);
    runner.advance(2.0);
    EXPECT_NEAR(build->getProgressRing()->getPercentage(), 3.0f / 14000 * 100, 1e-4);
    EXPECT_EQ(build->getPoolLabel()->getString(), "0");
    EXPECT_FALSE(build->isPoolCounting());
    EXPECT_FALSE(build->getBuildButton()->isEnabled());
}

// With 23 built, the tap completes number 24 and no next site exists. The current experience goes
// to 0, yet the map's bar stays at 100% and its red dot goes out.
TEST_F(BuildLayerTest, TheLastBuildingEndsTheGame) {
    UserData* user = UserData::getInstance();
    user->setBuildCount3(23);
    user->setCurExperienceCount(137000);
    user->setRemainExperienceCount(1);
    BuildLayer* build = openBuildTab();
    tapBuild(build);
    runner.advance(3.5);
    EXPECT_EQ(user->getBuildCount3(), 24);
    EXPECT_TRUE(getBoolSetting("skirt_buy_5", 0));
    EXPECT_EQ(build->getCounterLabel()->getString(), "24/24");
    EXPECT_FALSE(build->getWorkerPanel()->isVisible());
    EXPECT_EQ(user->getCurExperienceCount(), 0);
    EXPECT_EQ(map->getBuildProgressLabel()->getString(), "100%");
    EXPECT_FALSE(map->getBuildRedDot()->isVisible());
    // Showing the panel again must keep the finished state and not bring the worker panel back.
    build->show(0, 0, 0);
    EXPECT_TRUE(build->isAllBuilt());
    EXPECT_FALSE(build->getWorkerPanel()->isVisible());
    EXPECT_TRUE(build->getFinishedBuilding(23)->isVisible());
}

// Each row holds four buildings, so 12 finished ones clear rows 0 to 3. Indexes start at 0:
// building 11 is the twelfth and stands finished, while marker 12 is the next site.
TEST_F(BuildLayerTest, TwelveBuiltShowsFourRowsClearedAndScrollsUp) {
    UserData::getInstance()->setBuildCount3(12);
    BuildLayer* build = openBuildTab();
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(build->getRowDecoration(row, 0)->isVisible(), row >= 4) << row;
        EXPECT_EQ(build->getRowDecoration(row, 1)->isVisible(), row >= 4) << row;
    }
    EXPECT_TRUE(build->getFinishedBuilding(11)->isVisible());
    EXPECT_FALSE(build->getSiteMarker(11)->isVisible());
    EXPECT_TRUE(build->getSiteMarker(12)->isVisible());
    EXPECT_EQ(build->getCounterLabel()->getString(), "12/24");
}

// Here the map does the folding without the panel. 6000 points fill the first building exactly and
// leave a pool of 1, the same result the fold rule gives. The data is final at once; only the bar
// waits for the star.
TEST_F(BuildLayerTest, TheMapFoldsAWonLevelsExperienceAndRaisesTheBar) {
    UserData* user = UserData::getInstance();
    user->setExperienceCount(6000);
    map = addMap();
    runner.runFrames(2);
    map->collectBuildExperience();
    EXPECT_EQ(user->getCurExperienceCount(), 6000);
    EXPECT_EQ(user->getRemainExperienceCount(), 1);
    EXPECT_EQ(user->getExperienceCount(), 0);
    EXPECT_EQ(map->getBuildProgressLabel()->getString(), "0%") << "the bar moves when the star has landed";
    runner.advance(1.5);
    EXPECT_EQ(map->getBuildProgressLabel()->getString(), "100%");
    EXPECT_TRUE(map->getBuildRedDot()->isVisible());
}

}  // namespace

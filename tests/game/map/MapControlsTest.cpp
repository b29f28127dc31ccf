// What the map's own controls and host callbacks lead to: the build guide and the Back key,
// the settings panel's messages, the first levels' entry, the level-box label, an unasked-for
// video and the lives the map's purchases leave.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Jni.h"
#include "engine/ui/Text.h"
#include "game/app/LoadingLayer.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/MapTestFixture.h"
#include "game/shop/PurchaseMailbox.h"

namespace maptest {
namespace {


TEST_F(MapTest, TheBuildGuideHoldsBackOnlyUntilTheBuildButtonIsTapped) {
    UserData::getInstance()->setMaxLevelId(3);
    UserData::getInstance()->setExperienceCount(6000);  // the first building can be finished
    MapLevelLayer* map = addMap();
    ASSERT_TRUE(map->getGuideShade()->isVisible());
    runner.pressBack();
    EXPECT_FALSE(map->isSettingOpen()) << "the guide holds the Back key";
    map->onBtnBuildTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(map->getGuideShade()->isVisible());
    runner.pressBack();
    EXPECT_TRUE(map->isSettingOpen()) << "Back works again once the guide is gone";
}

// The settings promotion is not on the map, so the host shows its own, as in a level.
TEST_F(MapTest, TheSettingsPanelTellsTheHostWhenItOpensAndCloses) {
    struct Case {
        const char* what;
        bool byBackKey;
        std::vector<int> opening, closing;
    };
    const Case cases[] = {
        {"settings button", false, {22}, {23}},
        {"Back key", true, {22}, {23, 21}},
    };
    for (const Case& c : cases) {
        MapLevelLayer* map = addMap();
        auto toggle = [&] {
            if (c.byBackKey) {
                runner.pressBack();
            } else {
                map->onBtnSettingTouch(nullptr, eng::Widget::TouchEventType::ENDED);
            }
        };
        host->clear();
        toggle();
        EXPECT_TRUE(map->isSettingOpen()) << c.what;
        EXPECT_EQ(messages(), c.opening) << c.what;
        runner.advance(0.6);
        host->clear();
        toggle();
        EXPECT_FALSE(map->isSettingOpen()) << c.what;
        EXPECT_EQ(messages(), c.closing) << c.what;
        runner.advance(0.6);
        map->removeFromParent();
    }
}

// Below level id 5 the level button leaves for the level at once, lives or not; the level
// itself never takes the count below 0.
TEST_F(MapTest, TheFirstLevelsAreEnteredWithOrWithoutALife) {
    struct Case {
        int level, lives;
        bool entered;
    };
    for (const Case& c : {Case{5, 0, false}, Case{0, 0, true}, Case{4, 0, true}, Case{4, 3, true}}) {
        UserData::getInstance()->setLevelId(c.level);
        UserData::getInstance()->setMaxLevelId(c.level);
        RecordingMap* map = addMap<RecordingMap>();
        UserData::getInstance()->setLivesNum(c.lives);  // after the arrival's refill
        host->clear();
        map->onBtnLevelTouch(nullptr, eng::Widget::TouchEventType::ENDED);
        EXPECT_EQ(map->isScheduleStopped(), c.entered) << c.level << " " << c.lives;
        EXPECT_EQ(map->buyLives, 0) << c.level << " " << c.lives;
        if (c.entered) {
            EXPECT_EQ(messages(), std::vector<int>{20001 + c.level});
            EXPECT_NE(dynamic_cast<LoadingLayer*>(eng::Director::getInstance()->getNextScene()), nullptr);
        } else {
            EXPECT_EQ(map->dialogGifts.size(), 1u);
        }
        map->removeFromParent();
    }
}

// One box, 120 x 29, whoever sets the label (the language refresh used to fit it to 25).
TEST_F(MapTest, TheLevelBoxLabelFits120By29AlsoAfterALanguageChange) {
    MapLevelLayer* map = addMap();
    eng::Text* label = map->getLevelBoxLabel();
    ASSERT_NE(label, nullptr);
    const eng::Size size = label->getContentSize();
    ASSERT_GT(size.width, 0);
    map->updateLevelBoxLabel();
    EXPECT_FLOAT_EQ(label->getScale(), std::min(120 / size.width, 29 / size.height));
    map->updateLanguageTexts();
    EXPECT_FLOAT_EQ(label->getScale(), std::min(120 / size.width, 29 / size.height));
}

TEST_F(MapTest, AVideoThatNothingAskedForGrantsNothing) {
    UserData::getInstance()->setGoldCount(100);
    MapLevelLayer* map = addMap();
    Java_quillon_Game_sendVideoWatched(nullptr, nullptr);
    passSeconds(1);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 100);
    EXPECT_EQ(map->getCoins(), 100);
    EXPECT_FALSE(isVideoWatched()) << "the report is taken, so it pays nothing later either";
}

// The map's grants of unlimited lives and of the lives bundle keep whichever period ends
// later; the lives stay full while one runs.
TEST_F(MapTest, PurchasesOnTheMapNeverEndOrShortenARunningPeriod) {
    struct Case {
        const char* what;
        int livesType, elapsed, add2HRTimes;  // the period before
        int product;                          // a pack; 0 for a coin pack with the two-hour bonus
        int livesTypeAfter;
        bool fromNow;
        int add2HRTimesAfter;
    };
    const Case cases[] = {
        {"bundle in a 6 h period", 3, 3600, 0, 17, 3, false, 0},
        {"6 h pack in a day's period", 2, 3600, 0, 16, 2, false, 0},
        {"6 h pack at the end of a day's period", 2, 86400 - 600, 0, 16, 3, true, 0},
        {"two hours in a 12 h period", 5, 3600, 0, 0, 5, false, 0},
        {"two hours after two-hour lives ran out", 0, 3600, 3, 0, 4, true, 1},
        {"two hours on running two-hour lives", 4, 3600, 1, 0, 4, false, 2},
    };
    for (const Case& c : cases) {
        freshStore();
        setIntSetting("curYear", 2026);
        setIntSetting("lives_type", c.livesType);
        setIntSetting("add2HRTimes", c.add2HRTimes);
        UserData* user = UserData::getInstance();
        user->setLivesNum(c.livesType == 0 ? 2 : 5);
        const int before = stampBefore(c.elapsed);
        user->setOldTime(before);
        MapLevelLayer* map = addMap();
        if (c.product == 0) {
            setBoolSetting("add2HR", true);
            map->addGoldNum(1000, false, false, false, false);
        } else {
            map->grantPurchaseReward(c.product);
        }
        EXPECT_EQ(getIntSetting("lives_type", -1), c.livesTypeAfter) << c.what;
        EXPECT_EQ(map->getLivesType(), c.livesTypeAfter) << c.what;
        EXPECT_EQ(user->getOldTime(), c.fromNow ? now() : before) << c.what;
        EXPECT_EQ(getIntSetting("add2HRTimes", -1), c.add2HRTimesAfter) << c.what;
        EXPECT_EQ(user->getLivesNum(), user->getMaxLivesNum()) << c.what;
        EXPECT_TRUE(map->getUnlimitedIcon()->isVisible()) << c.what;
        map->removeFromParent();
    }
}

}  // namespace
}  // namespace maptest

// The bottom bar: the tabs slide the three panels, the bar follows its table, taps wait for
// a slide to end, and the fourth button only tells the host.
#include <gtest/gtest.h>

#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/BuildLayer.h"
#include "game/map/MapTables.h"
#include "game/map/MapTestFixture.h"

namespace maptest {
namespace {

constexpr auto kEnd = eng::Widget::TouchEventType::ENDED;

// Starts from a map with the tabs unlocked. Level 20 is past the fourth button's limit, and
// bShowFarm has to be true because the clothes button is disabled without it.
class MapBottomBarTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        UserData::getInstance()->setMaxLevelId(20);
        UserData::getInstance()->setLevelId(20);
        setBoolSetting("bShowFarm", true);
        setBoolSetting("firstBuildFull", true);
    }
    void TearDown() override {
        // The build layer is held in a static instance, so it is dropped here to keep it from
        // reaching the next test.
        BuildLayer::destroyInstance();
        MapTest::TearDown();
    }
};

TEST_F(MapBottomBarTest, ATabTapIsIgnoredUntilTheSlideBeforeItHasEnded) {
    MapLevelLayer* map = addMap();
    map->onBtnBuildTouch(nullptr, kEnd);
    ASSERT_TRUE(map->isBuildTabShown());
    // The two waits lie on either side of the slide's end: at 0.45 s the clothes tap is dropped,
    // and at 0.45 + 0.06 = 0.51 s the same tap is taken. A slide made longer than 0.51 s or
    // shorter than 0.45 s fails here.
    runner.advance(0.45);
    map->onBtnClothesTouch(nullptr, kEnd);
    EXPECT_FALSE(map->isClothesTabShown()) << "0.45 s after the build tap the panels still move";
    runner.advance(0.06);
    map->onBtnClothesTouch(nullptr, kEnd);
    EXPECT_TRUE(map->isClothesTabShown()) << "0.51 s after it the tap is taken";
    EXPECT_FALSE(map->isBuildTabShown());
}

TEST_F(MapBottomBarTest, EachTabPutsItsPanelOnScreenAndTheOthersAway) {
    struct Step {
        const char* tab;
        int row;
        bool map, build, clothes;
    };
    // Starting from the map tab, this order goes through all six changes between two tabs: map to
    // build, build to clothes, clothes to map, and the same three backwards. Keep that when adding
    // or moving a step.
    const Step steps[] = {{"build", 0, false, true, false},
                          {"clothes", 2, false, false, true},
                          {"map", 1, true, false, false},
                          {"clothes", 2, false, false, true},
                          {"build", 0, false, true, false},
                          {"map", 1, true, false, false}};
    MapLevelLayer* map = addMap();
    for (const Step& s : steps) {
        const std::string tab = s.tab;
        if (tab == "build") map->onBtnBuildTouch(nullptr, kEnd);
        if (tab == "map") map->onBtnMapTouch(nullptr, kEnd);
        if (tab == "clothes") map->onBtnClothesTouch(nullptr, kEnd);
        // Long enough for the slide to finish. A tap during a slide is ignored, so with a shorter
        // wait the next step would stay on the old tab.
        runner.advance(0.6);
        ASSERT_TRUE(map->isPanelIdle()) << s.tab;
        struct Panel {
            eng::Node* node;
            bool shown;
        };
        for (const Panel& p : {Panel{map->getMapPanel(), s.map}, Panel{map->getBuildPanel(), s.build},
                               Panel{map->getClothesPanel(), s.clothes}}) {
            // A panel may not exist yet. That is accepted only in a step that does not expect it
            // on screen.
            if (!p.node) {
                EXPECT_FALSE(p.shown) << s.tab;
                continue;
            }
            EXPECT_EQ(p.node->isVisible(), p.shown) << s.tab;
            if (p.shown) {
                EXPECT_FLOAT_EQ(p.node->getPositionX(), 0) << s.tab;
            }
        }
        // The step's row has two uses: it picks the line of bottomBarRows with the x positions,
        // and it is the index of the selected button in the array below. The fourth button, at
        // index 3, is never the selected one.
        const BottomBarRow& row = bottomBarRows[static_cast<std::size_t>(s.row)];
        EXPECT_FLOAT_EQ(map->getBottomHighlight()->getPositionX(), row.highlight) << s.tab;
        eng::Widget* buttons[] = {map->getBuildButton(), map->getMapButton(), map->getClothesButton(),
                                  map->getFourthButton()};
        const float xs[] = {row.build, row.map, row.clothes, row.fourth};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), xs[i]) << s.tab << " button " << i;
            // The selected button is raised from 62 to 107, shows its extra child and is disabled,
            // while the other three stay low and enabled.
            EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), i == s.row ? 107 : 62) << s.tab << " button " << i;
            EXPECT_EQ(findLayoutChild(buttons[i], getUiName(669))->isVisible(), i == s.row) << s.tab << " " << i;
            EXPECT_EQ(buttons[i]->isEnabled(), i != s.row) << s.tab << " button " << i;
        }
    }
}

TEST_F(MapBottomBarTest, TheMapTabOnTheMapOnlyClicks) {
    MapLevelLayer* map = addMap();
    const float x = map->getMapPanel()->getPositionX();
    map->onBtnMapTouch(nullptr, kEnd);
    // Checked before time runs: if the tap had started a slide, the panels would still be moving
    // here and the next tab tap would be lost.
    EXPECT_TRUE(map->isPanelIdle()) << "the tabs keep taking taps";
    runner.advance(0.6);
    EXPECT_FLOAT_EQ(map->getMapPanel()->getPositionX(), x);
    EXPECT_TRUE(map->getMapPanel()->isVisible());
    EXPECT_TRUE(map->isMapTabShown());
}

TEST_F(MapBottomBarTest, TheFourthButtonTellsTheHostOnlyOnceItIsUnlocked) {
    // The levels on both sides of the limit: at 4 the tap sends nothing, at 5 it sends 101. In
    // both cases no panel slides and the map tab stays selected.
    for (int level : {4, 5}) {
        UserData::getInstance()->setMaxLevelId(level);
        UserData::getInstance()->setLevelId(level);
        MapLevelLayer* map = addMap();
        runner.advance(0.6);
        // Drops what the host received while the map was being set up, so that messages() holds
        // the tap's own message only.
        host->clear();
        tapOn(map->getFourthButton());
        EXPECT_EQ(messages(), level > 4 ? std::vector<int>{101} : std::vector<int>{}) << level;
        EXPECT_TRUE(map->isPanelIdle());
        EXPECT_TRUE(map->isMapTabShown());
        map->removeFromParent();
    }
}

TEST_F(MapBottomBarTest, TheClothesGuideUnlocksTheTabOnlyTheFirstTime) {
    // Undoes the fixture's unlock, so the clothes button starts disabled and the first guide call
    // has something to unlock.
    setBoolSetting("bShowFarm", false);
    MapLevelLayer* map = addMap();
    EXPECT_FALSE(map->getClothesButton()->isEnabled());
    map->showClothesGuide();
    EXPECT_TRUE(map->getClothesButton()->isEnabled());
    ASSERT_NE(map->getButtonGuide(), nullptr);
    EXPECT_EQ(map->getButtonGuide()->getParent(), map->getClothesButton());
    EXPECT_TRUE(getBoolSetting("bShowFarm", 0));
    map->showClothesGuide();
    EXPECT_EQ(map->getButtonGuide(), nullptr) << "a second call only takes the guide away";
    EXPECT_FALSE(map->getGuideShade()->isVisible());
}

TEST_F(MapBottomBarTest, TheBuildTapTakesTheHandGuideAway) {
    MapLevelLayer* map = addMap();
    map->showButtonGuide(map->getBuildButton());
    // The guide is asked for twice on the same button, and one build tap still has to clear it
    // together with its shade.
    map->showButtonGuide(map->getBuildButton());
    ASSERT_NE(map->getButtonGuide(), nullptr);
    map->onBtnBuildTouch(nullptr, kEnd);
    EXPECT_EQ(map->getButtonGuide(), nullptr);
    EXPECT_FALSE(map->getGuideShade()->isVisible());
}

}  // namespace
}  // namespace maptest

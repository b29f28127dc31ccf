// The building game, the box popup in each of its modes, the level-box progress panel and the
// dress-up layer drawn offscreen as a player sees them (QUILLON_TEST_PICTURES keeps them).
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/BuildLayer.h"
#include "game/map/ClothesScene.h"
#include "game/map/MapTestFixture.h"
#include "game/map/TreasureBoxLayer.h"
#include "engine/render/TestPictures.h"

namespace {

using maptest::MapTest;

class MetaGamePictureTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The base set-up comes first, and the offscreen renderer then replaces whatever the
        // Director was drawing with, before any map is added.
        auto output = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_NE(output, nullptr);
        // The raw pointer is taken before the move, which leaves the local variable empty. The
        // Director owns the renderer from then on, so this pointer must not be used once the
        // Director is destroyed.
        renderer = output.get();
        eng::Director::getInstance()->setRenderer(std::move(output));
        UserData* user = UserData::getInstance();
        user->setLevelId(25);
        user->setMaxLevelId(25);
        user->setGoldCount(1250);
        user->setLivesNum(5);
        user->setOldTime(now());
    }
    // These two popups go before the base tear-down, so they are destroyed while the Director and
    // its renderer still exist.
    void TearDown() override {
        BuildLayer::destroyInstance();
        TreasureBoxLayer::destroyInstance();
        MapTest::TearDown();
    }
    // Takes a point in the node's own coordinates and converts it, so a test need not know where
    // the node stands on the canvas. It reads what has been drawn, so frames must have run since
    // the last change.
    eng::Color4B at(eng::Node* node, eng::Vec2 local) const {
        return renderer->readCanvasPixel(node->convertToWorldSpace(local));
    }
    // A failed ASSERT in a helper returns from the helper alone: the test is marked as failed but
    // carries on.
    void save(const std::string& name) { ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), name))); }
    // Calls the button's handler directly instead of tapping the screen. The frames before it let
    // the new map run first, and the 1.5 seconds after it let the tab open before a picture is
    // taken.
    void openBuildTab(MapLevelLayer* map) {
        runner.runFrames(3);
        map->onBtnBuildTouch(nullptr, eng::Widget::TouchEventType::ENDED);
        runner.advance(1.5);
    }
    eng::SdlRenderer* renderer = nullptr;
};

TEST_F(MetaGamePictureTest, TheBuildingGroundFreshReadyAndWithTwelveBuilt) {
    UserData* user = UserData::getInstance();
    // The first building's threshold is 6000, so 2400 / 6000 gives the 40% expected on the label.
    user->setCurExperienceCount(2400);  // 40 % of the first building
    MapLevelLayer* map = addMap();
    openBuildTab(map);
    save("build_fresh.png");
    BuildLayer* build = BuildLayer::getInstance();
    EXPECT_FALSE(build->getFinishedBuilding(0)->isVisible());
    EXPECT_TRUE(build->getSiteMarker(0)->isVisible());
    EXPECT_EQ(build->getPercentLabel()->getString(), "40%");
    const eng::Color4B grass = at(build->getScrollView(), eng::Vec2(360, 80));
    // Green must lead red by a margin instead of matching an exact colour, so small changes in the
    // artwork do not fail the test.
    EXPECT_GT(grass.g, grass.r + 30) << "the ground is green";

    // The count now equals the first threshold, and reaching it is enough to enable the build
    // button. The layer is already open, so show() is called again to make it take up the new
    // count.
    user->setCurExperienceCount(6000);
    build->show(0, 0, 0);
    runner.advance(0.5);
    save("build_ready.png");
    EXPECT_TRUE(build->getCheckMark()->isVisible());
    EXPECT_TRUE(build->getBuildButton()->isEnabled());

    // Buildings are counted from 0: with twelve built, index 11 is the last finished one and index
    // 12 must stay hidden.
    user->setBuildCount3(12);
    user->setCurExperienceCount(15000);
    build->show(0, 0, 0);
    runner.advance(0.5);
    save("build_twelve.png");
    EXPECT_TRUE(build->getFinishedBuilding(11)->isVisible());
    EXPECT_FALSE(build->getFinishedBuilding(12)->isVisible());
    // The point is converted to world space because scrolling moves the building on the screen
    // without changing its place on the ground.
    const eng::Vec2 house = build->getFinishedBuilding(11)->convertToWorldSpace(eng::Vec2(75, 60));
    EXPECT_GE(house.y, 128) << "the twelfth building is scrolled into view";
}

TEST_F(MetaGamePictureTest, TheBoxPopupInEachMode) {
    UserData* user = UserData::getInstance();
    // The star count decides what the same button opens: 7 stars give the preview, 24 further down
    // give a box that can be opened.
    user->setBoxStarNum(7);
    MapLevelLayer* map = addMap();
    runner.runFrames(3);
    map->onBtnStarBoxTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(1.0);
    save("box_preview.png");
    TreasureBoxLayer* box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getMainPanel()->isVisible());
    const eng::Color4B panel = at(box->getMainPanel(), eng::Vec2(0, 200));
    EXPECT_GT(panel.b, panel.g) << "the purple panel";
    // The preview is closed and given a second to go before the button is used again.
    box->closeAni();
    runner.advance(1.0);

    user->setBoxStarNum(24);
    map->onBtnStarBoxTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(2.0);
    save("box_star_closed.png");
    // The popup is fetched from the map again after each opening; the pointer from the one before
    // is not reused.
    box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr);
    // The steps must run in this order: open the box, wait for the opening to play, check the
    // slots, then claim. The claim also needs its time before the level box is started.
    box->onBoxOpenTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(3.5);
    save("box_star_open.png");
    EXPECT_TRUE(box->getSlotIcon(2, 4)->isVisible()) << "row 0: a booster of kind 4";
    EXPECT_EQ(box->getSlotAmount(1)->getString(), "+12");
    box->onBtnClaimTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(3.0);

    // This map is a plain MapLevelLayer, not the fixture's RecordingMap, so the call opens the
    // real popup instead of counting it.
    map->startLevelBox();
    runner.advance(2.0);
    save("box_level.png");
    box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getTimerPanel()->isVisible());
    EXPECT_TRUE(box->getVideoButton()->isVisible());
}

TEST_F(MetaGamePictureTest, TheLevelBoxProgressPanel) {
    UserData* user = UserData::getInstance();
    // Levels and box index are stored before the map is made, so the panel is built from them.
    // Apart from the picture, the test checks only that the panel exists.
    user->setMaxLevelId(57);
    user->setLevelId(57);
    setIntSetting("openBoxLevelIndex", 5);
    MapLevelLayer* map = addMap();
    runner.runFrames(3);
    map->onBtnLevelBoxTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(1.0);
    save("level_box_progress.png");
    ASSERT_NE(map->getLevelBoxPanel(), nullptr);
}

TEST_F(MetaGamePictureTest, TheDressUpLayerInAnOutfitAndInASkirt) {
    // Both flags are stored before the map is added, so the map and the layer see them from the
    // start.
    setBoolSetting("bShowFarm", true);
    setBoolSetting("firstClothes", true);
    MapLevelLayer* map = addMap();
    runner.runFrames(3);
    map->onBtnClothesTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(1.5);
    save("clothes_outfit.png");
    auto* clothes = dynamic_cast<ClothesScene*>(map->getClothesPanel());
    // The cast gives null both for a missing panel and for one of another type, so this one check
    // covers both before the pointer is used.
    ASSERT_NE(clothes, nullptr);
    EXPECT_TRUE(clothes->getOutfitSkeleton()->isVisible());
    // Skirt 3 is marked as bought before its wear button is used. Boots 10 is not marked here, and
    // its buy button opens the buy panel.
    setBoolSetting("skirt_buy_3", true);
    // The kind's panel is chosen first, then an item in it; the boots below follow the same order.
    clothes->onBtnPublicTouch(clothes->getPanelButton(kSkirt), eng::Widget::TouchEventType::ENDED);
    clothes->onBtnWearTypesTouch(clothes->getWearButton(kSkirt, 3), eng::Widget::TouchEventType::ENDED);
    runner.advance(0.5);
    save("clothes_skirt.png");
    // The outfit and the separate clothes use two skeletons, and putting on a skirt must swap them
    // so that they are not drawn over each other.
    EXPECT_TRUE(clothes->getDressSkeleton()->isVisible());
    EXPECT_FALSE(clothes->getOutfitSkeleton()->isVisible());
    clothes->onBtnPublicTouch(clothes->getPanelButton(kBoots), eng::Widget::TouchEventType::ENDED);
    clothes->onBtnBuyTypesTouch(clothes->getBuyButton(kBoots, 10), eng::Widget::TouchEventType::ENDED);
    runner.advance(1.0);
    save("clothes_buy_panel.png");
    EXPECT_TRUE(clothes->isBuyPanelOpen());
}

}  // namespace

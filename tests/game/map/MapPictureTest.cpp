/*
 * Renders the map and the coin store into an offscreen canvas, saves each as a PNG and checks the
 * colours of a few chosen pixels. The fixture installs the renderer before a map exists; each test
 * then runs frames so that there is something drawn to read. Points are given in a node's own
 * space and converted to world space, so the checks follow the layout.
 */
#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "game/map/MapLevelPath.h"
#include "game/common/UserData.h"
#include "game/map/MapTestFixture.h"

namespace {

using maptest::MapTest;

// The map and the store drawn offscreen, as a player sees them; the pictures are kept in the
// build folder for people to look at.
class MapPictureTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        auto output = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_NE(output, nullptr);
        // The pointer has to be taken before the move below, which hands ownership to the
        // director. It stays usable only while the director keeps this renderer.
        renderer = output.get();
        eng::Director::getInstance()->setRenderer(std::move(output));
        UserData* user = UserData::getInstance();
        user->setLevelId(12);
        user->setMaxLevelId(12);
        user->setGoldCount(1250);
        user->setLivesNum(3);
        user->setOldTime(now() - 420);
    }
    eng::Color4B at(float x, float y) const { return renderer->readCanvasPixel(eng::Vec2(x, y)); }

    eng::SdlRenderer* renderer = nullptr;
};

TEST_F(MapPictureTest, TheHomeMapShowsThePathTheCountersAndThePlayButton) {
    MapLevelLayer* map = addMap();
    runner.runFrames(3);
    // Saved before the colours are compared, so the picture is there to look at when one of them
    // fails.
    ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), "map_home.png")));
    eng::Color4B sky = at(MapLevelLayer::kSkyProbeX, MapLevelLayer::kSkyProbeY);
    EXPECT_NEAR(sky.r, MapLevelLayer::kSkyColour.r, 3);
    EXPECT_NEAR(sky.b, MapLevelLayer::kSkyColour.b, 3);
    eng::Vec2 play = map->getLevelButton()->convertToWorldSpace(eng::Vec2(40, 65));
    eng::Color4B button = at(play.x, play.y);
    // Compares channels with a margin instead of an exact colour, so shading in the artwork does
    // not matter.
    EXPECT_GT(button.g, button.r + 40) << "the play button is green";
    eng::Node* current = map->getLevelPath()->getStone(3);
    eng::Vec2 stone = current->convertToWorldSpace(eng::Vec2(30, 66));
    eng::Color4B pink = at(stone.x, stone.y);
    EXPECT_GT(pink.r, pink.g + 60) << "the current level's stone is pink";
    eng::Vec2 heart = map->getLivesCount()->convertToWorldSpace(eng::Vec2(-8, 0));
    EXPECT_GT(at(heart.x, heart.y).r, 150) << "the lives heart";
}

TEST_F(MapPictureTest, TheCoinStoreShowsItsPacksOverTheMap) {
    MapLevelLayer* map = addMap();
    runner.runFrames(3);
    // The middle of the 720 x 1280 canvas, read before the store opens; the last check needs it to
    // show that the store covers the map there.
    const eng::Color4B before = at(360, 640);
    map->showStoreCoinsLayer();
    // Gives the store time to finish opening before the buttons' positions are read.
    runner.advance(1.0);
    ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), "coin_store.png")));
    StoreCoinsLayer* shop = map->getStoreCoinsLayer();
    for (int i = 0; i < 6; ++i) {
        eng::Node* button = shop->getBuyButton(i);
        eng::Vec2 middle = button->convertToWorldSpace(eng::Vec2(20, 28));
        eng::Color4B price = at(middle.x, middle.y);
        EXPECT_GT(price.g, price.r) << "pack " << i << "'s green buy button shows";
    }
    const eng::Color4B after = at(360, 640);
    EXPECT_NE(before.r + before.g + before.b, after.r + after.g + after.b);
}

}  // namespace

/*
 * Fires one lantern shot per picture on an offscreen canvas and searches the pixels around its
 * landing for the expected colour. A table drives a single loop, where each entry says which
 * buttons to press, how long to wait after the landing, and which hue to look for at what offset.
 * The renderer is installed before the level is created, and the lanterns are loaded before the
 * shot is fired. shows() decides whether a pixel has a hue, and a test without the fixture pins
 * its thresholds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "LevelSceneFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/TempDir.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"

namespace level_test {
namespace {

// Pictures of level 1 in the middle of lantern effects, drawn offscreen. Each effect must show
// its own colour where it runs. The PNGs go to the test's scratch folder, or to the folder
// QUILLON_TEST_PICTURES names, for people to look at.
class LanternPicturesTest : public LevelSceneFixture {
protected:
    // An unset variable and an empty one both fall back to the scratch folder.
    std::string folder() const {
        const char* keep = std::getenv("QUILLON_TEST_PICTURES");
        return keep && *keep ? std::string(keep) : scratch.path();
    }
    // Belongs to the fixture, so the path folder() returns stays usable for the whole test.
    TempDir scratch;
};

enum class Hue { Fire, Vine, Sun, Water };

// Alpha is ignored. Green separates Fire from Sun: below 170 is Fire, above 180 is Sun, and values
// from 170 to 180 are neither, so one pixel can't pass for both.
bool shows(const eng::Color4B& c, Hue hue) {
    int r = c.r, g = c.g, b = c.b;
    switch (hue) {
        case Hue::Fire: return r > 200 && g < 170 && b < 90;
        case Hue::Vine: return g > 140 && r < 140 && b < 120;
        case Hue::Sun: return r > 200 && g > 180 && b < 130;
        case Hue::Water: return b > 200 && r < 120 && g < 190;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

struct Picture {
    const char* name;
    // Runs before the shot is fired and may press several buttons to combine lanterns.
    std::function<void(GameScene*)> load;
    double seconds;  // after the landing
    Hue hue;
    eng::Vec2 offset;  // from the landing cell's centre to where the hue is looked for
};

// Checks near misses too: the water sample's green of 143 passes Vine's limit of 140, but its blue
// of 255 rules Vine out.
TEST(LanternPictureHues, ColourTestsTellTheLooksApart) {
    EXPECT_TRUE(shows({255, 90, 20, 255}, Hue::Fire));
    EXPECT_FALSE(shows({255, 90, 20, 255}, Hue::Sun));
    EXPECT_TRUE(shows({76, 209, 58, 255}, Hue::Vine));
    EXPECT_TRUE(shows({255, 220, 40, 255}, Hue::Sun));
    EXPECT_TRUE(shows({47, 143, 255, 255}, Hue::Water));
    EXPECT_FALSE(shows({47, 143, 255, 255}, Hue::Vine));
}

TEST_F(LanternPicturesTest, EachLanternEffectShowsItsLookMidway) {
    // Combined lanterns are checked for one hue only. The green lantern alone is looked for 150
    // units away in y, not at the landing cell.
    const Picture pictures[] = {
        {"lantern_red", [](GameScene* s) { s->onRedLanternButton(); }, 0.45, Hue::Fire, {0, 0}},
        {"lantern_green", [](GameScene* s) { s->onGreenLanternButton(); }, 0.9, Hue::Vine, {0, 150}},
        {"lantern_yellow", [](GameScene* s) { s->onYellowLanternButton(); }, 0.45, Hue::Sun, {0, 0}},
        {"lantern_blue", [](GameScene* s) { s->onBlueLanternButton(); }, 0.35, Hue::Water, {0, 0}},
        {"lanterns_red_blue", [](GameScene* s) { s->onRedLanternButton(); s->onBlueLanternButton(); }, 0.35, Hue::Fire, {0, 0}},
        {"lanterns_red_green_yellow", [](GameScene* s) {
             s->onRedLanternButton(); s->onGreenLanternButton(); s->onYellowLanternButton(); }, 0.3, Hue::Sun, {0, 0}},
        {"lanterns_four_ribbon", [](GameScene* s) { s->onParrotButton(); }, 1.9, Hue::Water, {0, 0}},
    };
    for (const Picture& picture : pictures) {
        auto output = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_NE(output, nullptr);
        // setRenderer() takes over ownership, so a plain pointer is kept to save the picture and
        // read pixels later.
        eng::SdlRenderer* renderer = output.get();
        eng::Director::getInstance()->setRenderer(std::move(output));
        GameScene* level = levelInPlay();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->levelRunning) << picture.name;
        BubbleLayer* board = level->bubbleLayer;
        picture.load(level);
        // Taken before firing, because waitForLanding() has to follow the bubble that was actually
        // shot.
        Bubble* shot = board->readyBubble;
        ASSERT_TRUE(waitForShot(board)) << picture.name;
        shootStraightUp();
        ASSERT_TRUE(waitForLanding(board, shot)) << picture.name << ": the shot never landed";
        eng::Vec2 landing = board->getPointByRowCol(board->landingCell.row, board->landingCell.column);
        runner.advance(picture.seconds);
        // Saved before the search, so a picture is there to look at even when the hue is not
        // found.
        ASSERT_TRUE(renderer->savePng(folder() + "/" + picture.name + ".png")) << picture.name;
        bool found = false;
        // The landing point is in the board's coordinates, while the canvas is read in world
        // coordinates.
        eng::Vec2 at = board->convertToWorldSpace(landing + picture.offset);
        // Samples a square of 41 by 41 points, 3 units apart, and stops at the first match; a
        // single pixel of the hue is enough.
        for (int dx = -60; dx <= 60 && !found; dx += 3)
            for (int dy = -60; dy <= 60 && !found; dy += 3)
                found = shows(renderer->readCanvasPixel(at + eng::Vec2(dx, dy)), picture.hue);
        EXPECT_TRUE(found) << picture.name << ": its look near the landing";
        level->removeFromParentAndCleanup(true);
        runner.stepFrame();
    }
}

}  // namespace
}  // namespace level_test

/*
 * Plays obstacle boards against an offscreen renderer and writes pictures of them at chosen
 * moments. Each test builds a level, sets off an obstacle's effect through the board, advances
 * time to a point in the animation and saves a PNG. Some tests add rough pixel checks or checks of
 * the board's state; the fairy test relies on its pictures alone. SetUp changes search paths and
 * caches shared by the whole process, and TearDown puts them back.
 */
#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "game/board/kinds/LanternFixture.h"
#include "game/common/LoadSkeleton.h"
#include "game/common/Settings.h"

using lanterntest::fullLevel;
using lanterntest::LanternFixture;

// Draws obstacle boards offscreen as the player sees them, and keeps the pictures where
// QUILLON_TEST_PICTURES points (when set) for people to look at.
class ObstaclePicturesTest : public LanternFixture {
protected:
    void SetUp() override {
        LanternFixture::SetUp();
        // Kept so that TearDown can restore the list exactly, since the search paths outlive the
        // test.
        savedPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath(std::string(QUILLON_BINARY_DIR) + "/res", true);
        // Cleared after the path is added, so that skeletons are looked up again with the built
        // resources in reach.
        LoadSkeleton::getInstance()->ClearCache();
        for (const char* sheet : {"eh_mul_cascading.plist", "eh_unb_shy.plist"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        auto output = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_NE(output, nullptr);
        // The raw pointer is taken before the move, because output is empty afterwards. The
        // Director owns the renderer, so this pointer must not be deleted or used once the
        // Director has let go of it.
        renderer = output.get();
        eng::Director::getInstance()->setRenderer(std::move(output));
    }
    void TearDown() override {
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        LanternFixture::TearDown();
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        LoadSkeleton::getInstance()->ClearCache();
    }

    // An ASSERT in a helper returns from the helper only: a failed save fails the test, but its
    // remaining steps still run.
    void save(const std::string& name) { ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), name))); }

    // Tells whether something brighter than near black is drawn at the cell's point, not which
    // picture it is. The three channels are summed: (30, 30, 30) gives 90 and counts as unpainted,
    // (31, 30, 30) gives 91 and counts as painted. It reads what has been drawn so far, so time
    // must be advanced first.
    bool painted(int row, int column) {
        eng::Color4B pixel = renderer->readCanvasPixel(board->getPointByRowCol(row, column));
        return int(pixel.r) + pixel.g + pixel.b > 90;
    }

    eng::SdlRenderer* renderer = nullptr;

private:
    std::vector<std::string> savedPaths_;
};

TEST_F(ObstaclePicturesTest, SmokeCoversDrawOverTheirCellsAndGoWhenCleared) {
    start(fullLevel(8, true, {{7, 2, "73"}, {7, 5, "77"}, {6, 8, "74"}}));
    advance(1.2);
    save("obstacles_smoke.png");
    EXPECT_TRUE(painted(7, 2));
    EXPECT_TRUE(painted(7, 5));
    // Only the smoke at (7, 2) is marked; the clearing call takes marked smokes, and the cell (0,
    // 0) it names does not matter.
    board->markSmokeHit(7, 2, !board->isShiftedRow(7));
    board->clearSmokeBubbles(0, 0, false);
    // A quarter of a second catches the burst while it is still playing.
    advance(0.25);
    save("obstacles_smoke_burst.png");
    advance(1);
    EXPECT_EQ(board->board[7][2], nullptr);
}

TEST_F(ObstaclePicturesTest, CannonsTurnAndShootIntoFreeCells) {
    start(fullLevel(6, true, {{3, 2, "79"}, {3, 8, "81"}}));
    for (auto& row : board->board)
        for (Bubble* b : row)
            if (b) b->setIsPass(true);
    int before = countBubbles(board);
    board->fireCannonObstacles();
    advance(0.25);
    save("obstacles_cannons_firing.png");
    advance(1);
    save("obstacles_cannons_after.png");
    // Two cannons add one bubble each, so a shot that left no bubble on the board would show in
    // the sum.
    EXPECT_EQ(countBubbles(board), before + 2);
}

TEST_F(ObstaclePicturesTest, GrownLeavesAndRedCountdownsShow) {
    start(fullLevel(8, true, {{7, 2, "116"}, {7, 6, "130"}, {7, 8, "129"}, {0, 4, "130"}}));
    board->initLeafBubbles();
    for (int i = 0; i < 4; ++i) {
        // The flag is lowered before each call so that all four updates count as separate touches.
        board->leavesUpdatedThisTouch = false;
        board->updateLeafBubbles();
    }
    board->updateCountdownBubbles();
    advance(1);
    save("obstacles_leaves_countdowns.png");
    EXPECT_TRUE(painted(7, 6));
    EXPECT_EQ(board->countdownValue[7][6], 3);
}

TEST_F(ObstaclePicturesTest, FairiesFlyToTheirCells) {
    setBoolSetting("bShowElves", true);
    ASSERT_NE(build(fullLevel(8, true, {{0, 3, "42"}, {0, 4, "42"}, {0, 5, "42"}}), 45), nullptr);
    ASSERT_TRUE(waitUntilReady());
    // The three fairies start from the cells (0, 3), (0, 4) and (0, 5), where the level text put
    // them.
    for (int i = 0; i < 3; ++i) board->showElvesMove(board->getPointByRowCol(0, 3 + i), 0);
    advance(0.6);
    save("obstacles_fairies_released.png");
    board->showElvesMovIng();
    advance(0.25);
    save("obstacles_fairies_flying.png");
}
